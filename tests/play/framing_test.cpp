/*
 * Checks that what a player has to reach when the shop opens, the room buttons and the delivered
 * boxes, lies inside the window and clear of the HUD. ShopView turns scene objects into named
 * screen rectangles, and Hidden probes points of such a rectangle against the window's edges and
 * the canvas hit test. The resulting list of faults is compared with an empty one, so a failure
 * names the points that cannot be clicked. Framing runs its tests at two window sizes, set before
 * StartShop is called.
 */
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_manager.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "support/game_test.h"
#include "support/goods.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

/// What the player sees of the shop when it opens.
class ShopView : public GameTest {
protected:
    // Both corners are projected and then sorted on each axis, so that min stays below max even
    // where the screen's axis runs against the world's.
    static Rect OnScreen(const Rect& world) {
        const Vec2 a = Player::ToScreen(world.min);
        const Vec2 b = Player::ToScreen(world.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // Joins the bounds of the sprites below the object and skips empty ones. The optional keeps a
    // default Rect out of the union, which would otherwise stretch the result to wherever that
    // Rect lies. An object that draws nothing gives an empty Rect.
    static Rect WorldBoundsOf(const SceneObject& object) {
        std::optional<Rect> bounds;
        for (const SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) {
            const Rect own = sprite->WorldBounds();
            if (!own.IsEmpty()) bounds = bounds ? bounds->Union(own) : own;
        }
        return bounds.value_or(Rect{});
    }

    /// The screen rectangles of the room buttons on offer.
    static std::vector<std::pair<std::string, Rect>> RoomButtons() {
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const Handle<Room>& room : Game().roomManager->rooms) {
            for (const Handle<RoomConnection>& connection : room->roomConnections) {
                if (connection && connection->IsShown())
                    buttons.emplace_back(connection->Object().Path(), OnScreen(WorldBoundsOf(connection->Object())));
            }
        }
        return buttons;
    }

    static std::vector<std::pair<std::string, Rect>> Boxes() {
        std::vector<std::pair<std::string, Rect>> boxes;
        for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
            if (piece && piece->furnitureType == FurnitureType::ItemBox)
                boxes.emplace_back(piece->Object().name, OnScreen(WorldBoundsOf(piece->Object())));
        }
        return boxes;
    }

    /// Where on `rect` the player cannot click it: off the window, or under a part of the HUD.
    static std::vector<std::string> Hidden(const std::string& name, const Rect& rect) {
        std::vector<std::string> faults;
        const Vec2 screen = Screen::Size().ToVec2();
        // Six steps give seven points a side, so 49 probes for a rectangle.
        constexpr int Steps = 6;
        for (int i = 0; i <= Steps; ++i) {
            for (int j = 0; j <= Steps; ++j) {
                const Vec2 share{static_cast<float>(i) / Steps, static_cast<float>(j) / Steps};
                // The probes stay one pixel inside the edges: on a rectangle from 0 to 100 they
                // run from 1 to 99. Without that inset the far edge, which may already belong to a
                // neighbour, would count as hidden.
                const Vec2 point = rect.min + (rect.Size() - Vec2{2, 2}) * share + Vec2{1, 1};
                std::string fault;
                // The window test comes first, so the canvas is asked only about points on the
                // screen. An element counts as cover only if its root is a Canvas.
                if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
                    fault = "off the window";
                } else if (const Element* hud = CanvasEvents::HitTest(point);
                           hud && dynamic_cast<const Canvas*>(hud->Root())) {
                    fault = "under " + hud->Object().Path();
                }
                if (!fault.empty())
                    faults.push_back(fmt::format("{} at ({:.0f}, {:.0f}) is {}", name, point.x, point.y, fault));
            }
        }
        return faults;
    }

    static std::vector<std::string> HiddenOf(const std::vector<std::pair<std::string, Rect>>& things) {
        std::vector<std::string> faults;
        for (const auto& [name, rect] : things) {
            std::vector<std::string> more = Hidden(name, rect);
            faults.insert(faults.end(), more.begin(), more.end());
        }
        return faults;
    }

    /// Where a delivered box may land.
    static std::vector<std::pair<std::string, Rect>> BoxCorner() {
        GridManager& grid = *Game().gridManager;
        const RoomBounds& bounds = grid.GetBounds();
        std::vector<std::pair<std::string, Rect>> cells;
        for (int x = bounds.startX; x < bounds.startX + bounds.sizeX; ++x) {
            for (int y = bounds.startY; y < bounds.startY + bounds.sizeY; ++y) {
                const RoomCellData& cell = grid.GetCell(x, y);
                // Skips the walkable cells even where boxes are allowed, so what is left are the
                // places that take a box and are not walked on.
                if (!cell.canPlaceBoxes || cell.isWalkable) continue;
                const Vec2 centre = FurnitureManager::Cell2World({x, y});
                cells.emplace_back(fmt::format("box place {},{}", x, y), OnScreen(Rect::Around(centre, {0.5f, 0.3f})));
            }
        }
        return cells;
    }

    // Unlocks the first locked room that has a shown connection. FAIL leaves this helper but not
    // the test that called it, which goes on with the room still locked.
    static void UnlockARoom() {
        for (const Handle<Room>& room : Game().roomManager->rooms) {
            if (!room->unlocked && std::ranges::any_of(room->roomConnections, &RoomConnection::IsShown)) {
                Game().progressionManager->UnlockNextRoom(*room);
                return;
            }
        }
        FAIL() << "no room is on offer";
    }
};

/// At both window sizes.
class Framing : public ShopView, public testing::WithParamInterface<Vec2i> {
protected:
    void SetUp() override { windowSize = GetParam(); }
};

// With the prefix left empty, a run is named by its suite, its test and the size, such as
// 1280x720.
INSTANTIATE_TEST_SUITE_P(, Framing, testing::Values(Vec2i{1280, 720}, Vec2i{1920, 1080}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

// The scene's camera shows them all, at both window sizes.
TEST_P(Framing, ANewShopOpensWithItsRoomButtonsAndItsBoxCornerClearOfTheHud) {
    StartShop().Step(3);
    // The two lists must hold something, because HiddenOf returns no faults for an empty list and
    // the checks below would then pass without testing anything.
    ASSERT_FALSE(RoomButtons().empty());
    ASSERT_FALSE(BoxCorner().empty());
    EXPECT_EQ(Game().cameraMovement->Object().Position(), Game().cameraMovement->startPosition);
    EXPECT_THAT(HiddenOf(RoomButtons()), testing::IsEmpty());
    EXPECT_THAT(HiddenOf(BoxCorner()), testing::IsEmpty());
}

// A conversation or the player may leave the camera anywhere, and the shop opens there again: a room button that the
// window's edge cuts is a pan away, and so is a box bought before.
TEST_P(Framing, ALoadedShopOpensOnItsSavedCamera) {
    StartShop();
    UnlockARoom();
    auto& boxes = Game().boxManager->itemBoxes;
    boxes.push_back(Game().boxManager->MakeCheatBox(&Goods::Named("teapot")));
    // Costs nothing, so that the purchase does not depend on what the till holds.
    boxes.back()->price = 0;
    ASSERT_TRUE(Game().boxManager->BuyBox(boxes.back(), true));
    // Two quite different views are saved in turn, the second from the shop that the first round
    // loaded. Game() is asked again after the reload instead of keeping the camera from before it.
    for (const auto& [position, zoom] : {std::pair{Vec2{11.5f, 23.6f}, 17.2f}, {Vec2{-2, 19.3f}, 11.8f}}) {
        SCOPED_TRACE(zoom);
        Game().cameraMovement->Object().SetPosition(position);
        Game().cameraMovement->SetZoom(zoom);
        SaveAndReload().Step(3);
        const CameraMovement& camera = *Game().cameraMovement;
        // Compared with the clamped position and zoom and not with the raw ones, so the test holds
        // even if a saved view lies beyond what the camera allows.
        EXPECT_LT(Distance(camera.Object().Position(), camera.Clamped(position)), 0.01f);
        EXPECT_FLOAT_EQ(camera.Zoom(), Clamp(zoom, camera.minCameraSize, camera.maxCameraSize));
        // The box survives the reload and is not doubled by it.
        EXPECT_EQ(Boxes().size(), 1U);
    }
}

TEST_P(Framing, BoxesTakenOnThePhoneLandClearOfTheHud) {
    StartShop();
    auto& boxes = Game().boxManager->itemBoxes;
    // Clears the day's offers, so the phone lists just the three free boxes made below.
    boxes.clear();
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(Game().boxManager->MakeCheatBox(&Goods::Named("teapot")));
        boxes.back()->price = 0;
    }
    // The view a player left: the box corner down at the Storage tab.
    CameraMovement& camera = *Game().cameraMovement;
    camera.Object().SetPosition(Vec2{2, 21.5f});
    camera.SetZoom(9);
    player.Step(2);
    player.Click("HUD/Phone").Click("Offer1").Click("Details/Buy");
    // Offer1 is clicked for the second and third box too, so the test counts on that entry being
    // there to buy again after a purchase.
    player.Click("Offer1").Click("Details/Buy").Click("Offer1").Click("Details/Buy");
    player.Press("Escape").Wait(1);
    ASSERT_EQ(Boxes().size(), 3U);
    EXPECT_THAT(HiddenOf(Boxes()), testing::IsEmpty());
}

using ShotsOfTheFirstView = ShopView;

// The fixture is an alias of ShopView, which gives the pictures a suite name of their own. Nothing
// is asserted here: the test moves the camera, reloads and takes the shots.
TEST_F(ShotsOfTheFirstView, ALoadedShopWhoseCameraAConversationMovedAway) {
    StartShop();
    UnlockARoom();
    Game().cameraMovement->Object().SetPosition(Vec2{11.5f, 23.6f});
    Game().cameraMovement->SetZoom(17.2f);
    SaveAndReload().Step(3);
    ShootAll("first_view_loaded");
}

} // namespace
} // namespace gleanwick
