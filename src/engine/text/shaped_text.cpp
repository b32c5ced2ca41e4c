/*
 * Turns styled text into a list of positioned glyphs and answers questions about lines, order and
 * caret places from it. The constructor analyses the text as a whole, picks a face for each
 * grapheme cluster, shapes runs of equal face, style and level, then marks breaks and measures
 * widths. Glyphs stay in logical order throughout; only VisualOrder rearranges, and it does so for
 * one line at a time. Wrap, the caret methods and the widths all read the stored advances, so
 * AddSpacing changes them and measures again.
 */
#include "engine/text/shaped_text.h"

#include "engine/base/break_iterators.h"
#include "engine/base/utf8.h"
#include "engine/text/font_face.h"
#include "engine/text/outside_text.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace gleanwick {
namespace {

// A line measured at one width must still fit when it is laid out at that width again, rounding included.
constexpr float Slack = 0.002f;
// Shared by both sides: the picture is moved right by half of it and the advance contains all of
// it.
constexpr float PictureMargin = 0.1f;
constexpr char32_t Replacement = 0xFFFD;

bool IsLineEnd(uint32_t codePoint) {
    return OutsideText::IsLineEnd(static_cast<char32_t>(codePoint));
}

uint32_t Valid(char32_t codePoint) {
    // Surrogates and values past the Unicode range must not reach ICU's string: two lone halves
    // would fuse into one character, and an invalid value would add no unit, which upsets the
    // position tables in Analysis.
    return codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ? Replacement : codePoint;
}

bool HasRightToLeft(const std::vector<uint32_t>& codePoints) {
    return std::ranges::any_of(codePoints, [](uint32_t codePoint) {
        switch (u_charDirection(static_cast<UChar32>(codePoint))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE: return true;
        default: return false;
        }
    });
}

/// The UTF-16 offset of each boundary that `kind` finds in `text`, in order, the text's ends left out; none when ICU
/// cannot look.
std::optional<std::vector<int32_t>> Boundaries(BreakIterators::Kind kind, const icu::UnicodeString& text) {
    UBreakIterator* iterator =
        BreakIterators::Over(kind, std::u16string_view(text.getBuffer(), static_cast<size_t>(text.length())));
    if (!iterator) return std::nullopt;
    std::vector<int32_t> found;
    for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        if (at > 0 && at < text.length()) found.push_back(at);
    return found;
}

} // namespace

/// Where lines may break, which characters make one grapheme, and the order of right-to-left runs.
struct ShapedText::Analysis {
    std::vector<bool> breaksAfter; ///< A line may end after the character.
    std::vector<size_t> cluster;   ///< The first character of its grapheme cluster.
    // Bidirectional level of each character, odd for right to left. They stay 0 when the text has
    // nothing right-to-left or ICU fails.
    std::vector<uint8_t> levels;

    explicit Analysis(const std::vector<uint32_t>& codePoints)
        : breaksAfter(codePoints.size()), cluster(codePoints.size()), levels(codePoints.size()) {
        for (size_t i = 0; i < cluster.size(); ++i)
            cluster[i] = i;
        if (codePoints.empty()) return;
        // UTF-16 positions, and the character that starts at each.
        icu::UnicodeString text;
        // Has an entry for each UTF-16 unit, -1 for the second half of a surrogate pair, and one
        // more for the text's end. U+1F600 followed by "a" gives starts 0 and 2, and here 0, -1,
        // 1, 2.
        std::vector<int32_t> characterAt;
        std::vector<int32_t> start;
        for (size_t i = 0; i < codePoints.size(); ++i) {
            start.push_back(text.length());
            text.append(static_cast<UChar32>(codePoints[i]));
            characterAt.resize(static_cast<size_t>(text.length()), -1);
            characterAt[static_cast<size_t>(start.back())] = static_cast<int32_t>(i);
        }
        characterAt.push_back(static_cast<int32_t>(codePoints.size()));

        // The character that ends at a boundary. In the example above, boundary 2 gives character
        // 0, and a boundary inside the pair would give -2, which is why callers test for
        // negatives.
        const auto characterBefore = [&](int32_t at) { return characterAt[static_cast<size_t>(at)] - 1; };
        std::optional<std::vector<int32_t>> lineBreaks = Boundaries(BreakIterators::Kind::Line, text);
        if (!lineBreaks) {
            // Without the rules of line breaking, a line may still break after each blank.
            lineBreaks.emplace();
            for (size_t i = 0; i + 1 < codePoints.size(); ++i)
                if (codePoints[i] == ' ' || codePoints[i] == U'\u3000') lineBreaks->push_back(start[i + 1]);
        }
        for (const int32_t at : *lineBreaks)
            if (characterBefore(at) >= 0) breaksAfter[static_cast<size_t>(characterBefore(at))] = true;
        // Without the rules of graphemes, each character is one.
        std::vector<bool> startsCluster(codePoints.size(), true);
        if (const auto graphemes = Boundaries(BreakIterators::Kind::Grapheme, text)) {
            std::fill(startsCluster.begin(), startsCluster.end(), false);
            // Boundaries leaves out the start of the text, so the first cluster has to be set by
            // hand.
            startsCluster[0] = true;
            for (const int32_t at : *graphemes)
                if (characterBefore(at) >= 0) startsCluster[static_cast<size_t>(characterBefore(at)) + 1] = true;
        }
        // Going forwards, each character copies the finished answer of the one before: "e", a
        // combining accent and "x" give 0, 0, 2.
        for (size_t i = 1; i < cluster.size(); ++i)
            cluster[i] = startsCluster[i] ? i : cluster[i - 1];
        if (HasRightToLeft(codePoints)) FindLevels(text, start);
    }

private:
    void FindLevels(const icu::UnicodeString& text, const std::vector<int32_t>& start) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
        // The first strong character sets a paragraph's direction, left to right when there is
        // none.
        ubidi_setPara(bidi.get(), text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
        const UBiDiLevel* found = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
        // On failure the levels remain 0 and the text is laid out left to right.
        if (!found || U_FAILURE(status)) return;
        // ICU gives a level for each UTF-16 unit, so each character reads the one at its start.
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i] = found[start[i]];
    }
};

ShapedText::ShapedText(StyledText text, Font font, bool bold, const PictureAspect& pictureAspect) {
    const auto& characters = text.characters;
    std::vector<uint32_t> codePoints;
    codePoints.reserve(characters.size());
    for (const auto& character : characters)
        codePoints.push_back(Valid(character.codePoint));
    // Works on the validated code points, whose indices equal those of `characters`; the rest of
    // the constructor depends on that.
    const Analysis analysis(codePoints);

    // A grapheme cluster takes the face that has its first character; an emoji sequence takes the colour face.
    std::vector<FontFace*> faces(characters.size());
    struct {
        // Matches no cluster, so the first character always asks for a face.
        size_t first = SIZE_MAX;
        bool isBold = false;
        FontFace* face = nullptr;
    } last;
    for (size_t i = 0, clusterEnd = 0; i < characters.size(); ++i) {
        // Reached at the first character of a cluster; it finds the end once for all its members.
        // For clusters 0, 0, 2 the end is 2 for the first two characters, then 3.
        if (clusterEnd <= i)
            for (clusterEnd = i + 1; clusterEnd < characters.size() && analysis.cluster[clusterEnd] <= i;)
                ++clusterEnd;
        const auto& character = characters[i];
        // Pictures and line ends keep a null face, which makes the loop below add them singly,
        // without shaping.
        if (character.picture >= 0 || IsLineEnd(character.codePoint)) continue;
        const bool isBold = bold || text.styles[character.style].bold;
        // When the cluster starts with a picture or line end, the face is chosen by the first
        // character after it that needs one. Character `i` is such a character, so the search
        // stops there at the latest.
        size_t first = analysis.cluster[i];
        while (first < i && (characters[first].picture >= 0 || IsLineEnd(characters[first].codePoint)))
            ++first;
        // Once for each cluster, which may be long: a letter can carry any number of marks.
        if (first != last.first || isBold != last.isBold)
            last = {first, isBold,
                    FontFace::For(font, isBold, std::span(codePoints).subspan(first, clusterEnd - first))};
        faces[i] = last.face;
    }

    // Runs parallel to `glyphs`. A character may give several glyphs and a glyph may cover several
    // characters, so neither index can stand in for the other.
    std::vector<size_t> characterOfGlyph;
    const auto add = [&](size_t at, uint32_t index, float advance, Vec2 offset) {
        const auto& character = characters[at];
        const float scale = text.styles[character.style].scale;
        bool isBlank = character.codePoint == ' ' || IsLineEnd(character.codePoint);
        // A face that lacks an ignorable character would give a box with its width. It becomes a
        // blank without advance instead. Pictures and line ends also carry index 0, hence the test
        // for a face.
        if (index == 0 && faces[at] && Utf8::IsIgnorable(static_cast<char32_t>(codePoints[at]))) {
            isBlank = true;
            advance = 0;
        }
        const bool joins =
            !characterOfGlyph.empty() && analysis.cluster[at] == analysis.cluster[characterOfGlyph.back()];
        glyphs.push_back({faces[at], index, character.byte, character.style, character.picture, advance * scale,
                          offset * scale, Break::No, isBlank, joins, analysis.levels[at]});
        // Only odd levels set this; without them VisualOrder can return the logical order at once.
        isMixed |= analysis.levels[at] % 2 == 1;
        characterOfGlyph.push_back(at);
    };
    for (size_t first = 0, end = 0; first < characters.size(); first = end) {
        end = first + 1;
        // Also the way of characters for which no face could be found; like line ends they get an
        // advance of 0.
        if (!faces[first]) {
            const int picture = characters[first].picture;
            const float aspect =
                picture >= 0 && pictureAspect ? pictureAspect(text.pictures[static_cast<size_t>(picture)]) : 0;
            add(first, 0, aspect > 0 ? aspect * PictureHeight + PictureMargin : 0, {PictureMargin / 2, 0});
            continue;
        }
        // Styles are compared by index, and each known style tag adds one, so even a tag without
        // visible effect ends a run and no ligature forms across it.
        while (end < characters.size() && faces[end] == faces[first] &&
               characters[end].style == characters[first].style && analysis.levels[end] == analysis.levels[first])
            ++end;
        // The shaper sees the whole text as context, and its character indices refer to that text,
        // not to the run.
        for (const auto& glyph : faces[first]->Shape(codePoints, first, end - first, analysis.levels[first] % 2 == 1))
            add(std::min<size_t>(glyph.characterIndex, characters.size() - 1), glyph.index, glyph.advance,
                {glyph.offsetX, glyph.offsetY});
    }

    // Must come before the moves below, as it reads the styles in `text`. Measuring comes last
    // because it wraps at the breaks marked here.
    MarkBreaks(text, codePoints, analysis, characterOfGlyph);
    styles = std::move(text.styles);
    pictures = std::move(text.pictures);
    MeasureWidths();
}

void ShapedText::MarkBreaks(const StyledText& text, const std::vector<uint32_t>& codePoints, const Analysis& analysis,
                            const std::vector<size_t>& characterOfGlyph) {
    // A break is refused only when the characters on both sides are noBreak, so a line may still
    // end at the edge of such a stretch.
    const auto isKeptTogether = [&](size_t at) { return text.styles[text.characters[at].style].noBreak; };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const size_t at = characterOfGlyph[i];
        if (IsLineEnd(codePoints[at])) {
            // CR and LF together end one line.
            const bool beforeLineFeed =
                codePoints[at] == '\r' && at + 1 < codePoints.size() && codePoints[at + 1] == '\n';
            glyphs[i].after = beforeLineFeed ? Break::No : Break::Forced;
        } else if (i + 1 < glyphs.size() && characterOfGlyph[i + 1] > characterOfGlyph[i] &&
                   !glyphs[i + 1].joinsPrevious) {
            // The last character that this glyph covers. If a ligature stands for characters 3 and
            // 4, the next glyph starts at 5 and the break after 4 is the one that counts.
            const size_t last = characterOfGlyph[i + 1] - 1;
            if (analysis.breaksAfter[last] && !(isKeptTogether(last) && isKeptTogether(last + 1)))
                glyphs[i].after = Break::Allowed;
        }
    }
}

// Adds to the stored advances, so calls accumulate, and a negative spacing stopped at zero cannot
// be undone by its opposite. With 0.05 a character and 0.1 a blank, a blank of 0.25 becomes 0.4.
void ShapedText::AddSpacing(float perCharacter, float perBlank) {
    if (perCharacter == 0 && perBlank == 0) return;
    for (Glyph& glyph : glyphs) {
        // A mark or the rest of a cluster stays on its letter, and a line end takes no room.
        if (glyph.joinsPrevious || glyph.after == Break::Forced) continue;
        glyph.advance = std::max(glyph.advance + perCharacter + (glyph.isBlank ? perBlank : 0), 0.0f);
    }
    // MeasureWidths only ever raises these, so old values would survive a narrower spacing.
    width = longestWord = 0;
    MeasureWidths();
}

void ShapedText::MeasureWidths() {
    // Without a limit only forced breaks cut, so this is the width of the widest line as written.
    for (const Line& line : Wrap(Unlimited))
        width = std::max(width, line.width);
    // Cuts at every break, allowed or forced. The widest piece is the narrowest limit at which no
    // word has to be split.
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
        // Blanks count only when ink follows them. Advances 0.5, blank 0.3, 0.5, blank 0.3 give a
        // width of 1.3, not 1.6.
        if (!glyphs[i].isBlank) line.width = pen;
        line.height = std::max(line.height, StyleOf(glyphs[i]).scale * LineHeight);
    }
    return line;
}

// Fills lines greedily, rescanning from the start of each. Each line takes at least one glyph, so
// the loop ends even when the limit is zero. A line end belongs to the line that it closes, and
// one at the very end of the text adds no empty line.
std::vector<ShapedText::Line> ShapedText::Wrap(float limit) const {
    std::vector<Line> lines;
    size_t first = 0;
    while (first < glyphs.size()) {
        size_t end = first;
        size_t lastBreak = first;
        for (float pen = 0; end < glyphs.size();) {
            const Glyph& glyph = glyphs[end];
            pen += glyph.advance;
            // Blanks may hang over the edge and glyphs without advance never start an overflow.
            // With limit 1, advances 0.4, blank 0.2, 0.4, 0.4 and a break after the blank, the pen
            // reaches 1.4 at the fourth glyph and the line goes back to end after the blank.
            if (pen > limit + Slack && end > first && !glyph.isBlank && glyph.advance > 0) {
                end = lastBreak > first ? lastBreak : CutBetweenGraphemes(first, end);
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

// Gives glyph indices from left to right for one line, which must come from Wrap, since reordering
// across line ends would mix lines.
std::vector<size_t> ShapedText::VisualOrder(const Line& line) const {
    std::vector<size_t> order(line.end - line.first);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = line.first + i;
    if (!isMixed || order.empty()) return order;
    // Blanks at the end of a line take the lowest level, so that they stay at its end.
    std::vector<UBiDiLevel> levels;
    for (const size_t i : order)
        levels.push_back(glyphs[i].level);
    const UBiDiLevel lowest = *std::ranges::min_element(levels);
    // For levels 0, 1, 1, 1 with the last glyph blank, the levels become 0, 1, 1, 0 and the order
    // 0, 2, 1, 3. Unchanged levels would give 0, 3, 2, 1, with the blank in the middle.
    for (size_t i = order.size(); i > 0 && glyphs[order[i - 1]].isBlank; --i)
        levels[i - 1] = lowest;
    std::vector<int32_t> map(order.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), map.data());
    // The map gives the logical place for each visual one, counted from the start of the line.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = line.first + static_cast<size_t>(map[i]);
    return order;
}

// Expects `at` after `first` and returns a place after `first`, on which the progress of Wrap
// depends.
size_t ShapedText::CutBetweenGraphemes(size_t first, size_t at) const {
    // When one grapheme is wider than the line, it still stays whole.
    size_t start = at;
    // Goes back to the start of the grapheme at the cut. If that is the line's own start, the cut
    // moves forward past the grapheme: with glyphs 1 and 2 joined to 0 and a cut at 2, the answer
    // is 3.
    while (start > first && start < glyphs.size() && glyphs[start].joinsPrevious)
        --start;
    if (start > first) return start;
    while (at < glyphs.size() && glyphs[at].joinsPrevious)
        ++at;
    return at;
}

// Measures in logical order as if the text were one line. A byte inside a character or ligature
// gives the offset after its whole glyph, and a byte past the end gives the full advance.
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
        // The caret never lands inside a grapheme.
        if (offset < pen + glyph.advance / 2 && !glyph.joinsPrevious) return glyph.byte;
        pen += glyph.advance;
    }
    // Past the middle of the last glyph, or in an empty text, the caret goes to the end of the
    // source.
    return sourceLength;
}

} // namespace gleanwick
