#include "engine/text/shaped_text.h"

#include "engine/text/font_face.h"

#include <linebreak.h>

#include <algorithm>

namespace gleanwick {
namespace {

// A line measured at one width must still fit when it is laid out at that width again, rounding included.
constexpr float Slack = 0.002f;
constexpr float PictureMargin = 0.1f;

std::vector<char> FindBreaks(const std::vector<uint32_t>& codePoints) {
    [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
    std::vector<char> breaks(codePoints.size());
    if (!codePoints.empty()) set_linebreaks_utf32(codePoints.data(), codePoints.size(), "", breaks.data());
    return breaks;
}

} // namespace

ShapedText::ShapedText(StyledText text, Font font, bool bold, const PictureAspect& pictureAspect) {
    const auto& characters = text.characters;
    std::vector<uint32_t> codePoints;
    std::vector<FontFace*> faces;
    for (const auto& character : characters) {
        const bool isLetter = character.picture < 0 && character.codePoint != '\n';
        const bool isBold = bold || text.styles[character.style].bold;
        codePoints.push_back(character.codePoint);
        faces.push_back(isLetter ? &FontFace::For(font, isBold, character.codePoint) : nullptr);
    }

    std::vector<size_t> characterOfGlyph;
    const auto add = [&](size_t at, uint32_t index, float advance, Vec2 offset) {
        const auto& character = characters[at];
        const float scale = text.styles[character.style].scale;
        const bool isBlank = character.codePoint == ' ' || character.codePoint == '\n';
        glyphs.push_back({faces[at], index, character.byte, character.style, character.picture, advance * scale,
                          offset * scale, Break::No, isBlank});
        characterOfGlyph.push_back(at);
    };
    for (size_t first = 0, end = 0; first < characters.size(); first = end) {
        end = first + 1;
        if (!faces[first]) {
            const int picture = characters[first].picture;
            const float aspect =
                picture >= 0 && pictureAspect ? pictureAspect(text.pictures[static_cast<size_t>(picture)]) : 0;
            add(first, 0, aspect > 0 ? aspect * PictureHeight + PictureMargin : 0, {PictureMargin / 2, 0});
            continue;
        }
        while (end < characters.size() && faces[end] == faces[first] &&
               characters[end].style == characters[first].style)
            ++end;
        for (const auto& glyph : faces[first]->Shape(codePoints, first, end - first))
            add(glyph.character, glyph.index, glyph.advance, {glyph.offsetX, glyph.offsetY});
    }

    MarkBreaks(text, codePoints, characterOfGlyph);
    styles = std::move(text.styles);
    pictures = std::move(text.pictures);
    MeasureWidths();
}

void ShapedText::MarkBreaks(const StyledText& text, const std::vector<uint32_t>& codePoints,
                            const std::vector<size_t>& characterOfGlyph) {
    const std::vector<char> breaks = FindBreaks(codePoints);
    const auto isKeptTogether = [&](size_t at) { return text.styles[text.characters[at].style].noBreak; };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (codePoints[characterOfGlyph[i]] == '\n') {
            glyphs[i].after = Break::Forced;
        } else if (i + 1 < glyphs.size() && characterOfGlyph[i + 1] > characterOfGlyph[i]) {
            const size_t last = characterOfGlyph[i + 1] - 1;
            if (breaks[last] == LINEBREAK_ALLOWBREAK && !(isKeptTogether(last) && isKeptTogether(last + 1)))
                glyphs[i].after = Break::Allowed;
        }
    }
}

void ShapedText::MeasureWidths() {
    for (const Line& line : Wrap(Unlimited))
        width = std::max(width, line.width);
    for (size_t first = 0, i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].after != Break::No || i + 1 == glyphs.size()) {
            longestWord = std::max(longestWord, MakeLine(first, i + 1).width);
            first = i + 1;
        }
    }
}

ShapedText::Line ShapedText::MakeLine(size_t first, size_t end) const {
    Line line{first, end, 0, 0};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += glyphs[i].advance;
        if (!glyphs[i].isBlank) line.width = pen;
        line.height = std::max(line.height, StyleOf(glyphs[i]).scale * LineHeight);
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::Wrap(float limit) const {
    std::vector<Line> lines;
    size_t first = 0;
    while (first < glyphs.size()) {
        size_t end = first;
        size_t lastBreak = first;
        for (float pen = 0; end < glyphs.size();) {
            const Glyph& glyph = glyphs[end];
            pen += glyph.advance;
            if (pen > limit + Slack && end > first && !glyph.isBlank && glyph.advance > 0) {
                end = lastBreak > first ? lastBreak : end;
                break;
            }
            ++end;
            if (glyph.after == Break::Forced) break;
            if (glyph.after == Break::Allowed) lastBreak = end;
        }
        lines.push_back(MakeLine(first, end));
        first = end;
    }
    return lines;
}

float ShapedText::OffsetOfByte(size_t byte) const {
    float pen = 0;
    for (const Glyph& glyph : glyphs) {
        if (glyph.byte >= byte) break;
        pen += glyph.advance;
    }
    return pen;
}

size_t ShapedText::ByteAtOffset(float offset, size_t sourceLength) const {
    float pen = 0;
    for (const Glyph& glyph : glyphs) {
        if (offset < pen + glyph.advance / 2) return glyph.byte;
        pen += glyph.advance;
    }
    return sourceLength;
}

} // namespace gleanwick
