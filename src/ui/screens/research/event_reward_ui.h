#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class ProgressionDataLevel;
class ProgressionItemPopup;

/// Shows what a calendar event unlocked, and pays the event's community points when it is closed.
class EventRewardUI : public Component {
public:
    /// The event has unlocked the level already.
    void Open(const ProgressionDataLevel& level);
    void Close();

private:
    void OnAttach() override;

    Handle<ProgressionItemPopup> progressionItemPopup;
    bool isOpen = false;
};

} // namespace gleanwick
