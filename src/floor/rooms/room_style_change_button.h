#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "floor/furniture/furniture_enums.h"
#include "input/selection/clickable.h"

#include <vector>

namespace gleanwick {

class RoomStyleChanger;

/// Segments that are painted together, for one unit of paint. A click on any of them reaches it.
class RoomStyleChangeButton : public BrinBehaviour, public IClickable {
public:
    explicit RoomStyleChangeButton(CategoryType type) : categoryType(type) {}

    void BeforeGameStart(BrinSaveGame& save) override;

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

    std::vector<Handle<RoomStyleChanger>> roomStyleChangers;

protected:
    void OnDestroy() override;

private:
    bool TakesCarriedPaint() const;
    void CheckState();

    CategoryType categoryType;
    Color32 id;
};

} // namespace gleanwick
