/*
 * Lets the player link a Twitch account, edit its fields by hand, and connect or disconnect the
 * chat. Edits go straight into the saved settings, and the fields are refilled from there without
 * notice, so that a refill does not count as an edit. The browser login may outlast the page: its
 * result arrives in a static callback, which looks up the popup and the section shown at that
 * moment. The buttons follow both the login and the connection's status.
 */
#include "ui/screens/twitch/twitch_settings_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "engine/assets/texture.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/net/web_request.h"
#include "input/navigation/navigation_group_manager.h"
#include "localisation/terms/locale.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "platform/twitch/twitch_authenticator.h"
#include "platform/twitch/twitch_chat_connection.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/settings/settings_rows.h"
#include "ui/screens/twitch/twitch_auth_popup.h"
#include "ui/screens/twitch/twitch_indicator.h"

namespace gleanwick {
namespace {

constexpr float PictureSize = 88;
constexpr float FieldWidth = 380;

/// The page may be left, and built anew, while the browser login runs.
RunLocal<Handle<TwitchSettingsUI>> shownSection;

TwitchManager& Twitch() {
    return *Game().twitchManager;
}

TwitchData& Account() {
    return GameSettings::Instance().twitchSettings.data;
}

} // namespace

void TwitchSettingsUI::OnAttach() {
    Well(Column(Creator(), Buttons(), Switch("HideAccount", "Settings/TwitchHideAccount").As(toggle), AccountFields()))
        .Padding(20)
        .BuildInto(Object());

    toggle->onValueChanged.Add(this, [this](bool hides) { hiddenDataContainer->SetActive(!hides); });
    // The listener keeps its own copy of assign, since it outlives this method. Every edit is
    // saved at once, with no button to confirm it.
    const auto store = [this](TextField& field, auto assign) {
        field.onValueChanged.Add(this, [assign](const std::string& text) {
            assign(text);
            GameSettings::Instance().SettingsChanged();
        });
    };
    store(*username, [](const std::string& text) { Account().UserName = text; });
    store(*channelname, [](const std::string& text) { Account().ChannelName = text; });
    store(*authtoken, TwitchData::SetAuthToken);
    authtoken->isMasked = true;
}

Widget TwitchSettingsUI::Creator() {
    return Row(Icon("ui/chat", PictureSize).With(Icon().Named("Picture").Fill().As(creatorImage)),
               Column(Heading().Named("DisplayName").MaxLines(1).As(creatorDisplayName),
                      Widget("Status").Add<TwitchIndicator>())
                   .Gap(2)
                   .Grow());
}

Widget TwitchSettingsUI::Buttons() {
    Widget guide = Button("Guide", "Settings/TwitchGuide").OnClick(this, OpenGuide);
    // The guide's address comes from the authenticator's service, so without one the button would
    // have nothing to open.
    if (!TwitchAuthenticator::HasService()) guide.Hidden();

    return Row(Button("Authenticate", "Settings/TwitchAuthenticate")
                   .Tint(Palette::Lilac)
                   .As(authenticateButton)
                   .OnClick(this, &TwitchSettingsUI::ClickAuthenticate),
               Button("Connect", "Settings/TwitchConnect")
                   .As(connectbutton)
                   .As(connectLabel)
                   .OnClick(this, &TwitchSettingsUI::ClickConnect),
               std::move(guide))
        .AlignX(Align::Stretch);
}

Widget TwitchSettingsUI::AccountFields() {
    return Column(SettingsRow("Settings/TwitchUserName", InputField("UserName").Width(FieldWidth).As(username)),
                  SettingsRow("Settings/TwitchChannel", InputField("Channel").Width(FieldWidth).As(channelname)),
                  SettingsRow("Settings/TwitchToken", InputField("Token").Width(FieldWidth).As(authtoken)))
        .Gap(Theme::SmallGap)
        .As(hiddenDataContainer);
}

void TwitchSettingsUI::OnEnable() {
    shownSection = Handle(this);
    Twitch().chatConnection->onStatusChange.Add(this, &TwitchSettingsUI::UpdateButtons);
    UpdateButtons();
    // Set without notice, so the listener that hides the fields does not run; the next line hides
    // them directly. The page thus opens with them hidden, even if they were showing when it was
    // left.
    toggle->SetIsOnWithoutNotify(true);
    hiddenDataContainer->SetActive(false);
    FillFields();
    Game().navigationGroupManager->EnableVirtualCursor();
}

void TwitchSettingsUI::OnDisable() {
    shownSection = nullptr;
    // Undoes the subscription from OnEnable, which would otherwise add up with every return to the
    // page.
    Twitch().chatConnection->onStatusChange.Remove(this);
    Game().navigationGroupManager->DisableVirtualCursor();
}

void TwitchSettingsUI::ClickAuthenticate() {
    const Handle<TwitchAuthPopup> popup = TwitchAuthPopup::Instance();
    // Show puts the waiting text back, so it has to come before any Error.
    popup->Show();
    if (!TwitchAuthenticator::HasService()) {
        // Nothing could replace an account that was entered by hand, so it stays.
        popup->Error(TwitchAuthenticator::Unreachable);
        return;
    }

    // The old token and channel go before the login starts, so a login that fails does not leave
    // the previous account linked.
    TwitchData::SetAuthToken({});
    Account().ChannelName.clear();
    Account().DisplayName.clear();
    Account().ImageUrl.clear();
    GameSettings::Instance().SettingsChanged();
    FillFields();

    Twitch().StartAuthentication(OnAuthenticated);
    // Comes after the start, so that the buttons see the login running and stay locked until
    // OnAuthenticated updates them.
    UpdateButtons();
}

// Static, because the section that started the login may be gone by now. The popup and the section
// are looked up afresh, and either may be missing.
void TwitchSettingsUI::OnAuthenticated(bool success, const std::string& message) {
    if (const Handle<TwitchAuthPopup> popup = TwitchAuthPopup::Instance()) {
        if (success) {
            popup->Close();
        } else {
            // The player may have closed the popup while the login ran, even left the settings; they learn why
            // linking failed there, now or when they come back.
            popup->Show();
            popup->Error(message);
        }
    }
    if (const Handle<TwitchSettingsUI> section = *shownSection) {
        section->UpdateButtons();
        section->FillFields();
    }
    // A failed link has already cleared the token, and a login without one would only keep Connect busy until it
    // timed out.
    if (success || TwitchManager::HasTwitchSetup()) Twitch().ConnectToTwitch();
}

void TwitchSettingsUI::ClickConnect() {
    // Every status but Connected leads to a new attempt, a failed one included. UpdateButtons
    // locks the button while the status is changing.
    if (Twitch().chatConnection->Status() == TwitchStatus::Connected) {
        Twitch().DisconnectFromTwitch();
    } else {
        Twitch().ConnectToTwitch();
    }
}

void TwitchSettingsUI::OpenGuide() {
    PlatformIntegration::Instance().OpenURL(TwitchAuthenticator::Call("guide"));
}

void TwitchSettingsUI::UpdateButtons() {
    const TwitchStatus status = Twitch().chatConnection->Status();
    const bool isChanging = status == TwitchStatus::Connecting || status == TwitchStatus::Disconnecting;
    const bool isAuthenticating = Twitch().authenticator->IsAuthenticating();

    authenticateButton->SetInteractable(!isAuthenticating);
    connectbutton->SetInteractable(!isAuthenticating && !isChanging);
    // During a change the label keeps its last words: a player who clicked to disconnect goes on
    // reading that until the status settles, and then the label turns.
    if (!isChanging) {
        connectLabel->SetTerm(status == TwitchStatus::Connected ? "Settings/TwitchDisconnect"
                                                                : "Settings/TwitchConnect");
    }
}

void TwitchSettingsUI::FillFields() {
    username->SetTextWithoutNotify(Account().UserName);
    channelname->SetTextWithoutNotify(Account().ChannelName);
    // The stored token is not put into its field. Without the quiet setter, this empty text would
    // reach the listener and overwrite the token.
    authtoken->SetTextWithoutNotify("");
    creatorDisplayName->SetLiteral(Account().DisplayName.empty() ? "Twitch" : Account().DisplayName);

    // Stops a picture still loading for the previous account, which could otherwise arrive late
    // and replace the new one.
    StopAllRoutines();
    // Clears the old picture, so that the chat icon beneath it shows until a new one has loaded,
    // or for good if there is none.
    creatorImage->SetSprite({});
    const std::string& address = Account().ImageUrl;
    if (address.starts_with("https://") || address.starts_with("http://")) StartRoutine(LoadPicture(address));
}

// Takes the address by value: the routine runs on after FillFields returns, and the settings' own
// string may change meanwhile.
Routine TwitchSettingsUI::LoadPicture(std::string address) {
    const WebRequest request = WebRequest::Get(address, ServiceSettings::Instance().DefaultWebOptions());
    co_await WaitUntil([&] { return request.IsDone(); });

    // A failed request and data that cannot be decoded both end up empty here, which leaves the
    // chat icon in place.
    std::optional<Bitmap> picture = request.Succeeded() ? Bitmap::Decode(request.Text()) : std::nullopt;
    if (picture) creatorImage->SetSprite(Sprite(std::make_shared<Texture>(std::move(*picture))));
}

} // namespace gleanwick
