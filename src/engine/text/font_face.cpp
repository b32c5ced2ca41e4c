#include "engine/text/font_face.h"

#include "engine/base/run_local.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace gleanwick {
namespace {

struct FontFile {
    const char* name;
    float extraWeight;
};

// Regular and bold of each `Font`, then of the last fallback.
constexpr std::array<FontFile, 6> Files = {{{"Quicksand-Medium.ttf", 0.005f},
                                            {"Quicksand-Bold.ttf", 0},
                                            {"OpenSans-Regular.ttf", 0.004f},
                                            {"OpenSans-Semibold.ttf", 0},
                                            {"wqy-microhei.ttc", 0},
                                            {"wqy-microhei.ttc", 0.025f}}};
constexpr size_t ClearPair = 2;
constexpr size_t FallbackPair = 4;

std::filesystem::path FindFontFile(const char* name) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts")})
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->path().filename() == name) return it->path();
    return {};
}

/// Opens each font file when a character first needs it.
class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    }

    ~FontLibrary() {
        faces = {};
        FT_Done_FreeType(library);
    }

    FontFace* Face(size_t index) {
        if (!searched[index]) {
            searched[index] = true;
            if (const auto file = FindFontFile(Files[index].name); !file.empty())
                faces[index] =
                    std::make_unique<FontFace>(library, file, Files[index].extraWeight, static_cast<int>(index));
        }
        return faces[index].get();
    }

private:
    FT_Library library = nullptr;
    std::array<std::unique_ptr<FontFace>, Files.size()> faces;
    std::array<bool, Files.size()> searched{};
};

RunLocal<FontLibrary> fonts;

FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

FontFace::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    FontFace::Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    bitmap.coverage.resize(size_t{source.width} * source.rows);
    for (size_t row = 0; row < source.rows && source.width > 0; ++row)
        std::memcpy(&bitmap.coverage[row * source.width], source.buffer + row * static_cast<size_t>(source.pitch),
                    source.width);
    return bitmap;
}

} // namespace

std::filesystem::path FontFace::FileOf(Font font, bool bold) {
    return FindFontFile(Files[(font == Font::Clear ? ClearPair : 0) + (bold ? 1 : 0)].name);
}

FontFace& FontFace::For(Font font, bool bold, char32_t codePoint) {
    const size_t weight = bold ? 1 : 0;
    const size_t own = static_cast<size_t>(font) * 2 + weight;
    for (const size_t index : {own, ClearPair + weight, FallbackPair + weight})
        if (FontFace* face = fonts->Face(index); face && face->Has(codePoint)) return *face;
    if (FontFace* face = fonts->Face(own)) return *face;
    throw std::runtime_error(fmt::format("The font {} is not installed", Files[own].name));
}

FontFace::FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, float extraWeight, int id)
    : library(library), extraWeight(extraWeight), id(id) {
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error(fmt::format("{} is not a font", file.string()));
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    shaper = hb_font_create(shapingFace);
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t codePoint) const {
    return FT_Get_Char_Index(face, codePoint) != 0;
}

std::vector<FontFace::Glyph> FontFace::Shape(std::span<const uint32_t> text, size_t first, size_t count) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(first),
                        static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures the caret can stand between any two letters, and each letter waves by itself.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper, buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto toEm = [this](hb_position_t units) { return static_cast<float>(units) / face->units_per_EM; };
    std::vector<Glyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, toEm(places[i].x_advance), toEm(places[i].x_offset),
                     toEm(places[i].y_offset)};
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterise(uint32_t glyph, float pixelSize, float shift, float outline) {
    // Light hinting snaps heights to pixels and leaves widths alone, which keeps small text crisp and evenly spaced.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Pos weight = ToFixed(extraWeight * pixelSize);
    FT_Outline_EmboldenXY(&face->glyph->outline, weight, weight / 2);
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift) - weight / 2, 0);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
    if (outline > 0) Grow(library, copy, outline);
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(copy));
    FT_Done_Glyph(copy);
    return bitmap;
}

} // namespace gleanwick
