/*
 * Shows the chat button while Twitch is connected and keeps the panel in step, both at the start
 * of the game and whenever the screen is enabled.
 */
#include "ui/screens/twitch/sleep_ui_twitch_button.h"

#include "core/lifecycle/game_manager.h"
#include "platform/twitch/twitch_chat_connection.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/twitch/twitch_panel.h"

namespace gleanwick {

void SleepUITwitchButton::OnAttach() {
    Stack(IconButton("Twitch", "ui/chat", 96).Silent().As(button).OnClick(this, [this] {
        panel->ToggleTwitchPanel(false);
    })).BuildInto(Object());
}

void SleepUITwitchButton::GameStart(BrinSaveGame& /*save*/) {
    FollowConnection();
}

void SleepUITwitchButton::OnEnable() {
    if (GameManager::GameIsRunning) FollowConnection();
}

void SleepUITwitchButton::FollowConnection() {
    const bool isConnected = Game().twitchManager->chatConnection->Status() == TwitchStatus::Connected;
    button->SetActive(isConnected);

    // firstOpen turns true once the one automatic opening is used up. The exchange runs only when
    // connected, so a day without a connection does not spend it.
    const bool opens = isConnected && !std::exchange(firstOpen, true);
    // An open panel closes if the connection is gone; a closed one opens on the first connected
    // pass.
    if (panel->IsTwitchPanelOpen() ? !isConnected : opens) panel->ToggleTwitchPanel(/*silent=*/true);
}

} // namespace gleanwick
