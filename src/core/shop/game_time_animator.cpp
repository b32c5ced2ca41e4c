/*
 * Takes over an object's Animator and steps it by the shop's delta time while a game is running.
 */
#include "core/shop/game_time_animator.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void GameTimeAnimator::OnEnable() {
    animator = Object().Get<Animator>();
    // Update advances it by hand, and stepping itself as well would move it twice per frame.
    animator->updatesItself = false;
}

void GameTimeAnimator::Update() {
    if (GameManager::GameIsRunning && !(restsWithTheShop && ShopManager::HoldsStill())) {
        animator->Advance(ShopManager::GameDeltaTime());
    }
}

} // namespace gleanwick
