/*
 * Reads the description of a piece of furniture, checks it and fills in what can be derived from
 * its picture. The picture supplies the layers and the slot grids, and those, together with the
 * painted height, give default customer points and hidden cells. The order matters: the derived
 * values are worked out only after the picture has been read. Finished templates are looked up by
 * name, and their price is scaled when it is asked for.
 */
#include "floor/furniture/furniture_template.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/base/strings.h"
#include "engine/io/members.h"
#include "floor/furniture/change_sprite_on_click.h"
#include "floor/furniture/furniture_category.h"
#include "floor/grid/grid_settings.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

namespace {

// Limits both the footprint in cells and the slots along one side of a grid. The messages in
// Describe spell out the number, so change them together.
constexpr int MaxSide = 20;
constexpr float SlotsPerCell = 2;
/// Customers look over anything lower, so they also browse it from behind.
constexpr float EyeLevel = 2.4f;

// The small addition keeps a rounding error from costing a slot: 1.4999 cells give 3.0098 and so 3
// slots. Even the narrowest surface gets one slot, and anything from 10 cells up gets 20.
int SlotsAlong(float cells) {
    return Clamp(FloorToInt(cells * SlotsPerCell + 0.01f), 1, MaxSide);
}

/// As many slots as fit on the surface, centred on it.
GridProperties GridOn(const SpriteSurface& surface, const Members& members) {
    GridProperties grid;
    grid.width = SlotsAlong(surface.size.x);
    grid.height = SlotsAlong(surface.size.y);
    // What the slots leave over is split evenly between both sides: a surface 1.7 cells long holds
    // 3 slots, or 1.5 cells, and starts 0.1 in. The margin is negative where a tiny surface was
    // given its one slot.
    const Vec2 margin = (surface.size - Vec2i{grid.width, grid.height}.ToVec2() / SlotsPerCell) / 2;
    grid.offset = GridSettings::Furniture().Cell2World(surface.corner.ToVec2() + margin, {0, surface.corner.z});

    // The words may come in any order, and a later word of the same kind replaces an earlier one.
    // A name shared by two of the enums would be taken by the first one tried.
    for (const std::string& word : surface.words) {
        if (const auto height = ParseEnum<ItemHeight>(word)) {
            grid.maxHeight = *height;
        } else if (const auto ground = ParseEnum<GroundType>(word)) {
            grid.audioGroundType = *ground;
        } else if (const auto placement = ParseEnum<ItemPlacementType>(word)) {
            grid.placementType = *placement;
        } else {
            members.Check(word == "flipped", "picture", "has slots with the unknown word " + word);
            grid.hangingIsFlipped = true;
        }
    }
    return grid;
}

/// Takes the layers and their slots from the piece's picture, leaving room in the draw order for the items.
void ReadPicture(FurnitureTemplate& piece, const Members& members) {
    const std::string picture = "furniture/" + piece.name;
    // A preview sprite given in the description takes precedence over the picture of that name.
    if (!piece.previewSprite) piece.previewSprite = Sprite::Find(picture);
    members.Check(bool(piece.previewSprite), "picture", picture + " does not exist");
    piece.canBeRotated = bool(Sprite::Find(picture + "/rotated"));

    // Runs on through all layers, so that the items on one layer are drawn before the next layer.
    // Layer 0 gets 0; if it has one grid of 2 by 2 slots, its items start at 1 and the next layer
    // gets 1 + 2 * 5 = 11.
    int order = 0;
    const auto addLayer = [&](const Sprite& original, const Sprite& rotated) {
        piece.layers.push_back({original, rotated, order++});
        for (const SpriteSurface& surface : original.Surfaces()) {
            GridProperties& grid = piece.grids.emplace_back(GridOn(surface, members));
            grid.baseSortingOrder = order;
            order += 2 * (grid.width * grid.height + 1);
        }
    };
    // Stops at the first missing number, so layers must be numbered from 0 without gaps.
    for (int i = 0; const Sprite layer = Sprite::Find(fmt::format("{}/{}", picture, i)); ++i) {
        addLayer(layer, Sprite::Find(fmt::format("{}/rotated/{}", picture, i)));
    }
    // A picture without numbered layers becomes a single layer.
    if (const Sprite whole = Sprite::Find(picture); whole && piece.layers.empty()) {
        addLayer(whole, Sprite::Find(picture + "/rotated"));
    }
}

// Measures from the back corner of the footprint to the highest painted point of the preview
// sprite, so that sprite must be set before this is called.
float HeightOf(const FurnitureTemplate& piece) {
    const float backCorner = GridSettings::Furniture().Cell2World(Vec2i{piece.width, piece.height}).y;
    return piece.previewSprite.PaintedBounds().max.y - backCorner;
}

/// The walk cells one step from the footprint's edges.
std::vector<Vec2i> PointsAround(const FurnitureTemplate& piece) {
    // Counts as a rail only with exactly one grid, and that one for hanging items.
    const bool isRail = piece.grids.size() == 1 && piece.grids.front().placementType == ItemPlacementType::Hanging;
    const bool fromBehind = isRail || HeightOf(piece) < EyeLevel;
    std::vector<Vec2i> points;
    // Runs up to and including the width, in line with the check in Describe, where 0 to width is
    // inside. A 2 by 1 piece gets (0, -1), (1, -1) and (2, -1) in front. The corners such as (-1,
    // -1) are left out.
    for (int x = 0; x <= piece.width; ++x) {
        points.push_back({x, -1});
        if (fromBehind) points.push_back({x, piece.height + 1});
    }
    for (int y = 0; y <= piece.height; ++y) {
        points.push_back({-1, y});
        if (fromBehind) points.push_back({piece.width + 1, y});
    }
    return points;
}

/// Each unit of height covers the floor one cell further back.
std::vector<Vec2i> CellsBehind(const FurnitureTemplate& piece) {
    std::vector<Vec2i> cells;
    // A quarter unit of height is ignored: 1.25 hides one step, 1.3 hides two, and 0.25 or less
    // hides nothing.
    for (int step = 1; step <= CeilToInt(HeightOf(piece) - 0.25f); ++step) {
        for (int x = 0; x < piece.width; ++x) {
            for (int y = 0; y < piece.height; ++y) {
                // Only the last column and row need shifting, as the other cells land on cells
                // already covered. For 2 by 2 the first step adds (2, 1), (1, 2) and (2, 2), while
                // (0, 0) would land on (1, 1), inside the footprint.
                if (x == piece.width - 1 || y == piece.height - 1) cells.push_back({x + step, y + step});
            }
        }
    }
    return cells;
}

} // namespace

int FurnitureProperties::IngamePrice() const {
    return RoundToInt(static_cast<float>(costsInFurnitureShop) * Game().shopManager->furnitureMultiplier);
}

// Ignores case and returns null for an unknown name, so callers must check the result.
FurnitureTemplate* FurnitureTemplate::Parse(std::string_view name) {
    for (FurnitureTemplate* candidate : Game().gameDataContainer->furnitures) {
        if (Strings::EqualsIgnoreCase(candidate->name, name)) return candidate;
    }
    return nullptr;
}

void FurnitureTemplate::Describe(Members& members) {
    members("furnitureType", furnitureType);
    members("behaviour", behaviour);
    members("cycle", cycle, OmitDefault);
    members("previewSprite", previewSprite);
    members("category", category, Required);
    members("width", width);
    members("height", height);
    members("showSizeInShop", showSizeInShop);
    members("canBeDeleted", canBeDeleted);
    members("costsInFurnitureShop", costsInFurnitureShop);
    members("isShownDuringTutorialStep", isShownDuringTutorialStep);
    members("tutorialStep", tutorialStep);
    members("customerPoints", customerPoints);
    members("hiddenCells", hiddenCells);
    members("mouseOffset", mouseOffset);
    members("OnPickupSfx", OnPickupSfx);
    members("OnDropSfx", OnDropSfx);
    members("OnSelectSfx", OnSelectSfx);
    // Writing ends here, since the checks and derived values are meant for data that has just been
    // read.
    if (!members.IsReading()) return;

    members.Check(width >= 1 && width <= MaxSide, "width", "must be 1 to 20");
    members.Check(height >= 1 && height <= MaxSide, "height", "must be 1 to 20");
    // Fails both ways: a cycle without the behaviour, and the behaviour without a cycle.
    members.Check(bool(cycle) == (behaviour == Behaviour::CyclingDecoration), "cycle",
                  "and the behaviour CyclingDecoration go together");
    members.Check(costsInFurnitureShop >= 0, "costsInFurnitureShop", "must not be negative");
    for (const Vec2i point : customerPoints) {
        const bool isOutside = point.x < 0 || point.y < 0 || point.x > width || point.y > height;
        members.Check(isOutside, "customerPoints", "must lie outside the footprint");
    }

    // Must come before the lines below, which depend on the grids and the preview sprite.
    ReadPicture(*this, members);
    members.Check(grids.empty() || furnitureType == FurnitureType::Furniture, "furnitureType",
                  "must be Furniture for a piece with slots, or customers would never buy from it");
    // Asks whether the member was given, not whether it is empty, so an explicitly empty list
    // stays empty and switches the default off.
    if (!members.Has("customerPoints") && !grids.empty()) customerPoints = PointsAround(*this);
    if (!members.Has("hiddenCells") && furnitureType != FurnitureType::Carpet) hiddenCells = CellsBehind(*this);
}

} // namespace gleanwick
