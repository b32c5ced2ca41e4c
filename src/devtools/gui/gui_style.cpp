/*
 * Gives Dear ImGui the game's look. Apply writes the colours and measures into the current style,
 * while BakeFonts fills the context's font atlas with three sizes of one typeface and turns the
 * result into a texture. HeadingFont and SmallFont find their fonts by position in that atlas, so
 * they need a finished BakeFonts call first. Clearing the atlas destroys its fonts, so an ImFont
 * pointer must not be kept across a new bake.
 */
#include "devtools/gui/gui_style.h"

#include "engine/assets/texture.h"
#include "engine/canvas/theme.h"
#include "engine/text/font_face.h"

namespace gleanwick {
namespace {

constexpr float TextSize = 28;
constexpr float HeadingSize = 38;
constexpr float SmallSize = 23;

constexpr std::pair<ImGuiCol, Color> Colors[] = {
    {ImGuiCol_Text, Palette::Ink},
    {ImGuiCol_TextDisabled, Palette::Plum},
    {ImGuiCol_TextSelectedBg, Palette::Sky},
    {ImGuiCol_WindowBg, Palette::Cream},
    {ImGuiCol_ChildBg, Palette::Paper},
    {ImGuiCol_PopupBg, Theme::Field},
    {ImGuiCol_Border, Palette::Ink},
    {ImGuiCol_BorderShadow, Palette::Ink.WithAlpha(0)},
    {ImGuiCol_FrameBg, Theme::Field},
    {ImGuiCol_FrameBgHovered, Palette::Lighter(Palette::Gold, 0.7f)},
    {ImGuiCol_FrameBgActive, Palette::Lighter(Palette::Gold)},
    {ImGuiCol_Button, Palette::Cream},
    {ImGuiCol_ButtonHovered, Palette::Lighter(Palette::Gold)},
    {ImGuiCol_ButtonActive, Palette::Gold},
    {ImGuiCol_Header, Palette::Gold},
    {ImGuiCol_HeaderHovered, Palette::Lighter(Palette::Gold)},
    {ImGuiCol_HeaderActive, Palette::Gold},
    {ImGuiCol_CheckMark, Theme::GoodTextColor},
    {ImGuiCol_SliderGrab, Palette::Sage},
    {ImGuiCol_SliderGrabActive, Palette::Teal},
    {ImGuiCol_ScrollbarBg, Palette::Paper.WithAlpha(0)},
    {ImGuiCol_ScrollbarGrab, Palette::Wood},
    {ImGuiCol_ScrollbarGrabHovered, Palette::Coral},
    {ImGuiCol_ScrollbarGrabActive, Palette::DarkWood},
    {ImGuiCol_Separator, Theme::WellOutline},
    {ImGuiCol_NavHighlight, Theme::Focus},
};

} // namespace

void GuiStyle::Apply() {
    ImGuiStyle& style = ImGui::GetStyle();
    // Slots that the table leaves out keep the colour they had before.
    for (const auto& [slot, color] : Colors) {
        style.Colors[slot] = Floats(color);
    }
    style.WindowPadding = {20, 16};
    style.FramePadding = {16, 8};
    style.ItemSpacing = style.ItemInnerSpacing = {12, 10};
    style.CellPadding = {10, 0};
    style.WindowRounding = 22;
    style.ChildRounding = 16;
    style.FrameRounding = style.PopupRounding = style.GrabRounding = 12;
    style.WindowBorderSize = Theme::Outline;
    style.FrameBorderSize = style.PopupBorderSize = 2;
    style.ScrollbarSize = style.GrabMinSize = 22;
    style.DisabledAlpha = 0.35f;
    // The baked lines only look right texel for pixel.
    style.AntiAliasedLinesUseTex = false;
}

// The scale has to be above zero, because the fonts are shrunk again by its inverse.
std::shared_ptr<const Texture> GuiStyle::BakeFonts(float scale) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    const std::string file = FontFace::FileOf(Font::Rounded, true).string();
    // The order fixes the index of each font: text is 0, which ImGui takes as its default, heading
    // is 1 and small is 2. HeadingFont and SmallFont rely on it.
    for (const float size : {TextSize, HeadingSize, SmallSize}) {
        ImFontConfig config;
        // Whole pixel sizes, and at least 4. At a scale of 1.5 the small font is 23 * 1.5 = 34.5,
        // rounded to 35 pixels.
        config.SizePixels = std::max(std::round(size * scale), 4.0f);
        config.OversampleH = 2;
        // Without a font file ImGui's built-in font steps in at the same size, so the atlas still
        // ends up with three fonts.
        ImFont* font = file.empty() ? atlas.AddFontDefault(&config)
                                    : atlas.AddFontFromFileTTF(file.c_str(), config.SizePixels, &config);
        // Brings the font back to canvas units: 35 pixels at a scale of 1.5 are laid out as about
        // 23.3 units.
        font->Scale = 1 / scale;
    }

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas if needed. The coverage bytes still belong to the atlas, one per pixel, and
    // are copied below.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap glyphs(width, height);
    for (Color32& pixel : glyphs.Pixels()) {
        // White with the coverage as alpha, so that the colour of each vertex alone decides how a
        // glyph is tinted.
        pixel = {255, 255, 255, *coverage++};
    }
    return std::make_shared<Texture>(std::move(glyphs));
}

ImFont* GuiStyle::HeadingFont() {
    return ImGui::GetIO().Fonts->Fonts[1];
}

ImFont* GuiStyle::SmallFont() {
    return ImGui::GetIO().Fonts->Fonts[2];
}

} // namespace gleanwick
