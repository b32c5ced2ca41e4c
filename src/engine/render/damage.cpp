#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace gleanwick {

namespace {

// A box costs about as much as this many pixels besides its own: walking the triangles once more, and the device's
// setting up of its draw calls. Two boxes are drawn as one where that costs no more. In a busy shop a pixel is drawn
// some seven times over, furniture, wares and figures, so that few pixels outweigh a box: at 1920x1080 with thirty
// customers, this and twice as many boxes as before cost a sixth less time per picture than 2048 and 32 did.
constexpr int PixelsPerBox = 512;
// Past this many, the two that cost least together are merged.
constexpr std::size_t MaxBoxes = 64;
constexpr int FewestSlots = 16;
constexpr int LongestChain = 16;
constexpr std::uint32_t NoPosition = std::numeric_limits<std::uint32_t>::max();
// A pixel whose centre lies this far inside a triangle is drawn by it, whatever the rasteriser's rounding. Where two
// triangles meet on an edge with the same corners, the rasteriser leaves no gap between them, and neither need this.
constexpr float SureInside = 1.0f / 32;

bool IsWorthMerging(const PixelBox& a, const PixelBox& b) {
    return a.Union(b).Area() <= a.Area() + b.Area() + PixelsPerBox;
}

bool IsSame(const DrawnTriangle& a, const DrawnTriangle& b) {
    // Bit for bit, which is stricter than the floats' own comparison and so never misses a change. Word by word and
    // without a branch, as most of the triangles of a picture are compared with those of the one before.
    constexpr std::size_t Words = sizeof(a.corners) / sizeof(std::uint64_t);
    static_assert(sizeof(a.corners) == Words * sizeof(std::uint64_t));
    std::array<std::uint64_t, Words> first{};
    std::array<std::uint64_t, Words> second{};
    std::memcpy(first.data(), a.corners.data(), sizeof(a.corners));
    std::memcpy(second.data(), b.corners.data(), sizeof(b.corners));
    std::uint64_t differs = (a.mode ^ b.mode) & ~DrawnTriangle::Repainted;
    for (std::size_t word = 0; word < Words; ++word)
        differs |= first[word] ^ second[word];
    return differs == 0;
}

bool IsFinite(const DrawnTriangle& triangle) {
    return std::ranges::all_of(triangle.corners, [](const DrawnTriangle::Corner& corner) {
        return std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
    });
}

// Two halves of a product folded into one, which mixes every bit of both words.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Tens of thousands of triangles are hashed in a busy picture: the products of pairs of words go side by side, where
// one long chain of them would wait for each step.
std::uint32_t HashOf(const DrawnTriangle& triangle) {
    constexpr std::size_t Words = sizeof(triangle.corners) / sizeof(std::uint64_t);
    static_assert(sizeof(triangle.corners) == Words * sizeof(std::uint64_t) && Words == 9);
    constexpr std::array<std::uint64_t, Words + 1> Keys{
        0x9e3779b97f4a7c15, 0xbf58476d1ce4e5b9, 0x94d049bb133111eb, 0xd6e8feb86659fd93, 0xa0761d6478bd642f,
        0xe7037ed1a0b428db, 0x8ebc6af09c88c6e3, 0x589965cc75374cc3, 0x1d8e4e27c47d124f, 0xc2b2ae3d27d4eb4f};
    std::array<std::uint64_t, Words> words{};
    std::memcpy(words.data(), triangle.corners.data(), sizeof(triangle.corners));
    const std::uint64_t mode = triangle.mode & ~DrawnTriangle::Repainted;
    const std::uint64_t hash = Fold(words[0] ^ Keys[0], words[1] ^ Keys[1]) +
                               Fold(words[2] ^ Keys[2], words[3] ^ Keys[3]) +
                               Fold(words[4] ^ Keys[4], words[5] ^ Keys[5]) +
                               Fold(words[6] ^ Keys[6], words[7] ^ Keys[7]) + Fold(words[8] ^ Keys[8], mode ^ Keys[9]);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// For each triangle of a stretch, where the next one like it lies, so that a list can find its way back into step
// with the other after a triangle was added or taken away.
class Positions {
public:
    /// Its memory, kept from one picture to the next, as each is compared with the one before.
    struct Table {
        std::vector<std::uint32_t> heads;
        std::vector<std::uint32_t> hashes;
        std::vector<std::uint32_t> next;
    };

    Positions(Table& table, std::span<const DrawnTriangle> list, std::size_t from, std::size_t end)
        : list(list), from(from), heads(table.heads), hashes(table.hashes), next(table.next) {
        std::size_t slots = FewestSlots;
        while (slots < 2 * (end - from))
            slots *= 2;
        mask = static_cast<std::uint32_t>(slots - 1);
        heads.assign(slots, NoPosition);
        hashes.resize(end - from);
        next.resize(end - from);
        for (std::size_t position = from; position < end; ++position)
            hashes[position - from] = HashOf(list[position]);
        for (std::size_t position = end; position-- > from;) {
            std::uint32_t& head = heads[hashes[position - from] & mask];
            next[position - from] = head;
            head = static_cast<std::uint32_t>(position);
        }
    }

    /// Of a triangle of the stretch, for `Find` in the other list.
    std::uint32_t HashAt(std::size_t position) const { return hashes[position - from]; }

    /// The first position from `at` on that holds the same triangle, whose hash is given; NoPosition when there is
    /// none nearby.
    std::uint32_t Find(const DrawnTriangle& triangle, std::uint32_t hash, std::size_t at) const {
        std::uint32_t position = heads[hash & mask];
        for (int step = 0; position != NoPosition && step < LongestChain; ++step) {
            if (position >= at && IsSame(list[position], triangle)) return position;
            position = next[position - from];
        }
        return NoPosition;
    }

private:
    std::span<const DrawnTriangle> list;
    std::size_t from;
    std::uint32_t mask = 0;
    std::vector<std::uint32_t>& heads;
    std::vector<std::uint32_t>& hashes;
    std::vector<std::uint32_t>& next;
};

class Finder {
public:
    explicit Finder(Vec2i size) : size(size), changes(size) {}

    bool IsDone() const { return changes.changed.IsWhole() && changes.urgency >= 1; }

    void Changed(const DrawnTriangle& triangle) {
        changes.urgency = std::max(changes.urgency, 1.0f);
        if (const auto box = BoxOf(triangle)) changes.changed.Add(*box);
    }

    void Matched(const DrawnTriangle& next) {
        if ((next.mode & DrawnTriangle::Repainted) != 0) Changed(next);
    }

    // The two are the same shape of the same texels, drawn alike: only where it lies and its colours may differ.
    bool TryMoved(std::span<const DrawnTriangle> kept, std::span<const DrawnTriangle> next, std::size_t i,
                  std::size_t j) {
        const DrawnTriangle& a = kept[i];
        const DrawnTriangle& b = next[j];
        // Repainted texels are new wherever the triangle lies, and the kept picture shows the old ones. Whether it
        // hides what lies under it follows from its colours, which a move may change.
        constexpr std::uint32_t movable = DrawnTriangle::Repainted | DrawnTriangle::Opaque;
        if ((b.mode & DrawnTriangle::Repainted) != 0 || ((a.mode ^ b.mode) & ~movable) != 0) {
            return false;
        }
        // How far a corner that is not a number moved is no number either.
        if (!IsFinite(a) || !IsFinite(b)) return false;
        float motion = 0;
        int steps = 0;
        for (std::size_t corner = 0; corner < a.corners.size(); ++corner) {
            const DrawnTriangle::Corner& from = a.corners[corner];
            const DrawnTriangle::Corner& to = b.corners[corner];
            if (from.texture.x != to.texture.x || from.texture.y != to.texture.y || from.texture.z != to.texture.z) {
                return false;
            }
            motion = std::max(
                {motion, std::abs(from.position.x - to.position.x), std::abs(from.position.y - to.position.y)});
            steps = std::max({steps, std::abs(from.color.r - to.color.r), std::abs(from.color.g - to.color.g),
                              std::abs(from.color.b - to.color.b), std::abs(from.color.a - to.color.a)});
        }
        const float share = std::max(motion / MotionPerPicture, static_cast<float>(steps) / ColorStepsPerPicture);
        const bool isAmbient = (b.mode & DrawnTriangle::Ambient) != 0;
        float& urgency = isAmbient ? changes.ambientUrgency : changes.urgency;
        urgency = std::max(urgency, share);
        const auto from = BoxOf(a);
        const auto to = BoxOf(b);
        if (!from && !to) return true;
        const PixelBox pixels = from && to ? from->Union(*to) : from ? *from : *to;
        const auto move = static_cast<std::uint32_t>(changes.moves.size());
        const bool goesOn = !changes.moves.empty() && changes.moves.back().kept + 1 == i &&
                            changes.moves.back().next + 1 == j && changes.groups.back().isAmbient == isAmbient;
        if (!goesOn) changes.groups.push_back({.firstMove = move, .endMove = move, .isAmbient = isAmbient});
        Changes::Group& group = changes.groups.back();
        group.endMove = move + 1;
        group.urgency = std::max(group.urgency, share);
        group.area += pixels.Area();
        changes.moves.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), pixels});
        return true;
    }

    Changes Result() && { return std::move(changes); }

private:
    std::optional<PixelBox> BoxOf(const DrawnTriangle& triangle) const {
        // Where a rasteriser draws such a triangle, if at all, is its own affair.
        if (!IsFinite(triangle)) return PixelBox{{}, size};
        const Rect bounds = triangle.Bounds();
        // A pixel more all around, for the rounding of the rasteriser.
        const auto clamp = [](float value, int limit) {
            return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
        };
        const PixelBox box{{clamp(std::floor(bounds.min.x) - 1, size.x), clamp(std::floor(bounds.min.y) - 1, size.y)},
                           {clamp(std::ceil(bounds.max.x) + 1, size.x), clamp(std::ceil(bounds.max.y) + 1, size.y)}};
        if (box.max.x <= box.min.x || box.max.y <= box.min.y) return std::nullopt;
        return box;
    }

    Vec2i size;
    Changes changes;
};

} // namespace

Rect DrawnTriangle::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners)
        bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

DamagedArea::DamagedArea(Vec2i size, float wholeShare)
    : wholeArea(static_cast<float>(size.x) * static_cast<float>(size.y) * wholeShare) {}

// Merges the box with each that it is cheaper to draw with than apart. Boxes that would cost more merged may overlap,
// and their overlap is then drawn twice, which costs less than the pixels that a merge would add.
void DamagedArea::Add(const PixelBox& box) {
    if (isWhole) return;
    PixelBox merged = box;
    for (std::size_t i = 0; i < boxes.size();) {
        if (!IsWorthMerging(merged, boxes[i])) {
            ++i;
            continue;
        }
        merged = merged.Union(boxes[i]);
        covered -= boxes[i].Area();
        boxes[i] = boxes.back();
        boxes.pop_back();
        i = 0;
    }
    boxes.push_back(merged);
    covered += merged.Area();
    if (boxes.size() > MaxBoxes) MergeCheapestPair();
    if (static_cast<float>(covered) > wholeArea) {
        isWhole = true;
        boxes.clear();
        covered = 0;
    }
}

void DamagedArea::MergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    int cheapest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const int cost = boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
            if (cost < cheapest) {
                cheapest = cost;
                first = i;
                second = j;
            }
        }
    }
    const PixelBox merged = boxes[first].Union(boxes[second]);
    covered -= boxes[first].Area() + boxes[second].Area();
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
    Add(merged);
}

Changes FindChanges(std::span<const DrawnTriangle> kept, std::span<const DrawnTriangle> next, Vec2i size) {
    Finder finder(size);
    // Mostly the two lists begin and end alike.
    std::size_t i = 0;
    std::size_t j = 0;
    for (; i < kept.size() && j < next.size() && IsSame(kept[i], next[j]); ++i, ++j)
        finder.Matched(next[j]);
    std::size_t keptEnd = kept.size();
    std::size_t nextEnd = next.size();
    for (; keptEnd > i && nextEnd > j && IsSame(kept[keptEnd - 1], next[nextEnd - 1]); --keptEnd, --nextEnd)
        finder.Matched(next[nextEnd - 1]);
    if (i == keptEnd && j == nextEnd) return std::move(finder).Result();

    thread_local std::array<Positions::Table, 2> tables;
    const Positions inKept(tables[0], kept, i, keptEnd);
    const Positions inNext(tables[1], next, j, nextEnd);
    while ((i < keptEnd || j < nextEnd) && !finder.IsDone()) {
        if (i == keptEnd) {
            finder.Changed(next[j++]);
        } else if (j == nextEnd) {
            finder.Changed(kept[i++]);
        } else if (IsSame(kept[i], next[j])) {
            finder.Matched(next[j]);
            ++i;
            ++j;
        } else {
            // Whichever list has to skip fewer triangles to come back into step with the other.
            const std::uint32_t inKeptAt = inKept.Find(next[j], inNext.HashAt(j), i);
            const std::uint32_t inNextAt = inNext.Find(kept[i], inKept.HashAt(i), j);
            if (inKeptAt != NoPosition && (inNextAt == NoPosition || inKeptAt - i <= inNextAt - j)) {
                while (i < inKeptAt)
                    finder.Changed(kept[i++]);
            } else if (inNextAt != NoPosition) {
                while (j < inNextAt)
                    finder.Changed(next[j++]);
            } else {
                if (!finder.TryMoved(kept, next, i, j)) {
                    finder.Changed(kept[i]);
                    finder.Changed(next[j]);
                }
                ++i;
                ++j;
            }
        }
    }
    return std::move(finder).Result();
}

} // namespace gleanwick

namespace gleanwick {

std::size_t HiddenLayers::HashOf(const Edge& edge) {
    std::array<std::uint32_t, 4> words{};
    std::memcpy(words.data(), &edge, sizeof(words));
    std::uint64_t hash = 0x9e3779b97f4a7c15;
    for (const std::uint32_t word : words)
        hash = (hash ^ word) * 0x100000001b3;
    return hash ^ (hash >> 29);
}

std::pair<HiddenLayers::Met*, bool> HiddenLayers::Meet(const Edge& edge, std::uint32_t slot, std::uint8_t corner) {
    // At most half full, so that an edge is found in a step or two.
    if (2 * (metCount + 1) > met.size()) {
        std::vector<Met> before = std::exchange(met, std::vector<Met>(std::max<std::size_t>(64, 2 * met.size())));
        metCount = 0;
        for (const Met& each : before) {
            if (each.box == boxes) *Meet(each.edge, each.slot, each.corner).first = each;
        }
    }
    const std::size_t mask = met.size() - 1;
    for (std::size_t at = HashOf(edge) & mask;; at = (at + 1) & mask) {
        Met& entry = met[at];
        if (entry.box != boxes) {
            entry = {edge, slot, corner, boxes};
            ++metCount;
            return {&entry, true};
        }
        if (entry.edge == edge) return {&entry, false};
    }
}

std::size_t HiddenLayers::FirstShown(std::span<const DrawnTriangle> triangles, std::span<const std::uint32_t> reaching,
                                     const PixelBox& box) {
    const std::int64_t area = box.Area();
    if (area <= 0) return 0;
    wordsPerRow = static_cast<std::size_t>((box.max.x - box.min.x + 63) / 64);
    bits.assign(wordsPerRow * static_cast<std::size_t>(box.max.y - box.min.y), 0);
    rowCovered.assign(static_cast<std::size_t>(box.max.y - box.min.y), 0);
    covered = 0;
    added.clear();
    // A new number makes all that was met before stale at once; once in four billion boxes they are cleared.
    if (++boxes == 0) {
        std::ranges::fill(met, Met{});
        boxes = 1;
    }
    metCount = 0;
    for (std::size_t i = reaching.size(); i-- > 0;) {
        const DrawnTriangle& triangle = triangles[reaching[i]];
        if ((triangle.mode & DrawnTriangle::Opaque) == 0) continue;
        const auto slot = static_cast<std::uint32_t>(added.size());
        added.push_back({&triangle});
        for (std::uint8_t corner = 0; corner < 3; ++corner) {
            const Vec2 from = triangle.corners[corner].position;
            const Vec2 to = triangle.corners[(corner + 1) % 3].position;
            // Stored one way round, and found either way.
            const Edge edge = std::memcmp(&from, &to, sizeof(Vec2)) < 0 ? Edge{from, to} : Edge{to, from};
            const auto [found, isNew] = Meet(edge, slot, corner);
            if (isNew) continue;
            Added& other = added[found->slot];
            // Only a neighbour on the other side of the edge fills what this one leaves along it.
            const Vec2 along = to - from;
            const auto sideOf = [&](Vec2 point) {
                const Vec2 offset = point - from;
                return along.x * offset.y - along.y * offset.x;
            };
            const Vec2 mine = triangle.corners[(corner + 2) % 3].position;
            const Vec2 theirs = other.triangle->corners[(found->corner + 2) % 3].position;
            if (!(sideOf(mine) * sideOf(theirs) < 0)) continue;
            other.sharedEdges |= static_cast<std::uint8_t>(1u << found->corner);
            added.back().sharedEdges |= static_cast<std::uint8_t>(1u << corner);
            Cover(other, box);
        }
        Cover(added.back(), box);
        if (covered == area) return i;
    }
    return 0;
}

// Marks the pixels of the box whose centres the triangle surely covers, a span of each row at a time.
void HiddenLayers::Cover(const Added& adding, const PixelBox& box) {
    std::array<Vec2, 3> corners{};
    for (std::size_t i = 0; i < 3; ++i) {
        corners[i] = adding.triangle->corners[i].position;
        // Beyond this, the sums below would lose the pixels.
        if (!(std::abs(corners[i].x) < 1e6f && std::abs(corners[i].y) < 1e6f)) return;
    }
    const Vec2 side = corners[1] - corners[0];
    const Vec2 other = corners[2] - corners[0];
    const float turn = side.x * other.y - side.y * other.x;
    if (!(std::abs(turn) > 1e-3f)) return;
    // Inside is where a x + b y >= limit for each edge, turned so that inside lies to its left, and moved inwards
    // unless it is shared.
    struct Line {
        float a = 0;
        float b = 0;
        float limit = 0;
    };
    std::array<Line, 3> lines{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % 3];
        const float sign = turn > 0 ? 1.0f : -1.0f;
        const float a = sign * (from.y - to.y);
        const float b = sign * (to.x - from.x);
        const bool isShared = (adding.sharedEdges >> i & 1u) != 0;
        lines[i] = {a, b, a * from.x + b * from.y + (isShared ? 0 : SureInside * std::sqrt(a * a + b * b))};
    }
    const float top = std::max({corners[0].y, corners[1].y, corners[2].y});
    const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y});
    const int firstRow = std::max(box.min.y, static_cast<int>(std::floor(bottom)));
    const int endRow = std::min(box.max.y, static_cast<int>(std::ceil(top)) + 1);
    const int width = box.max.x - box.min.x;
    for (int y = firstRow; y < endRow; ++y) {
        // Most of the box is soon covered by what is drawn last, and its rows need nothing more.
        int& rowCount = rowCovered[static_cast<std::size_t>(y - box.min.y)];
        if (rowCount == width) continue;
        const float centre = static_cast<float>(y) + 0.5f;
        float low = static_cast<float>(box.min.x);
        float high = static_cast<float>(box.max.x - 1);
        for (const Line& line : lines) {
            // For a pixel's centre at x + 0.5.
            const float rest = line.limit - line.b * centre;
            if (line.a > 0) {
                low = std::max(low, rest / line.a - 0.5f);
            } else if (line.a < 0) {
                high = std::min(high, rest / line.a - 0.5f);
            } else if (rest > 0) {
                high = low - 1;
            }
        }
        if (!(low <= high)) continue;
        // Both lie within the box, so that whole numbers hold them; rounded without a call to the library, which
        // every row of every box would make.
        const auto lowest = static_cast<int>(low);
        const auto highest = static_cast<int>(high);
        const int first = lowest + (static_cast<float>(lowest) < low ? 1 : 0) - box.min.x;
        const int last = highest - (static_cast<float>(highest) > high ? 1 : 0) - box.min.x;
        std::uint64_t* row = &bits[static_cast<std::size_t>(y - box.min.y) * wordsPerRow];
        int newly = 0;
        for (int x = first; x <= last;) {
            const int end = std::min(last + 1, (x / 64 + 1) * 64);
            const int count = end - x;
            const std::uint64_t span = (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << (x % 64);
            std::uint64_t& word = row[x / 64];
            // Mostly a span is all new or all covered before, and needs no counting.
            const std::uint64_t fresh = span & ~word;
            newly += fresh == span ? count : fresh == 0 ? 0 : std::popcount(fresh);
            word |= span;
            x = end;
        }
        covered += newly;
        rowCount += newly;
    }
}

} // namespace gleanwick
