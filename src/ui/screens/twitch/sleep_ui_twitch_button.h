#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class TwitchPanel;

/// Opens the Twitch panel from the end-of-day screen. It shows only while the chat is connected, and opens the panel
/// by itself the first time that it does.
class SleepUITwitchButton : public BrinBehaviour {
public:
    void GameStart(BrinSaveGame& save) override;

    Handle<TwitchPanel> panel;

protected:
    void OnAttach() override;
    void OnEnable() override;

private:
    void FollowConnection();

    Handle<SceneObject> button;
    bool firstOpen = false;
};

} // namespace gleanwick
