/*
 * Carries out what a played line unlocks, one unlock after the other. An event that has no
 * instance is passed over.
 */
#include "customers/stories/story_line.h"

#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"

namespace gleanwick {

void StoryLineUnlock::UnlockNow() const {
    if (type == UnlockType::Event && gameEvent->instance) gameEvent->instance->Unlock();
}

void StoryLine::StoryLinePlayed() const {
    for (const StoryLineUnlock& unlock : unlocks) {
        unlock.UnlockNow();
    }
}

} // namespace gleanwick
