/*
 * Runs one routine per customer that rolls for a drop at intervals and asks TrashManager to place
 * it. Init starts the routine afresh and Stop ends it; the loop also ends once maxTrash pieces
 * have been dropped.
 */
#include "floor/trash/trash_spawner.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/trash/trash_manager.h"

namespace gleanwick {

namespace {

constexpr float RetrySeconds = 0.5f;
constexpr std::string_view TutorialHost = "Dovuvo";

bool Litters(CustomerState state) {
    using enum CustomerState;
    // Names the states that do not litter, so a newly added state litters unless it is listed
    // here.
    return state != Disabled && state != Scheduled && state != Spawning && state != HeroWaitToTalk &&
           state != EventParticipant;
}

} // namespace

void TrashSpawner::Init(CustomerRenderer& figure) {
    spawnedTrash = 0;
    customer = figure;
    // Ends an earlier loop, so that a second Init does not leave two running.
    Stop();
    StartRoutine(DropTrash());
}

void TrashSpawner::Stop() {
    StopAllRoutines();
}

Routine TrashSpawner::DropTrash() {
    while (spawnedTrash < maxTrash) {
        co_await WaitForGameSeconds(Random::Range(checkTime.x, checkTime.y));
        // At a chance of 0.2 about one roll in five goes on.
        if (Random::Value() >= trashChance) continue;
        if (customer->customer->Name == TutorialHost) co_return;

        if (Litters(customer->customer->state)) {
            co_await WaitWhile(&ShopManager::IsPaused);
            if (Game().trashManager->TrySpawnTrash(Object().Position())) {
                ++spawnedTrash;
                continue;
            }
        }
        // Reached when the state or the spot did not allow a drop. It does not count towards
        // maxTrash, and a full wait and a new roll follow.
        co_await WaitForGameSeconds(RetrySeconds);
    }
}

} // namespace gleanwick
