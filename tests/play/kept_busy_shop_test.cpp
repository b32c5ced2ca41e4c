#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/render/display.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/system_window.h"
#include "support/game_test.h"
#include "support/pictures.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

class LongKeptBusyShop : public GameTest {};

// A crowded shop drawn a few boxes at a time, with customers walking and buying among hundreds of wares, shows after
// every second of it what a whole redraw makes.
TEST_F(LongKeptBusyShop, ShowsWhatAWholeRedrawMakesWhileCustomersWalkAndBuy) {
    StartShop();
    Stage::Enlarge(4, 80);
    Stage::StockUpTo(800);
    Stage::ViewWholeShop();
    Stage::OpenToCrowd(20);
    ShopManager& shop = *Game().shopManager;
    int worst = 0;
    int pictures = 0;
    int customers = 0;
    const Graphics::Counts before = Graphics::Counted();
    for (int second = 0; second < 40; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            shop.SetGameSpeed(4);
            if (CustomerRenderer* buyer = Stage::CustomerIn(CustomerState::Buying)) buyer->Click({});
            player.Step();
            pictures += Graphics::ShowFrame().isNew ? 1 : 0;
        }
        customers += Stage::CustomersOnFloor();
        Graphics::AnswerInput();
        Graphics::ShowFrame();
        const Bitmap kept = Graphics::ShownPicture();
        // Made on the first picture, where there is no window.
        Display& display = Display::Instance();
        ASSERT_TRUE(display.window || display.offscreen);
        (display.window ? display.window : display.offscreen)->Device().ForgetKept();
        Graphics::ShowFrame();
        const Bitmap whole = Graphics::ShownPicture();
        ASSERT_EQ(kept.Width(), whole.Width());
        const int difference = WorstColourDifference(kept, whole);
        worst = std::max(worst, difference);
        EXPECT_LE(difference, 2) << "after " << second + 1 << " seconds";
        if (second % 10 == 9) Stage::StockUpTo(800);
    }
    const Graphics::Counts after = Graphics::Counted();
    // Drawn in boxes, mostly, and not whole each time.
    EXPECT_GT(pictures, 400);
    EXPECT_LT(after.pixelsDrawn - before.pixelsDrawn, (after.pictures - before.pictures) * 1920 * 1080 / 4);
    // A crowd, not a customer or two.
    EXPECT_GE(customers / 40, 10);
}

} // namespace
} // namespace gleanwick
