#pragma once

#include "engine/base/ordered_map.h"

namespace gleanwick {

class Members;

struct RoomStyleStateEntry {
    bool isNewlyUnlocked = false;
    int amount = 0;

    void Describe(Members& members);
};

/// What the player owns of one paint, by colour index; -1 is the plain style.
struct RoomStyleState {
    OrderedMap<int, RoomStyleStateEntry> styles;

    int GetAmountForColorIndex(int index) const;
    void AddAmountForIndex(int index, int amount);
    /// Does nothing for a colour that was never owned.
    void ReduceAmountForIndex(int index, int amount);
    bool IsColorIndexNewlyUnlocked(int index) const;
    void SetColorIndexNewlyUnlocked(int index, bool state);

    void Describe(Members& members);
};

} // namespace gleanwick
