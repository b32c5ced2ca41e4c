/*
 * Draws a picture of a key for any control path of the keyboard. KeyCapLabel first turns the path
 * into words, by a translated term where there is one and otherwise from the path itself. KeyCap
 * then looks for a cap with that label and draws one only if none exists yet. Since the label is
 * the key of the store, two paths with the same words share a picture.
 */
#include "input/glyphs/key_cap.h"

#include "engine/assets/texture.h"
#include "engine/base/run_local.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/text/text_block.h"
#include "localisation/terms/brin_loca.h"

#include <cctype>
#include <map>
#include <memory>

namespace gleanwick {
namespace {

// Twice the size of the drawn key caps, whose page is 48 pixels high, so that they stay sharp when shown larger.
constexpr float Scale = 2;
// With the scale applied, a cap is 96 pixels high, and the measures below are in the same enlarged
// pixels.
constexpr float Height = 48 * Scale;
constexpr float Inset = 4 * Scale;
constexpr float Lip = 4 * Scale;
constexpr float Radius = 9 * Scale;
constexpr float Outline = 2.6f * Scale;
constexpr float FontSize = 19 * Scale;
constexpr float TextPadding = 9 * Scale;
constexpr Color Ink = Color::Hex(0x4a3340);
constexpr Color Face = Color::Hex(0xfff6e5);
constexpr Color Side = Color::Hex(0xd8bfb4);

// Caps are added and not removed here, so those of an earlier language stay and are found again
// when it returns.
RunLocal<std::map<std::string, Sprite, std::less<>>> drawn;

/// The side of a doubled key says nothing that the player needs.
std::string_view WithoutSide(std::string_view path) {
    for (const std::string_view side : {"left", "right"}) {
        // "leftShift" becomes "Shift", but a bare "left" stays whole, as does a word that goes on
        // in lower case. The test of the size comes first because the letter after the side is
        // read next.
        if (path.size() > side.size() && path.starts_with(side) &&
            std::isupper(static_cast<unsigned char>(path[side.size()]))) {
            return path.substr(side.size());
        }
    }
    return path;
}

Sprite Draw(const std::string& label) {
    TextBlock text;
    TextSource& source = text.EditSource();
    source.text = label;
    source.bold = true;
    source.isLiteral = true;
    const float textWidth = text.Measure(FontSize, Infinity, 1).x;
    // A text 100.3 wide gives 101 + 2 * (8 + 18) = 153 pixels. One of 20 would give 72 and is
    // raised to the height of 96, which makes the cap square.
    const float width = std::max(Height, std::ceil(textWidth) + 2 * (Inset + TextPadding));

    const auto list = std::make_shared<DrawList>();
    list->Reset({static_cast<int>(width), static_cast<int>(Height)}, Color{});
    // The side spans 8 to 80 in height and the face 16 to 88. The face is drawn second and covers
    // the side except for a strip of 8 pixels.
    const Rect side{{Inset, Inset}, {width - Inset, Height - Inset - Lip}};
    const Rect face{{Inset, Inset + Lip}, {width - Inset, Height - Inset}};
    list->AddRoundedRect(side, Radius, Side, Outline, Ink);
    list->AddRoundedRect(face, Radius, Face, Outline, Ink);
    text.Arrange(FontSize, face.Width(), 1);
    text.Draw(*list, face, {.color = Ink, .align = TextAlign::Center, .motion = TextMotion::Still});
    // The function holds its own share of the draw list, so it can still rasterize after Draw has
    // returned.
    const auto texture =
        std::make_shared<Texture>(list->Size().x, list->Size().y, [list] { return Graphics::Rasterize(*list); });
    // Twice the pixels at twice the density gives the same size in units as a page of 48 pixels.
    return Sprite(texture, {0.5f, 0.5f}, PixelsPerUnit * Scale);
}

} // namespace

std::string KeyCapLabel(std::string_view controlPath) {
    // The arrows are named by their side, which is all that tells them apart.
    if (const std::string term = "Keys/" + std::string(controlPath); BrinLoca::HasKey(term)) {
        return BrinLoca::Translate(term);
    }
    const std::string key(WithoutSide(controlPath));
    if (const std::string term = "Keys/" + key; BrinLoca::HasKey(term)) return BrinLoca::Translate(term);
    // "keypad7" asks again for the label of "7" and sets it into the keypad's phrase. A bare
    // "keypad" has nothing left to name and falls through to the plain spelling.
    if (key.starts_with("keypad") && key.size() > 6) {
        return BrinLoca::Translate("Keys/keypad", "Num {Number}", "Number",
                                   BrinLoca::Verbatim(KeyCapLabel(key.substr(6))));
    }
    // "semicolon" becomes "Semicolon", "numLock" "Num Lock".
    std::string label;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto letter = static_cast<unsigned char>(key[i]);
        if (i > 0 && std::isupper(letter)) label += ' ';
        label += static_cast<char>(i == 0 ? std::toupper(letter) : letter);
    }
    return label;
}

Sprite KeyCap(std::string_view controlPath) {
    // By what it says, which follows the language.
    std::string label = KeyCapLabel(controlPath);
    if (const auto found = drawn->find(label); found != drawn->end()) return found->second;
    // Drawn before the label is moved into the map, as the move gives its text away.
    Sprite cap = Draw(label);
    return drawn->emplace(std::move(label), std::move(cap)).first->second;
}

} // namespace gleanwick
