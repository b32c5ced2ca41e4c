/*
 * Stocks a shop with furniture and goods, photographs it at several camera distances and screen
 * sizes, then sets an upper bound on the figure that drawing one frame returns. Two fixed tables
 * of placements feed Furnish, which spawns each piece through the game's own furniture manager and
 * has Fill stock its grids. The second table is used only once every room is unlocked. Positions
 * are fixed, while the goods are picked at random.
 */
#include "core/shop/shop_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/furniture/serialized_furniture.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_manager.h"
#include "items/catalogue/item.h"
#include "support/game_test.h"

namespace gleanwick {
namespace {

struct Placement {
    std::string_view type;
    Vec2i cell;
    bool isFlipped = false;
};

constexpr Placement FirstRoom[] = {
    {"RoseCarpet", {13, 14}},       {"RoundRug", {19, 11}},        {"Runner", {14, 19}},
    {"KitchenDresser", {19, 24}},   {"LemonTree", {22, 24}},       {"GrandfatherClock", {22, 23}, true},
    {"WhiteShelf", {22, 15}, true}, {"Sideboard", {22, 19}, true}, {"CafeTable", {14, 15}},
    {"ClothesRack", {8, 16}, true}, {"Monstera", {8, 24}},         {"StepDisplay", {18, 17}},
    {"Armchair", {21, 11}, true},   {"FloorLamp", {22, 13}},       {"CatBasket", {19, 11}},
    {"FlowerCart", {15, 10}},       {"FruitCrate", {14, 10}},      {"Chalkboard", {8, 21}, true},
    {"PottedFern", {22, 10}},       {"SideTable", {11, 17}},       {"StandingMirror", {8, 19}, true}};

constexpr Placement OtherRooms[] = {
    {"GrandBookcase", {1, 36}}, {"UprightPiano", {7, 29}, true}, {"Sofa", {1, 30}},
    {"Gramophone", {7, 33}},    {"GlassCabinet", {7, 26}, true}, {"OpenWardrobe", {0, 21}},
    {"BrassRail", {1, 14}},     {"ShortRail", {5, 17}, true},    {"BanquetTable", {26, 3}},
    {"Aquarium", {33, 9}},      {"LowShelf", {25, 9}},           {"LadderShelf", {31, 9}},
    {"LongTable", {10, 4}},     {"BargainBin", {19, 2}},         {"ChestOfDrawers", {19, 7}},
    {"TrashCan", {6, 6}}};

/// The real shop full of furniture and goods, for seeing that slots and pictures agree.
class ShotsDiorama : public GameTest {
protected:
    static void Fill(FurniturePlacementGrid& grid) {
        // Filters its own list, so the catalogue stays as it was. The goods left are allowed, low
        // enough, buyable and one cell in size, which is what lets neighbouring slots be filled
        // without a test for overlap.
        std::vector<Item*> fitting = Item::GetAllItems();
        std::erase_if(fitting, [&](const Item* item) {
            return !grid.IsItemAllowed(*item) || item->itemHeight > grid.maxHeight || item->width * item->height > 1 ||
                   !item->canBeBought;
        });
        SerializedFurnitureGrid record;
        for (int x = 0; x < grid.width; ++x) {
            for (int y = 0; y < grid.height; ++y) {
                // Grids deeper than one row are stocked on even columns and rows only: 4 by 4 gets
                // (0,0), (0,2), (2,0) and (2,2), 4 of its 16 slots. A single row of 4 has every
                // slot filled.
                if (grid.height > 1 && (x % 2 == 1 || y % 2 == 1)) continue;
                const Vec2i slot{x, y};
                // The world position is worked out from the grid's own object, so the furniture
                // must already stand in its place when this runs.
                const Vec2 position = GridSettings::Items().Cell2World(slot, grid.Object());
                record.items.push_back({.item = Random::Pick(fitting), .cell = slot, .pos = position});
            }
        }
        grid.GameStart(record);
    }

    static void Furnish(std::span<const Placement> placements) {
        for (const Placement& placement : placements) {
            auto record = SerializedFurniture::Create(FurnitureID::GetFromID(placement.type), placement.cell);
            record.flip = placement.isFlipped;
            for (const auto& grid : Game().furnitureManager->SpawnSerializedFurniture(record)->grids)
                Fill(*grid);
        }
        Game().furnitureManager->Sort();
    }

    void Shoot(const std::string& name, Vec2 centre, float size) {
        Camera::Main()->Object().SetPosition(centre);
        Camera::Main()->orthographicSize = size;
        player.Screenshot(name);
    }
};

TEST_F(ShotsDiorama, AFurnishedShop) {
    StartShop();
    Game().shopManager->SetGameSpeed(1);
    player.Wait(1);
    Shoot("diorama_new", {-2, 19.3f}, 11.8f);

    Furnish(FirstRoom);
    Game().furnitureManager->instancedFurniture.back()->ShowOutline(true);
    // 1920 by 1080 comes last because the resolution stays set: the close and whole shots below
    // are taken at it. Pictures are named by height, such as diorama_furnished_720.
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{3840, 2160}, Vec2i{1920, 1080}}) {
        Screen::SetResolution(size.x, size.y, Screen::Mode());
        player.Wait(1).Screenshot(fmt::format("diorama_furnished_{}", size.y));
    }
    Shoot("diorama_close", {3, 23}, 5.5f);

    for (const Handle<Room>& room : Game().roomManager->rooms) {
        if (!room->unlocked) room->Unlock();
    }
    Furnish(OtherRooms);
    player.Wait(2);
    Shoot("diorama_whole", {0, 14}, 21);
    // Measured with the camera still drawn back over the whole shop, after both tables' 37 pieces
    // have been spawned. A figure of exactly 30 still passes.
    EXPECT_LE(Graphics::DrawAndWait(Graphics::BuildFrame()), 30);
}

} // namespace
} // namespace gleanwick
