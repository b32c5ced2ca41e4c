/*
 * Shows the chat connection's status as a coloured lamp with a caption. Attaching builds one
 * animator trigger for each row of the look table; from then on a status picks its row, which
 * gives both the trigger and the caption's term. The status is read at each enabling and at the
 * start, and followed through the connection's event in between.
 */
#include "ui/screens/twitch/twitch_indicator.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/animator.h"
#include "localisation/terms/locale.h"
#include "platform/twitch/twitch_chat_connection.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

struct StatusLook {
    const char* trigger;
    const char* term;
    Color lamp;
    bool blinks = false;
};

/// In the order of TwitchStatus.
constexpr std::array<StatusLook, 5> Looks{{
    {"NotConnected", "Settings/TwitchNotConnected", Theme::Disabled},
    {"Connecting", "Settings/TwitchConnecting", Palette::Gold, true},
    {"Connected", "Settings/TwitchConnected", Palette::Sage},
    {"Failed", "Settings/TwitchConnectionFailed", Palette::Rose},
    {"Disconnect", "Settings/TwitchDisconnect", Palette::Coral, true},
}};

// The lamp goes to a paler tint and back within 0.8 seconds. A blinking look repeats this for as
// long as it lasts, the others pulse once when their status is set.
Clip LampClip(Handle<Plate> lamp, const StatusLook& look) {
    const Color pale = Palette::Lighter(look.lamp, 0.8f);
    Clip clip;
    clip.Tint([lamp](Color color) { lamp->color = color; }, {{0, look.lamp}, {0.4f, pale}, {0.8f, look.lamp}});
    return look.blinks ? clip.Loop() : clip;
}

} // namespace

void TwitchIndicator::OnAttach() {
    Handle<Plate> lamp;
    Row(Widget("Lamp").OnPlate(Theme::Disabled, {12, Theme::Outline, 0}).Size(24).As(lamp), Caption().As(locale))
        .Gap(10)
        .BuildInto(Object());
    animator = Object().Add<Animator>();
    for (const StatusLook& look : Looks) {
        animator->AddTrigger(look.trigger, LampClip(lamp, look));
    }
}

void TwitchIndicator::OnEnable() {
    // The indicator can be enabled where no game is running, so it has a look for that case too.
    if (GameManager::Exists() && Game().twitchManager) {
        ShowStatus(Game().twitchManager->chatConnection->Status());
    } else {
        locale->SetTerm("Settings/NotConnected");
        animator->SetTrigger("NotConnected");
    }
}

void TwitchIndicator::Start() {
    if (!GameManager::Exists() || !Game().twitchManager) return;
    TwitchChatConnection& connection = *Game().twitchManager->chatConnection;
    connection.onStatusChange.Add(this, &TwitchIndicator::ShowStatus);
    ShowStatus(connection.Status());
    if (hideWhenNotAuthenticated) Object().SetActive(connection.HadPreviousConnection());
}

void TwitchIndicator::ShowStatus(TwitchStatus status) {
    // The status is the index into the table, so a new status needs a row at the same position;
    // at() throws for one beyond the last row.
    const StatusLook& look = Looks.at(static_cast<std::size_t>(status));
    animator->SetTrigger(look.trigger);
    locale->SetTerm(look.term);
}

} // namespace gleanwick
