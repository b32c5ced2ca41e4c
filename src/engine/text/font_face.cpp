/*
 * Finds a font face for each grapheme cluster, shapes text with HarfBuzz and draws single glyphs
 * with FreeType. `For` walks a fixed order of faces, which the shared `FontLibrary` opens on first
 * use and keeps. `Shape` gives glyph numbers and distances in ems, so its result holds for every
 * size; `Rasterise` takes such a number and a pixel size. Glyph 0 stands for a missing character
 * throughout and is drawn as a box. Glyph numbers mean something only to the face that shaped
 * them, so a caller must rasterise with that same face.
 */
#include "engine/text/font_face.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace gleanwick {
namespace {

// `extraWeight` is a fraction of the em by which outlines are thickened when drawn. It lets one
// file serve as both weights: 0.025 at 40 pixels adds 1 pixel of width.
struct FontFile {
    const char* name;
    float extraWeight;
};

// Regular and bold of each `Font`, then of each fallback: Chinese, Japanese and Korean; Arabic, Hebrew and many
// symbols; the colour emoji, which have one weight; and last the scripts of South and Southeast Asia, one pair each.
constexpr std::array<FontFile, 37> Files = {{{"Quicksand-Medium.ttf", 0.005f},
                                             {"Quicksand-Bold.ttf", 0},
                                             {"OpenSans-Regular.ttf", 0.004f},
                                             {"OpenSans-Semibold.ttf", 0},
                                             {"wqy-microhei.ttc", 0},
                                             {"wqy-microhei.ttc", 0.025f},
                                             {"DejaVuSans.ttf", 0},
                                             {"DejaVuSans-Bold.ttf", 0},
                                             {"NotoColorEmoji.ttf", 0},
                                             {"NotoSansThaiUI-Regular.ttf", 0},
                                             {"NotoSansThaiUI-Bold.ttf", 0},
                                             {"NotoSansLaoUI-Regular.ttf", 0},
                                             {"NotoSansLaoUI-Bold.ttf", 0},
                                             {"NotoSansKhmerUI-Regular.ttf", 0},
                                             {"NotoSansKhmerUI-Bold.ttf", 0},
                                             {"NotoSansMyanmarUI-Regular.ttf", 0},
                                             {"NotoSansMyanmarUI-Bold.ttf", 0},
                                             {"NotoSansDevanagariUI-Regular.ttf", 0},
                                             {"NotoSansDevanagariUI-Bold.ttf", 0},
                                             {"NotoSansBengaliUI-Regular.ttf", 0},
                                             {"NotoSansBengaliUI-Bold.ttf", 0},
                                             {"NotoSansGurmukhiUI-Regular.ttf", 0},
                                             {"NotoSansGurmukhiUI-Bold.ttf", 0},
                                             {"NotoSansGujaratiUI-Regular.ttf", 0},
                                             {"NotoSansGujaratiUI-Bold.ttf", 0},
                                             {"NotoSansOriyaUI-Regular.ttf", 0},
                                             {"NotoSansOriyaUI-Bold.ttf", 0},
                                             {"NotoSansTamilUI-Regular.ttf", 0},
                                             {"NotoSansTamilUI-Bold.ttf", 0},
                                             {"NotoSansTeluguUI-Regular.ttf", 0},
                                             {"NotoSansTeluguUI-Bold.ttf", 0},
                                             {"NotoSansKannadaUI-Regular.ttf", 0},
                                             {"NotoSansKannadaUI-Bold.ttf", 0},
                                             {"NotoSansMalayalamUI-Regular.ttf", 0},
                                             {"NotoSansMalayalamUI-Bold.ttf", 0},
                                             {"NotoSansSinhalaUI-Regular.ttf", 0},
                                             {"NotoSansSinhalaUI-Bold.ttf", 0}}};
// These are indices into `Files`. In a pair the regular face comes first and the bold one follows,
// so adding 1 selects bold. The emoji take a single entry, which is why the script pairs start at
// an odd index.
constexpr size_t ClearPair = 2;
constexpr size_t FallbackPair = 4;
constexpr size_t SymbolPair = 6;
constexpr size_t Emoji = 8;
constexpr size_t ScriptPairs = 9;
// The script of each pair from `ScriptPairs` on, in the same order.
constexpr std::array<UScriptCode, 14> Scripts = {
    USCRIPT_THAI,    USCRIPT_LAO,      USCRIPT_KHMER,     USCRIPT_MYANMAR, USCRIPT_DEVANAGARI,
    USCRIPT_BENGALI, USCRIPT_GURMUKHI, USCRIPT_GUJARATI,  USCRIPT_ORIYA,   USCRIPT_TAMIL,
    USCRIPT_TELUGU,  USCRIPT_KANNADA,  USCRIPT_MALAYALAM, USCRIPT_SINHALA};
// 9 + 2 * 14 = 37: a script added without its two files, or the other way round, does not compile.
static_assert(ScriptPairs + 2 * Scripts.size() == Files.size());

// The placeholder for a character that no font has: an empty box about as wide as a letter.
constexpr float BoxAdvance = 0.6f;
constexpr float BoxWidth = 0.45f;
constexpr float BoxHeight = 0.7f;
constexpr float BoxStroke = 0.06f;
// Caps the work of growing a picture, which rises with the square of the radius for every pixel.
constexpr int LargestColourOutline = 16;

constexpr char32_t TextPresentation = 0xFE0E;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr char32_t ZeroWidthJoiner = 0x200D;

bool HasProperty(uint32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property) != 0;
}

/// Whether a grapheme cluster asks to be drawn as an emoji rather than as a letter.
bool IsEmoji(std::span<const uint32_t> cluster) {
    if (cluster.empty()) return false;
    bool joinsPictures = false;
    // The code points are read in order and the first that settles the matter wins, so a text
    // presentation selector counts only if no emoji sign came before it. A digit followed by
    // U+FE0F returns true at the second code point.
    for (const uint32_t codePoint : cluster) {
        if (codePoint == TextPresentation) return false;
        if (codePoint == EmojiPresentation || codePoint == Keycap || (codePoint >= 0xE0020 && codePoint <= 0xE007F) ||
            HasProperty(codePoint, UCHAR_EMOJI_MODIFIER))
            return true;
        joinsPictures |= codePoint == ZeroWidthJoiner;
    }
    // With no explicit sign the base decides. The test is for emoji presentation because plain
    // digits also have Unicode's wider Emoji property and must stay letters. A joiner alone is not
    // enough either, since scripts such as Devanagari use it between letters.
    const uint32_t base = cluster.front();
    return HasProperty(base, UCHAR_EMOJI_PRESENTATION) || HasProperty(base, UCHAR_REGIONAL_INDICATOR) ||
           (joinsPictures && HasProperty(base, UCHAR_EXTENDED_PICTOGRAPHIC));
}

/// The first pair of script faces whose script writes the character (a sign that several scripts share, such as the
/// danda, takes the first of them that has a face), or none.
std::optional<size_t> ScriptPairOf(char32_t codePoint) {
    std::array<UScriptCode, 64> scripts{};
    UErrorCode error = U_ZERO_ERROR;
    // A character without script extensions yields its own script, so `count` is 1 for ordinary
    // letters. If the list did not fit, ICU would report an error and the character would count as
    // having no script face.
    const int count = uscript_getScriptExtensions(static_cast<UChar32>(codePoint), scripts.data(),
                                                  static_cast<int>(scripts.size()), &error);
    if (U_FAILURE(error)) return std::nullopt;
    // Khmer is at index 2 of `Scripts`, which gives 9 + 2 * 2 = 13, its regular face in `Files`.
    for (int i = 0; i < count; ++i)
        if (const auto found = std::ranges::find(Scripts, scripts[static_cast<size_t>(i)]); found != Scripts.end())
            return ScriptPairs + 2 * static_cast<size_t>(found - Scripts.begin());
    return std::nullopt;
}

namespace fs = std::filesystem;

/// Every file under `folder` by its name, where no earlier one took the name. A folder that cannot be read is left
/// out and the rest are still searched; folders that links lead to are not, so that no loop can hold the walk.
void FindFontFiles(const fs::path& folder, std::unordered_map<std::string, fs::path>& found, int depth = 0) {
    // Bounds the recursion. Files at depth 16 are still recorded, but folders below that are not
    // entered.
    constexpr int Deepest = 16;
    std::error_code error;
    // The overloads that take an error code do not throw for a folder that cannot be read. An
    // error midway ends this folder only, and what was already found stays.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            if (depth < Deepest) FindFontFiles(it->path(), found, depth + 1);
        } else {
            // `try_emplace` keeps the first path for a name, so the order in which folders are
            // searched is their priority.
            found.try_emplace(it->path().filename().string(), it->path());
        }
    }
}

std::vector<fs::path> SystemFontFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

/// Opens each font file when a character first needs it. The font folders are walked once, when the first file is
/// looked for. A file that cannot be used is logged once and left out, so that its characters fall back.
class FontLibrary {
public:
    // With a null `library`, `Face` returns null for every index and `FontFace::For` does too, so
    // callers must cope with having no face.
    FontLibrary() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Log::Warning("FreeType could not be started, so no text is shown");
        }
    }

    ~FontLibrary() {
        // `FT_Done_FreeType` also frees the faces that are still open. The members would be
        // destroyed only after this body, and each would then call `FT_Done_Face` on a freed face,
        // so they have to go first.
        faces = {};
        if (library) FT_Done_FreeType(library);
    }

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Puts the folder ahead of all others and forgets every earlier result, so that files are
    // looked up again, including those that were missing. This destroys the open faces: pointers
    // that `For` returned before must not be used afterwards.
    void LookFirstIn(fs::path folder) {
        faces = {};
        searched = {};
        files.reset();
        folders.insert(folders.begin(), std::move(folder));
    }

    // Gives an empty path when no folder has the file. It needs no FreeType and opens no font.
    fs::path FileOf(size_t index) {
        if (!files) {
            files.emplace();
            for (const fs::path& folder : folders)
                FindFontFiles(folder, *files);
        }
        const auto found = files->find(Files[index].name);
        return found == files->end() ? fs::path() : found->second;
    }

    FontFace* Face(size_t index) {
        // The mark is set before the attempt, so a file that is missing or unusable is tried and
        // logged once; later calls return the null left in `faces`.
        if (std::exchange(searched[index], true) || !library) return faces[index].get();
        const fs::path file = FileOf(index);
        if (file.empty()) {
            // Fallbacks may well be missing, but the game's own fonts are always installed with it.
            if (index < FallbackPair)
                Log::Warning("The font {} is not installed, so other fonts stand in", Files[index].name);
            return nullptr;
        }
        try {
            faces[index] = std::make_unique<FontFace>(library, file, Files[index].extraWeight, static_cast<int>(index));
        } catch (const std::bad_alloc&) {
            // Running out of memory says nothing about the font, so it is passed on and not logged
            // as a bad file.
            throw;
        } catch (const std::exception& problem) {
            Log::Warning("{}, so other fonts stand in for it", problem.what());
        }
        return faces[index].get();
    }

private:
    FT_Library library = nullptr;
    std::vector<fs::path> folders = SystemFontFolders();
    // Empty until the folders have been walked. A walk that finds nothing leaves an empty map,
    // which is not repeated.
    std::optional<std::unordered_map<std::string, fs::path>> files;
    std::array<std::unique_ptr<FontFace>, Files.size()> faces;
    // Tells a face that was never tried from one that failed, since both are null in `faces`.
    std::array<bool, Files.size()> searched{};
};

RunLocal<FontLibrary> fonts;

// FreeType measures in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, moved out by `pixels`, which fills as one solid, larger
// shape. It must still be an outline here, not a bitmap. If the stroker cannot be made, the glyph
// stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

FontFace::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    FontFace::Bitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, false, {}};
    bitmap.coverage.resize(size_t{source.width} * source.rows);
    // FreeType may pad its rows, so `pitch` can exceed the width; copying row by row packs them
    // tightly. The width test avoids indexing an empty vector.
    for (size_t row = 0; row < source.rows && source.width > 0; ++row)
        std::memcpy(&bitmap.coverage[row * source.width], source.buffer + row * static_cast<size_t>(source.pitch),
                    source.width);
    return bitmap;
}

} // namespace

std::filesystem::path FontFace::FileOf(Font font, bool bold) {
    return fonts->FileOf((font == Font::Clear ? ClearPair : 0) + (bold ? 1 : 0));
}

void FontFace::LookFirstIn(std::filesystem::path folder) {
    fonts->LookFirstIn(std::move(folder));
}

// Tries the emoji face first for a cluster that asks for it, then two passes over the other faces.
// Faces are opened as they are reached, so text that its own font covers opens no fallback. The
// result belongs to the library and is null only when none of the candidates can be used.
FontFace* FontFace::For(Font font, bool bold, std::span<const uint32_t> cluster) {
    const size_t weight = bold ? 1 : 0;
    // Uses the numeric value of `Font`, so the enumerators must stay in the order of the first
    // pairs in `Files`: `Clear` in bold is 1 * 2 + 1 = 3.
    const size_t own = static_cast<size_t>(font) * 2 + weight;
    const char32_t base = cluster.empty() ? U' ' : cluster.front();
    if (IsEmoji(cluster))
        if (FontFace* face = fonts->Face(Emoji); face && face->Has(base)) return face;
    // The first face that has the letter and all its marks, or else the first that has the letter.
    const auto hasAll = [&](const FontFace& face) {
        return std::ranges::all_of(cluster, [&](uint32_t codePoint) {
            return face.Has(static_cast<char32_t>(codePoint)) || Utf8::IsIgnorable(static_cast<char32_t>(codePoint));
        });
    };
    // The faces of a script come after the others, which keeps how each character that they have already looks.
    const std::optional<size_t> script = ScriptPairOf(base);
    // For a bold Thai letter in `Rounded` this is 1, 3, 5, 7, 10, 8. Without a script the emoji
    // face appears twice, which costs only a repeated lookup.
    const std::array<size_t, 6> order = {
        own, ClearPair + weight, FallbackPair + weight, SymbolPair + weight, script ? *script + weight : Emoji, Emoji};
    // The first pass wants the whole cluster from one face, because a mark can be placed on its
    // letter only within a single font. The second settles for the letter, whose marks may then
    // show as boxes. A cluster of one code point needs no `hasAll`, as `Has(base)` has answered
    // for it.
    for (const bool needsAll : {true, false})
        for (const size_t index : order)
            if (FontFace* face = fonts->Face(index);
                face && face->Has(base) && (!needsAll || cluster.size() < 2 || hasAll(*face)))
                return face;
    // No face has it: the first that can be used shows a box.
    for (const size_t index : order)
        if (FontFace* face = fonts->Face(index)) return face;
    return nullptr;
}

FontFace* FontFace::For(Font font, bool bold, char32_t codePoint) {
    const uint32_t cluster[] = {codePoint};
    return For(font, bold, cluster);
}

// Opens the same file in both libraries. Both take the face at index 0, which matters for
// collections such as .ttc files: the glyph numbers that HarfBuzz gives are later loaded through
// FreeType. When a constructor throws, the destructor does not run, so each failing path frees
// what was opened before it.
FontFace::FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, float extraWeight, int id)
    : library(library), extraWeight(extraWeight), id(id) {
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error(fmt::format("FreeType cannot read the font {}", file.string()));
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    hb_face_t* shapingFace = hb_face_create(blob, 0);
    shaper = hb_font_create(shapingFace);
    const bool isShapeable = blob && hb_face_get_glyph_count(shapingFace) > 0;
    // The font keeps its own reference to the face, and the face one to the blob, so these two can
    // be dropped here. HarfBuzz accepts the null blob of an unreadable file and makes an empty
    // face, which the glyph count reveals.
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);
    if (!isShapeable) {
        // Its every glyph would be shaped as glyph 0, a box.
        hb_font_destroy(shaper);
        FT_Done_Face(face);
        throw std::runtime_error(fmt::format("HarfBuzz cannot read the font {}", file.string()));
    }
    // Only colour fonts with ready-made bitmap sizes go through `RasteriseColour`, since it has to
    // select one of those sizes.
    isColour = FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
}

FontFace::~FontFace() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::Has(char32_t codePoint) const {
    return FT_Get_Char_Index(face, codePoint) != 0;
}

// Shapes `count` code points from `first` on, but hands over the whole text, so that letters at
// the edges of the run, as in Arabic, can take the form that their neighbours call for. The
// `cluster` of each glyph is thus an index into `text`, not into the run.
std::vector<FontFace::Glyph> FontFace::Shape(std::span<const uint32_t> text, size_t first, size_t count,
                                             bool isRightToLeft) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(first),
                        static_cast<int>(count));
    // Direction and language are set before the guess, which fills in only what is still unset.
    // That leaves it the script, and keeps the language of the user's system from changing the
    // shapes.
    hb_buffer_set_direction(buffer.get(), isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures the caret can stand between any two letters, and each letter waves by itself.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper, buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A face of pictures alone gives FreeType no units per em; the shaper reads them from the file.
    const float unitsPerEm = static_cast<float>(std::max(1U, hb_face_get_upem(hb_font_get_face(shaper))));
    // A new HarfBuzz font is scaled to its units per em, so positions arrive in font units: 550 of
    // 1000 becomes 0.55.
    const auto toEm = [unitsPerEm](hb_position_t units) { return static_cast<float>(units) / unitsPerEm; };
    std::vector<Glyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        // A missing glyph is given at least the room of the box that `Box` draws: an advance of
        // 0.55 becomes 0.6.
        const float advance =
            infos[i].codepoint == 0 ? std::max(BoxAdvance, toEm(places[i].x_advance)) : toEm(places[i].x_advance);
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, advance, toEm(places[i].x_offset), toEm(places[i].y_offset)};
    }
    // HarfBuzz returns a right-to-left run from left to right as seen. Reversed, the glyphs follow
    // the text, so the first one stands rightmost.
    if (isRightToLeft) std::reverse(glyphs.begin(), glyphs.end());
    return glyphs;
}

// Draws the empty frame for glyph 0. At 40 pixels it is 18 wide and 28 high with lines of 2,
// placed 3 to the right of the origin. An outline of 2 widens each side by 2: 22 by 32, lines of
// 6, left 1 and top 30, so it surrounds the plain frame evenly. The minimum sizes keep it visible
// at tiny sizes.
FontFace::Bitmap FontFace::Box(float pixelSize, float shift, float outline) const {
    const int rim = std::max(0, static_cast<int>(std::lround(outline)));
    const int stroke = std::max(1, static_cast<int>(std::lround(BoxStroke * pixelSize))) + 2 * rim;
    const int width = std::max(3, static_cast<int>(std::lround(BoxWidth * pixelSize))) + 2 * rim;
    const int height = std::max(3, static_cast<int>(std::lround(BoxHeight * pixelSize))) + 2 * rim;
    Bitmap box{
        width,        height, static_cast<int>(std::lround((BoxAdvance - BoxWidth) / 2 * pixelSize + shift)) - rim,
        height - rim, false,  std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke)
                box.coverage[static_cast<size_t>(y * width + x)] = 255;
    return box;
}

FontFace::Bitmap FontFace::RasteriseColour(uint32_t glyph, float pixelSize, float outline) {
    // The pictures come in a few sizes: the nearest one at least as large is scaled down.
    int strike = 0;
    // With sizes 32, 64 and 128, a request for 50 moves from 32 up to 64 and stays there, as 128
    // is no closer. If even the largest is too small, as for 200, it is taken and scaled up.
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const auto height = [&](int at) { return static_cast<float>(face->available_sizes[at].y_ppem) / 64; };
        if ((height(strike) < pixelSize && height(i) > height(strike)) ||
            (height(i) >= pixelSize && height(i) < height(strike)))
            strike = i;
    }
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    const bool isBgra = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    if (source.width == 0 || source.rows == 0 || (!isBgra && source.pixel_mode != FT_PIXEL_MODE_GRAY)) return {};
    // The scale comes from the size that was really selected: for 32 pixels from a picture size of
    // 128 it is 0.25, and a bitmap 136 wide becomes 34.
    const float ppem = static_cast<float>(face->size->metrics.y_ppem);
    const float scale = ppem > 0 ? pixelSize / ppem : 1;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.rows) * scale)));

    // Each pixel averages the premultiplied pixels of the picture that it covers.
    Bitmap bitmap{width,
                  height,
                  static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_left) * scale)),
                  static_cast<int>(std::lround(static_cast<float>(face->glyph->bitmap_top) * scale)),
                  true,
                  std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    // The range of source pixels, end excluded, under one target pixel. Shrinking 10 to 4 gives
    // 0-2, 2-5, 5-7 and 7-10, with no gap or overlap. When enlarging, the range could be empty, so
    // it is held to at least one pixel. The 64-bit product keeps large sizes from overflowing.
    const auto span = [](int at, int size, unsigned sourceSize) {
        const auto from = static_cast<unsigned>(static_cast<uint64_t>(at) * sourceSize / static_cast<unsigned>(size));
        const auto to = static_cast<unsigned>(static_cast<uint64_t>(at + 1) * sourceSize / static_cast<unsigned>(size));
        return std::pair{std::min(from, sourceSize - 1), std::max(to, from + 1)};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, source.rows);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, width, source.width);
            std::array<uint64_t, 4> sum{};
            uint64_t count = 0;
            for (unsigned row = top; row < std::min(bottom, source.rows); ++row) {
                const uint8_t* line = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
                for (unsigned column = left; column < std::min(right, source.width); ++column, ++count) {
                    if (isBgra) {
                        const uint8_t* pixel = line + size_t{column} * 4;
                        // FreeType stores blue first; the sums are kept as red, green, blue,
                        // alpha.
                        sum[0] += pixel[2], sum[1] += pixel[1], sum[2] += pixel[0], sum[3] += pixel[3];
                    } else {
                        // A grey picture has coverage only. Using it for all four channels gives
                        // white of that opacity once the colour is divided by alpha below.
                        sum[0] += line[column], sum[1] += line[column], sum[2] += line[column], sum[3] += line[column];
                    }
                }
            }
            uint8_t* pixel = &bitmap.coverage[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4];
            const uint64_t alpha = count > 0 ? sum[3] / count : 0;
            pixel[3] = static_cast<uint8_t>(alpha);
            // Turns premultiplied colour back into straight colour. One opaque red pixel averaged
            // with a clear one has sums of 255 and a count of 2, so alpha is 127 and red is 255 *
            // 255 / (127 * 2) = 256. Alpha is rounded down, hence the limit of 255. Where alpha is
            // 0 the division is skipped and the colour stays 0.
            for (size_t channel = 0; channel < 3 && alpha > 0; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min<uint64_t>(255, sum[channel] * 255 / (alpha * count)));
        }
    }
    if (outline <= 0) return bitmap;

    // The outline of a picture is its shape, grown.
    const int rim = std::min(LargestColourOutline, std::max(1, static_cast<int>(std::lround(outline))));
    // The result holds one byte per pixel, not four, so `isColour` is false here. It starts `rim`
    // further left and higher, which keeps it centred on the picture.
    Bitmap grown{width + 2 * rim, height + 2 * rim, bitmap.left - rim, bitmap.top + rim, false, {}};
    grown.coverage.resize(static_cast<size_t>(grown.width) * static_cast<size_t>(grown.height));
    for (int y = 0; y < grown.height; ++y)
        for (int x = 0; x < grown.width; ++x) {
            uint8_t most = 0;
            for (int dy = -rim; dy <= rim; ++dy)
                for (int dx = -rim; dx <= rim; ++dx) {
                    const int sx = x - rim + dx;
                    const int sy = y - rim + dy;
                    // Only offsets within a disc count, which rounds the corners: for a rim of 2,
                    // (2, 0) is in and (2, 1), with 5 > 4, is out. Positions outside the picture
                    // are skipped before anything is read there.
                    if (dx * dx + dy * dy > rim * rim || sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    most = std::max(
                        most, bitmap.coverage[(static_cast<size_t>(sy) * static_cast<size_t>(width) + sx) * 4 + 3]);
                }
            grown.coverage[static_cast<size_t>(y) * static_cast<size_t>(grown.width) + x] = most;
        }
    return grown;
}

// Gives an empty bitmap when FreeType fails. `shift` moves the glyph sideways by part of a pixel;
// colour pictures ignore it. An `outline` above 0 gives the grown, filled shape in place of the
// glyph. At 72 dots per inch a point is a pixel, so the size can be passed as it is.
FontFace::Bitmap FontFace::Rasterise(uint32_t glyph, float pixelSize, float shift, float outline) {
    if (glyph == 0) return Box(pixelSize, shift, outline);
    if (isColour) return RasteriseColour(glyph, pixelSize, outline);
    // Light hinting snaps heights to pixels and leaves widths alone, which keeps small text crisp and evenly spaced.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Pos weight = ToFixed(extraWeight * pixelSize);
    FT_Outline_EmboldenXY(&face->glyph->outline, weight, weight / 2);
    // Emboldening adds its width to the right of the origin, so half is taken back to thicken both
    // sides alike: with a weight of 64 the outline moves left by 32, half a pixel.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift) - weight / 2, 0);

    // The copy is taken after the outline was changed, so it includes the added weight. It is
    // needed because growing and rendering replace the glyph, while the slot belongs to the face.
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
    if (outline > 0) Grow(library, copy, outline);
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(copy));
    // On success the rendered bitmap has replaced the outline in `copy`; on failure the outline is
    // still there. Either way this frees the one that is left.
    FT_Done_Glyph(copy);
    return bitmap;
}

} // namespace gleanwick
