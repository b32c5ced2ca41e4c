/*
 * Packs the paints of a picture's runs into the layers of one array texture and tells for each run
 * where its texels lie. PlaceAll looks each paint up by its key, adds new ones and uploads
 * repainted textures again; when no page has room it starts over with empty pages, more of them if
 * needed. `remembered` points into `entries` by the index of the run, so both have to be cleared
 * together. The uploads go to the bound array texture, so unless it is made anew, the atlas's
 * texture must be bound when PlaceAll is called.
 */
#include "engine/render/atlas.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"
#include "engine/render/texel_block.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include <bit>

namespace gleanwick {

namespace {

using Paint = DrawList::Paint;

constexpr std::size_t UsualPageCount = 3;
constexpr std::size_t MaxPageCount = 16;
constexpr std::size_t PageTexels = std::size_t{Atlas::PageSide} * Atlas::PageSide;
constexpr std::size_t TexelsPerFrame = 150'000;

// The paint at its level, or smaller still where that would not fit on a page. `level` tells which.
TexelBlock Prepare(const Paint& paint, int& level) {
    // Every block gets a border of one texel on each side, hence the 2 below: a side of PageSide -
    // 1 is still halved once more.
    TexelBlock block = TexelBlock::From(paint);
    for (level = 0; level < paint.level || std::max(block.size.x, block.size.y) + 2 > Atlas::PageSide; ++level) {
        block = block.Halved();
    }
    if (paint.kind != Paint::Kind::Pattern) return block.Padded(false, false);
    // A pattern with a clear margin does not meet itself on that side.
    const Vec2 margin = paint.picture->pageSize - paint.picture->painted.Size();
    return block.Padded(margin.x <= 0, margin.y <= 0);
}

void Upload(const TexelBlock& block, Vec2i corner, float page) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, static_cast<GLint>(page), block.size.x, block.size.y, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, block.texels.data());
}

} // namespace

struct Atlas::Page {
    stbrp_context packer{};
    std::array<stbrp_node, PageSide> nodes{};

    Page() { stbrp_init_target(&packer, PageSide, PageSide, nodes.data(), PageSide); }
};

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return (key.source * 0x9e3779b97f4a7c15 >> 16) ^ key.colors ^ std::rotl(key.form * 0xff51afd7ed558ccd, 24);
}

Atlas::Atlas() = default;

Atlas::~Atlas() {
    glDeleteTextures(1, &texture);
}

void Atlas::PlaceAll(std::span<const DrawList::Run> runs, bool mayDefer, std::vector<Place>& places) {
    // A software driver takes long to clear its pages, so a window's first picture waits for only one of them.
    if (pages.size() < UsualPageCount) StartOver(pages.empty() && mayDefer ? 1 : UsualPageCount);
    if (TryPlaceAll(runs, mayDefer, places)) return;
    // Some room must stay free, or the next few new sprites would make it start over again.
    for (std::size_t count = std::max(pages.size(), UsualPageCount);;
         count = std::min(count + count / 2, MaxPageCount)) {
        // From three pages the rounds take 3, 4, 6, 9, 13 and 16. The first keeps the count and
        // gains room only by dropping paints that this picture does not use.
        StartOver(count);
        const bool isRoomy = TryPlaceAll(runs, false, places) && texelsUsed < count * PageTexels * 2 / 3;
        // With the most pages the outcome is taken as it is, and `places` may then be short.
        if (isRoomy || count == MaxPageCount) return;
    }
}

Atlas::Key Atlas::KeyOf(const Paint& paint) {
    const auto bits = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
    // The version is not part of the key, so a repainted texture keeps its place and Refresh
    // renews its texels. Each value has to stay within its bits, 8 for the level, or two paints
    // could share a key; level 2 adds 512 to the form.
    return {paint.texture ? paint.texture->id : reinterpret_cast<std::uintptr_t>(paint.picture),
            paint.colorSwap ? paint.colorSwap->hash : 0,
            bits(paint.kind, 0) | bits(paint.level, 8) | bits(paint.saturation, 16) | bits(paint.whiteness, 24) |
                bits(paint.radius, 32) | bits(paint.thickness, 48)};
}

// Stops at the first paint that finds no room; `places` is then shorter than `runs`.
bool Atlas::TryPlaceAll(std::span<const DrawList::Run> runs, bool mayDefer, std::vector<Place>& places) {
    const std::size_t budgetEnd = texelsUsed + TexelsPerFrame;
    places.clear();
    // Mostly the runs are those of the last picture, in the same order, which spares looking each one up.
    remembered.resize(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DrawList::Run& run = runs[i];
        const Key key = KeyOf(run.paint);
        Entry* entry = remembered[i].entry && remembered[i].key == key ? remembered[i].entry : nullptr;
        if (!entry) {
            const auto found = entries.find(key);
            entry = found == entries.end() ? nullptr : &found->second;
        }
        // One shown at another size for now is looked for again next time.
        remembered[i] = {key, entry};
        // The budget is soft: the paint that crosses it is still added, and so is a later one that
        // has no neighbouring size to stand in, because each run needs a place.
        if (!entry && mayDefer && texelsUsed > budgetEnd && run.paint.picture) entry = FindOtherSize(run.paint);
        if (!entry) remembered[i].entry = entry = Add(run.paint);
        if (!entry) return false;
        // Refresh brings the entry's version up to date, so of several runs with the same key only
        // the first is marked as repainted.
        const bool isRepainted =
            run.paint.texture && entry->version != run.paint.texture->version && Refresh(*entry, run.paint);
        places.push_back(entry->place);
        places.back().isRepainted = isRepainted;
    }
    return true;
}

Atlas::Entry* Atlas::FindOtherSize(Paint paint) {
    const int wanted = paint.level;
    for (const int level : {wanted - 1, wanted + 1}) {
        paint.level = static_cast<std::uint8_t>(level);
        if (const auto found = entries.find(KeyOf(paint)); found != entries.end()) return &found->second;
    }
    return nullptr;
}

Atlas::Entry* Atlas::Add(const Paint& paint) {
    Entry entry{.version = paint.texture ? paint.texture->version : 0};
    const TexelBlock block = Prepare(paint, entry.level);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        stbrp_rect rect{.w = block.size.x, .h = block.size.y};
        if (!stbrp_pack_rects(&pages[page]->packer, &rect, 1)) continue;

        entry.corner = {rect.x, rect.y};
        // What one full-size texel covers on the page: at level 1 two of them share a page texel,
        // so the step is half of 1 / PageSide.
        const float step = 1.0f / static_cast<float>(PageSide << entry.level);
        entry.place = {(entry.corner.ToVec2() + Vec2{1, 1}) / PageSide, {step, step}, static_cast<float>(page)};
        // A picture 5 wide whose halved block is 3 wide needs 3/5 of a page texel for each of its
        // own, where `step` would give 1/2.
        if (paint.kind == Paint::Kind::Pattern) {
            // Halving rounds up, and a pattern has to end exactly where the next begins.
            entry.place.perTexel = (block.size.ToVec2() - Vec2{2, 2}) / paint.picture->size.ToVec2() / PageSide;
        } else if (paint.kind == Paint::Kind::Solid) {
            // With `perTexel` zero the same point is read everywhere; at level 0 the half step
            // puts it at the texel's centre, where filtering mixes in no neighbour.
            entry.place.origin += Vec2{step, step} / 2;
            entry.place.perTexel = {};
        }
        Upload(block, entry.corner, entry.place.page);
        texelsUsed += block.texels.size();
        // The key holds the level asked for, even where Prepare had to go smaller, so the next
        // look-up finds this entry.
        return &entries.emplace(KeyOf(paint), entry).first->second;
    }
    return nullptr;
}

bool Atlas::Refresh(Entry& entry, const Paint& paint) {
    const Texture& source = *paint.texture;
    const auto isNew = [&entry](std::uint32_t version) { return version > entry.version; };
    const auto& rows = source.rowVersions;
    // With rows 2 and 4 of 6 newer, `first` is 2 and `end` is 5, so row 3 is uploaded too. With
    // none newer they are 6 and 0.
    const auto first = static_cast<int>(std::ranges::find_if(rows, isNew) - rows.begin());
    const auto end = static_cast<int>(rows.rend() - std::find_if(rows.rbegin(), rows.rend(), isNew));
    entry.version = source.version;
    if (first >= end) return false;

    if (entry.level == 0 && paint == Paint{.kind = Paint::Kind::Texture, .texture = &source}) {
        Upload(TexelBlock::FromRows(source, first, end), entry.corner + Vec2i{1, 1 + first}, entry.place.page);
    } else {
        // Goes over the old rectangle, so the texture must have kept its size.
        Upload(Prepare(paint, entry.level), entry.corner, entry.place.page);
    }
    return true;
}

void Atlas::StartOver(std::size_t pageCount) {
    if (pageCount != pages.size()) {
        // Storage made by glTexStorage3D cannot change its number of layers, so another count
        // needs a new texture.
        glDeleteTextures(1, &texture);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, PageSide, PageSide, static_cast<GLsizei>(pageCount));
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    pages.resize(pageCount);
    for (auto& page : pages)
        page = std::make_unique<Page>();
    entries.clear();
    remembered.clear();
    texelsUsed = 0;
    ++generation;
}

} // namespace gleanwick
