/*
 * Compares what the player can see of an item with what the picking camera reports, pixel by pixel
 * and at three zooms. Each round takes one screenshot without the item and one with it in black,
 * and derives from the two how far each pixel is covered. The picked ID must then agree with that
 * cover.
 */
#include "engine/assets/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera/camera_movement.h"
#include "input/selection/id_camera.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"

namespace gleanwick {
namespace {

using Picking = FloorTest;

// Drawn in black, an item darkens each pixel by as much as it covers it.
TEST_F(Picking, FindsAnItemWhereItIsDrawnAtEveryZoom) {
    // Set before the shop starts, which opens with this size.
    windowSize = {1280, 720};
    StartShop();
    const ItemRenderer& teapot = Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}, true));
    SpriteRenderer& picture = *teapot.spriteRenderer;
    CameraMovement& camera = *Game().cameraMovement;
    camera.Focus(teapot.Object().Position(), true);
    player.MoveTo({900, 300}).Wait(0.5f);

    for (const float zoom : {camera.minCameraSize, camera.startZoom, camera.maxCameraSize}) {
        SCOPED_TRACE(zoom);
        camera.SetZoom(zoom);
        picture.SetVisible(false);
        const Bitmap without = Graphics::Screenshot();
        picture.SetVisible(true);
        picture.SetColor(Color::Black());
        const Bitmap with = Graphics::Screenshot();

        const Rect bounds = picture.WorldBounds();
        // Four pixels wider on each side, so that picks just outside the picture are caught too.
        const Rect area = Rect{Player::ToScreen(bounds.min), Player::ToScreen(bounds.max)}.Grown(4);
        int covered = 0;
        int wrong = 0;
        for (int x = FloorToInt(area.min.x); x < CeilToInt(area.max.x); ++x) {
            for (int y = FloorToInt(area.min.y); y < CeilToInt(area.max.y); ++y) {
                // Bitmap rows run from the top and screen y from the bottom: at a height of 720, y
                // = 0 is row 719.
                const int row = with.Height() - 1 - y;
                // A red value that falls from 200 to 50 means a cover of 0.75.
                const float cover = 1 - static_cast<float>(with.At(x, row).r) / without.At(x, row).r;
                const bool isPicked = Game().IdCamera->GetIDAt(Vec2i{x, y}.ToVec2()) == teapot.ColorID;
                covered += cover > 0.9f;
                // Cover between 0.1 and 0.9 is a soft edge, where either answer is accepted.
                wrong += isPicked ? cover < 0.1f : cover > 0.9f;
            }
        }
        // Without enough covered pixels, a teapot out of view would pass with no wrong ones.
        EXPECT_GT(covered, 50);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace gleanwick
