/*
 * Ends waits by the game clock: one counts down each frame's game time, the other asks for a frame
 * only above speed 0.
 */
#include "core/shop/wait_for_game_seconds.h"

#include "core/shop/shop_manager.h"

namespace gleanwick {

bool WaitForGameSeconds::IsOver() {
    waitUntilTime -= ShopManager::GameDeltaTime();
    return !(waitUntilTime > 0);
}

std::optional<double> NextGameFrame::OverIn() const {
    return ShopManager::GameSpeed() > 0 ? std::optional<double>(0) : std::nullopt;
}

} // namespace gleanwick
