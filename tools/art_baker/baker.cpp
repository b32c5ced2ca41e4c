/*
 * Turns SVG sources into cropped, masked and compressed pictures: ReadPage takes the settings from
 * the root element, Render draws through librsvg and Cairo, and BakeOne derives the rest from
 * those texels. Bake spreads the sources over threads, reuses earlier pictures whose name and hash
 * still match, and turns exceptions into error texts. Areas and hulls count texels with y down
 * from the top, while the pivot and painted rectangle are stored in page units with y up from the
 * bottom.
 */
#include "baker.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

#include <atomic>
#include <thread>

namespace gleanwick {

namespace {

constexpr std::size_t MaxKeys = 8;
constexpr int MaxSide = 2000;
// Clear texels around the paint keep its edge smooth when it is halved; the same step aligns layers with each other.
constexpr int Margin = 4;
constexpr int CompressionLevel = 5;

struct Area {
    Vec2i min;
    Vec2i max;

    Vec2i Size() const { return max - min; }
};

// The root element's attributes, which is all that the baker reads of an SVG file itself.
class RootElement {
public:
    // Keeps a view into the given text, which therefore has to outlive this object.
    explicit RootElement(std::string_view svg) {
        const std::size_t start = svg.find("<svg");
        if (start == std::string_view::npos) throw std::runtime_error("there is no <svg> element");
        tag = svg.substr(start, svg.find('>', start) - start);
    }

    std::vector<std::string> Words(std::string_view attribute) const {
        const std::size_t name = tag.find(std::string(attribute) + "=");
        if (name == std::string_view::npos) return {};
        // The first character is the quote, single or double, and the next one of its kind ends
        // the value.
        const std::string_view value = tag.substr(name + attribute.size() + 1);
        return Split(value.substr(1, value.find(value[0], 1) - 1), " ,\t\r\n");
    }

    std::vector<float> Numbers(std::string_view attribute, std::initializer_list<std::size_t> counts) const {
        std::vector<float> numbers;
        for (const std::string& word : Words(attribute))
            numbers.push_back(std::strtof(word.c_str(), nullptr));
        // A missing attribute gives no numbers, so it passes only where 0 is among the counts. The
        // error names the last count, so the full number belongs there.
        if (std::ranges::find(counts, numbers.size()) == counts.end()) {
            throw std::runtime_error(fmt::format("{} needs {} numbers", attribute, *std::rbegin(counts)));
        }
        return numbers;
    }

private:
    std::string_view tag;
};

void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Premultiplied texels of one area of the page.
std::vector<Color32> Render(const std::string& svg, Vec2 pageTexels, const Area& area) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Check(error);

    const Vec2i size = area.Size();
    std::vector<Color32> texels(static_cast<std::size_t>(size.x) * size.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* cairo = cairo_create(surface);
    // Moves the area's top left corner to texel 0, 0 while the viewport stays the whole page. A
    // part drawn alone thus falls on the same texels as in the full drawing, which KeyWeights
    // needs to compare the two.
    cairo_translate(cairo, -area.min.x, -area.min.y);
    const RsvgRectangle viewport{0, 0, pageTexels.x, pageTexels.y};
    rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    Check(error);

    // Cairo keeps a texel as one native 32-bit number with alpha on top, which a little-endian
    // machine lays out as blue, green, red, alpha.
    for (Color32& texel : texels)
        std::swap(texel.r, texel.b);
    return texels;
}

Area PaintedArea(const std::vector<Color32>& texels, Vec2i size) {
    // Starts inside out, so the first painted texel sets both corners. If max is still 0 there was
    // no paint, and a single texel stands in for the empty area.
    Area area{size, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (texels[static_cast<std::size_t>(y) * size.x + x].a == 0) continue;
            area.min = {std::min(area.min.x, x), std::min(area.min.y, y)};
            area.max = {std::max(area.max.x, x + 1), std::max(area.max.y, y + 1)};
        }
    }
    if (area.max == Vec2i{}) return {{}, {1, 1}};
    // Widens by at least two texels and on to a multiple of four, within the page: paint from 9 up
    // to 21 becomes 4 up to 24.
    const auto down = [](int at) { return std::max((at - Margin / 2) / Margin * Margin, 0); };
    const auto up = [](int at, int limit) { return std::min((at + Margin / 2 + Margin - 1) / Margin * Margin, limit); };
    return {{down(area.min.x), down(area.min.y)}, {up(area.max.x, size.x), up(area.max.y, size.y)}};
}

std::vector<Color32> Crop(const std::vector<Color32>& texels, int width, const Area& area) {
    std::vector<Color32> part;
    for (int y = area.min.y; y < area.max.y; ++y) {
        const auto row = texels.begin() + std::ptrdiff_t{y} * width;
        part.insert(part.end(), row + area.min.x, row + area.max.x);
    }
    return part;
}

// The rectangle with its corners cut off along the isometric axes, which is where furniture and rugs leave it empty.
std::vector<Vec2> Hull(const std::vector<Color32>& texels, Vec2i size) {
    // This also ends the case of no paint, a single texel, for which the cuts below would stay
    // infinite.
    if (size.x * size.y < 128 * 128) return {};
    // For each corner, the least of (distance along x) + 2 (distance along y) over all paint.
    std::array<float, 4> cuts{Infinity, Infinity, Infinity, Infinity};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (texels[static_cast<std::size_t>(y) * size.x + x].a == 0) continue;
            const int right = size.x - 1 - x;
            const int below = size.y - 1 - y;
            // In the order top left, top right, bottom right, bottom left, which corners and
            // inwards below must share. Taking off three margins leaves 12 units of slack between
            // cut and paint.
            const std::array reaches{x + 2 * y, right + 2 * y, right + 2 * below, x + 2 * below};
            for (std::size_t i = 0; i < 4; ++i)
                cuts[i] = std::min<float>(cuts[i], std::max(reaches[i] - 3 * Margin, 0));
        }
    }
    const Vec2 end = size.ToVec2();
    // A cut of 100 takes off a triangle 100 wide and 50 high, so 100 * 100 / 4 = 2500 texels.
    float saved = 0;
    for (const float cut : cuts)
        saved += cut * cut / 4;
    if (saved < 0.1f * end.x * end.y) return {};

    std::vector<Vec2> hull{{0, 0}, {end.x, 0}, end, {0, end.y}};
    const std::vector<Vec2> corners = hull;
    const std::array<Vec2, 4> inwards{{{1, 2}, {-1, 2}, {-1, -2}, {1, -2}}};
    // Clips the polygon by one corner's line at a time, keeping points of depth 0 or more and
    // adding one where an edge crosses the line. With a cut of 100, a top edge from x 0 to 400 has
    // depths -100 and 300, so the new point lies a quarter along, at x 100.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto depth = [&](Vec2 point) { return Dot(point - corners[i], inwards[i]) - cuts[i]; };
        std::vector<Vec2> kept;
        for (std::size_t k = 0; k < hull.size(); ++k) {
            const Vec2 from = hull[k];
            const Vec2 to = hull[(k + 1) % hull.size()];
            if (depth(from) >= 0) kept.push_back(from);
            if ((depth(from) >= 0) != (depth(to) >= 0))
                kept.push_back(Lerp(from, to, depth(from) / (depth(from) - depth(to))));
        }
        hull = kept;
    }
    return hull;
}

// One bit a texel, lowest bit first, with no padding between rows: texel 10 is bit 2 of byte 1.
std::string Mask(const std::vector<Color32>& texels) {
    std::string mask((texels.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < texels.size(); ++i) {
        if (texels[i].a >= 128) mask[i / 8] = static_cast<char>(mask[i / 8] | 1 << i % 8);
    }
    return mask;
}

// Both colours are seven characters long, so a replacement shifts nothing after it. Only six-digit
// hex spellings are found, in either case, so a key has to be written that way in the drawing to
// get weights.
std::string WithColorReplaced(std::string svg, Color32 from, Color32 to) {
    const std::string wanted = fmt::format("#{:06x}", from.Packed() >> 8);
    const std::string replacement = fmt::format("#{:06x}", to.Packed() >> 8);
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        if (g_ascii_strncasecmp(&svg[at], wanted.c_str(), wanted.size()) == 0)
            svg.replace(at, wanted.size(), replacement);
    }
    return svg;
}

// Draws the picture again with the key as different as can be; how far each texel moves is its weight.
std::string KeyWeights(const std::string& svg, Vec2 pageTexels, const Area& area, const std::vector<Color32>& texels,
                       Color32 key) {
    const auto opposite = [](std::uint8_t channel) -> std::uint8_t { return channel < 128 ? 255 : 0; };
    const auto distance = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Each channel moves by at least 128, so fullDistance is at least 384 and can be divided by.
    const Color32 probe{opposite(key.r), opposite(key.g), opposite(key.b), 255};
    const std::vector<Color32> probed = Render(WithColorReplaced(svg, key, probe), pageTexels, area);
    const int fullDistance = distance(key, probe);
    std::string weights(texels.size(), '\0');
    for (std::size_t i = 0; i < texels.size(); ++i) {
        // For the key ff8000 the full distance is 255 + 128 + 255 = 638, and a texel that moves
        // 319 weighs 128. Texels are premultiplied, so half-transparent key paint also weighs
        // about half.
        weights[i] =
            static_cast<char>(std::min((distance(texels[i], probed[i]) * 255 + fullDistance / 2) / fullDistance, 255));
    }
    return weights;
}

std::string Compress(const std::string& bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), CompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

Picture ReadPage(const Source& source) {
    const RootElement root(source.svg);
    Picture picture{.name = source.name, .sourceHash = source.Hash(), .surfaces = source.surfaces};
    const std::vector<float> view = root.Numbers("viewBox", {4});
    picture.pageSize = {view[2], view[3]};

    // Without the attribute both numbers become 0, the SVG's own origin. On a viewBox of 0 0 64 32
    // a pivot of 32 28 is stored as 32, 4.
    std::vector<float> pivot = root.Numbers("data-pivot", {0, 2});
    pivot.resize(2);
    picture.pivot = {pivot[0] - view[0], view[1] + view[3] - pivot[1]};

    if (std::vector<float> rim = root.Numbers("data-border", {0, 1, 4}); !rim.empty()) {
        // One number serves all four sides; four are read as left, top, right, bottom.
        rim.resize(4, rim[0]);
        picture.border = {.left = rim[0], .bottom = rim[3], .right = rim[2], .top = rim[1]};
    }
    if (const std::vector<float> scale = root.Numbers("data-scale", {0, 1}); !scale.empty()) picture.scale = scale[0];
    // Written as a negation so that NaN, which strtof can read, is refused too.
    if (!(picture.scale > 0 && view[2] > 0 && view[3] > 0)) throw std::runtime_error("the page is empty");

    for (const std::string& word : root.Words("data-keys")) {
        const std::optional<Color32> key = ParseHexColor(word);
        if (!key) throw std::runtime_error("data-keys: " + word + " is not a six-digit hex colour");
        picture.keys.push_back(*key);
    }
    if (picture.keys.size() > MaxKeys) throw std::runtime_error("data-keys: more than eight colours");
    return picture;
}

// The picture points into `bytes`.
Picture BakeOne(const Source& source, std::string& bytes) {
    Picture picture = ReadPage(source);
    const Vec2 pageTexels = picture.pageSize * picture.scale;
    const Vec2i whole{CeilToInt(pageTexels.x), CeilToInt(pageTexels.y)};
    if (std::max(whole.x, whole.y) > 4 * MaxSide) throw std::runtime_error("the page is far too large");
    const std::vector<Color32> page = Render(source.svg, pageTexels, {{}, whole});
    const Area area = PaintedArea(page, whole);
    picture.size = area.Size();
    if (std::max(picture.size.x, picture.size.y) > MaxSide) {
        throw std::runtime_error(fmt::format("a baked side is over {} pixels; lower data-scale", MaxSide));
    }
    // Flips y: at scale 2 on a page 100 high, an area that ends at texel row 180 has its bottom at
    // 100 - 90 = 10.
    picture.painted = Rect::FromSize({area.min.x / picture.scale, picture.pageSize.y - area.max.y / picture.scale},
                                     picture.size.ToVec2() / picture.scale);
    if (source.fitsPageToPaint) {
        // The pivot has to move before painted is reset, as it needs the old corner.
        picture.pivot -= picture.painted.min;
        picture.pageSize = picture.painted.Size();
        picture.painted = {{}, picture.pageSize};
    }

    const std::vector<Color32> texels = Crop(page, whole.x, area);
    picture.isOpaque = std::ranges::all_of(texels, [](Color32 texel) { return texel.a == 255; });
    picture.hull = Hull(texels, picture.size);
    // Colour comes first at four bytes a texel, then one byte a texel for each key, in the order
    // of picture.keys.
    std::string planes(reinterpret_cast<const char*>(texels.data()), texels.size() * sizeof(Color32));
    for (const Color32 key : picture.keys)
        planes += KeyWeights(source.svg, pageTexels, area, texels, key);

    const std::string mask = Mask(texels);
    // Filled only once all else has succeeded, so a source that fails leaves it empty, which
    // freshCount in Bake relies on. The mask stays uncompressed in front.
    bytes = mask + Compress(planes);
    picture.mask = std::string_view(bytes).substr(0, mask.size());
    picture.texels = std::string_view(bytes).substr(mask.size());
    return picture;
}

} // namespace

// The earlier pictures must be sorted by name, as they are searched by halving.
BakedArt Bake(std::span<const Source> sources, std::span<const Picture> earlier) {
    BakedArt art;
    // Sized before the threads start, so no string moves while a picture points into it. Each
    // index goes to one thread, which writes only its own slots, so no lock is needed.
    art.pictures.resize(sources.size());
    art.storage.resize(sources.size());
    art.errors.resize(sources.size());

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < sources.size(); i = next++) {
            const auto old = std::ranges::lower_bound(earlier, sources[i].name, {}, &Picture::name);
            const bool isKept =
                old != earlier.end() && old->name == sources[i].name && old->sourceHash == sources[i].Hash();
            try {
                // A kept picture still points into the earlier bake's bytes, which must therefore
                // outlive this result.
                art.pictures[i] = isKept ? *old : BakeOne(sources[i], art.storage[i]);
            } catch (const std::exception& error) {
                // Caught here because an exception that leaves a thread's function ends the
                // program.
                art.errors[i] = sources[i].name + ": " + error.what();
            }
        }
    };
    {
        // The threads join at the end of this block, before the results are read. The calling
        // thread works too, so a count of four starts three more, and a count of 0, meaning
        // unknown, starts none.
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i)
            workers.emplace_back(work);
        work();
    }
    std::erase(art.errors, "");
    // Kept and failed sources both have empty storage, so this counts just those baked now.
    art.freshCount = static_cast<int>(sources.size() - std::ranges::count(art.storage, ""));
    return art;
}

} // namespace gleanwick
