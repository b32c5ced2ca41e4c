#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

/// Asks whether the goods on a piece may be packed into a box, so that the piece can be put away.
/// The furniture manager shows and hides it.
class CantStoreFurniturePopup : public BrinBehaviour {
public:
    void BeforeGameStart(BrinSaveGame& save) override;

protected:
    void OnAttach() override;
};

} // namespace gleanwick
