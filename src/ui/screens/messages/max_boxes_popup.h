#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

/// Says that the shop has no room for another box. The box manager shows it.
class MaxBoxesPopup : public BrinBehaviour {
public:
    void BeforeGameStart(BrinSaveGame& save) override;

private:
    void OnAttach() override;
};

} // namespace gleanwick
