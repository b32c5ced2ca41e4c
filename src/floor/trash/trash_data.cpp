/*
 * Chooses trash kinds by name or at random and reads their fields. The random list is filled on
 * first use from the game data and emptied by QuitGame, so the next draw builds it anew.
 */
#include "floor/trash/trash_data.h"

#include "core/collections/weighted_list.h"
#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"

namespace gleanwick {

namespace {

RunLocal<WeightedList<TrashData*>> kinds;

} // namespace

TrashData* TrashData::Parse(std::string_view name) {
    return Game().gameDataContainer->TryParseTrashData(name);
}

TrashData* TrashData::GetRandom() {
    if (kinds->empty()) {
        for (TrashData* kind : Game().gameDataContainer->trashData) {
            // Kinds of probability 0 stay out of random draws but can still be placed by name.
            if (kind->probability > 0) kinds->Add(kind);
        }
    }
    return kinds->GetRandomWeighted();
}

void TrashData::QuitGame() {
    kinds->Clear();
}

void TrashData::Describe(Members& members) {
    members("trashSprite", trashSprite, Required);
    members("collisionSprite", collisionSprite);
    members("soundEffect", soundEffect);
    members("probability", probability);
    members.Check(probability >= 0 && probability <= 1, "probability", "must be 0 to 1");
    // Must follow the reading above, or a given collision sprite could not be told from a missing
    // one.
    if (!collisionSprite) collisionSprite = trashSprite;
}

} // namespace gleanwick
