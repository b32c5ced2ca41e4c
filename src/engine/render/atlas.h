#pragma once

#include "engine/render/draw_list.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace gleanwick {

struct TexelBlock;

/// The one texture on the device: an array of pages that is filled with whatever gets drawn, as it is first needed.
/// When it is full it starts over, and it grows only when a single picture needs most of it.
class Atlas {
public:
    static constexpr int PageSide = 2112; // a texture of 2048 and its padding fit

    /// Where a paint lies: the page, and the map from its own texels to texture coordinates.
    struct Place {
        Vec2 origin;
        Vec2 perTexel;
        float page = 0;
        /// Whether its texels were painted over in place since the last frame, which the shapes alone do not show.
        bool isRepainted = false;
    };

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// One place for each run. When `mayDefer`, a paint that is here at another size may be shown at that size for
    /// a few frames, which spreads the work of a zoom.
    void PlaceAll(std::span<const DrawList::Run> runs, bool mayDefer, std::vector<Place>& places);
    /// Counts the times that it started over, after which no place holds what it held before.
    std::uint64_t Generation() const { return generation; }

private:
    struct Key {
        std::uint64_t source = 0;
        std::uint64_t colors = 0;
        std::uint64_t form = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Place place;
        Vec2i corner; // of its padding
        int level = 0;
        std::uint32_t version = 0;
    };

    struct Page;

    static Key KeyOf(const DrawList::Paint& paint);
    bool TryPlaceAll(std::span<const DrawList::Run> runs, bool mayDefer, std::vector<Place>& places);
    Entry* FindOtherSize(DrawList::Paint paint);
    Entry* Add(const DrawList::Paint& paint);
    bool Refresh(Entry& entry, const DrawList::Paint& paint);
    void StartOver(std::size_t pageCount);

    unsigned texture = 0;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<Key, Entry, KeyHash> entries;
    // The entries of the runs of the last list placed, in its order. They stay where they are until it starts over.
    struct Remembered {
        Key key;
        Entry* entry = nullptr;
    };
    std::vector<Remembered> remembered;
    std::size_t texelsUsed = 0;
    std::uint64_t generation = 0;
};

} // namespace gleanwick
