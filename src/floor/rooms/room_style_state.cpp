/*
 * Counts the units owned of each colour of a paint and remembers which are newly unlocked. Reading
 * a colour without an entry gives 0 or false and adds nothing, while adding units or setting the
 * flag creates the entry.
 */
#include "floor/rooms/room_style_state.h"

#include "engine/io/members.h"

namespace gleanwick {

void RoomStyleStateEntry::Describe(Members& members) {
    members("new", isNewlyUnlocked, OmitDefault);
    members("val", amount, OmitDefault);
}

int RoomStyleState::GetAmountForColorIndex(int index) const {
    const RoomStyleStateEntry* entry = styles.Find(index);
    return entry ? entry->amount : 0;
}

void RoomStyleState::AddAmountForIndex(int index, int amount) {
    // Saturates, so a huge stock stays at the limit instead of overflowing.
    styles[index].amount = SaturatingAdd(styles[index].amount, amount);
}

void RoomStyleState::ReduceAmountForIndex(int index, int amount) {
    // The developers' god mode paints with what it does not own.
    if (auto* entry = styles.Find(index)) entry->amount = std::max(SaturatingSubtract(entry->amount, amount), 0);
}

bool RoomStyleState::IsColorIndexNewlyUnlocked(int index) const {
    const RoomStyleStateEntry* entry = styles.Find(index);
    return entry && entry->isNewlyUnlocked;
}

void RoomStyleState::SetColorIndexNewlyUnlocked(int index, bool state) {
    styles[index].isNewlyUnlocked = state;
}

void RoomStyleState::Describe(Members& members) {
    members("styles", styles);
}

} // namespace gleanwick
