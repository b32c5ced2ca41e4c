/*
 * Loads and quits one busy shop again and again, to see whether each round leaves memory behind.
 * The shop is built, played and saved once. Warm-up rounds follow, and only after them are
 * readings kept, one at the menu after each quit.
 */
#include "core/lifecycle/scene_load_manager.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/graphics.h"
#include "platform/logs/brindlewood_logs.h"
#include "support/game_test.h"
#include "support/shop_stage.h"

#include <malloc.h>

// Null without the sanitizers.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace gleanwick {
namespace {

std::int64_t AllocatedBytes() {
    // An undefined weak symbol has a null address, so this asks whether a sanitizer runtime is
    // linked in.
    if (__sanitizer_get_current_allocated_bytes) return std::int64_t(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps singly; hblkhd adds them.
    return std::int64_t(heap.uordblks + heap.hblkhd);
}

class Memory : public GameTest {
protected:
    void QuitToMenu() {
        Game().QuitGame();
        player.WaitFor("MainMenu/Continue").WaitUntil([] { return !SceneLoadManager::isLoading; });
    }

    /// Answers what is still allocated afterwards.
    std::int64_t LoadAndQuit() {
        player.Click("MainMenu/Continue");
        WaitForShop().Wait(3);
        Graphics::DrawAndWait(Graphics::BuildFrame());
        QuitToMenu();
        ForgetLoggedLines();
        return AllocatedBytes();
    }
};

TEST_F(Memory, StaysFlatOverFiftyRoundsOfLoadAndQuit) {
    constexpr std::int64_t Tolerance = 200'000;
    StartShop().frameTime = 1.0f / 8;
    Stage::Enlarge(3, 30);
    Stage::StockUpTo(300);
    Game().shopManager->OpenShop();
    player.Wait(40);
    ASSERT_TRUE(Game().saveManager->Save());
    QuitToMenu();

    // First the caches and the log fill up.
    for (int round = 0; round < 3 || BrindlewoodLogs::GetLastLogs().size() < BrindlewoodLogs::LinesInMemory; ++round) {
        LoadAndQuit();
    }
    std::vector<std::int64_t> allocated;
    for (int round = 0; round < 50; ++round) {
        allocated.push_back(LoadAndQuit());
    }
    // With 49 rounds between the two readings, this allows about 4 kB a round.
    EXPECT_LT(allocated.back() - allocated.front(), Tolerance) << testing::PrintToString(allocated);
}

} // namespace
} // namespace gleanwick
