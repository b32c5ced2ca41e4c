#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"
#include "input/selection/clickable.h"

namespace gleanwick {

class CustomerAnimation;
class Members;

/// The player's own figure behind the counter. A click opens the character creator.
class StorePerson final : public BrinBehaviour, public IClickable {
public:
    void SceneAwake() override;
    void AfterGameStart(BrinSaveGame& save) override;

    /// Shows the look in the save game's header.
    void LoadLooks();

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

    void Describe(Members& members);

    Handle<CustomerAnimation> customerAnimation;

private:
    void OnAttach() override;

    Vec2 cell; ///< Need not be a whole cell.
    int sortingOrder = 0;
    Color32 storePersonID;
};

} // namespace gleanwick
