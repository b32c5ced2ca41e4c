#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

/// Hides its object on event days, or shows it only then.
class EventSpriteEnabler : public BrinBehaviour {
public:
    void AfterGameStart(BrinSaveGame& save) override;

    bool disableInsteadOfEnable = true;

private:
    void Refresh();
};

} // namespace gleanwick
