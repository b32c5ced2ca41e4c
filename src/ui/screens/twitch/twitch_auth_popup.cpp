/*
 * Builds a hidden dialog that shows a waiting text during the browser login and can swap it for an
 * error. The popup registers itself when attached, so that the login code can reach it without
 * holding a reference.
 */
#include "ui/screens/twitch/twitch_auth_popup.h"

#include "engine/base/run_local.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

constexpr const char* WaitingTerm = "Settings/TwitchAuthenticationWaiting";

RunLocal<Handle<TwitchAuthPopup>> instance;

} // namespace

Handle<TwitchAuthPopup> TwitchAuthPopup::Instance() {
    return *instance;
}

void TwitchAuthPopup::OnAttach() {
    instance = Handle(this);
    Dialog("TwitchAuthPopup", Column(Icon("ui/chat", 96).AlignSelf(Align::Center),
                                     Paragraph(WaitingTerm).Named("Message").Centered().As(localeElement),
                                     Button("Close", "Settings/TwitchClose")
                                         .SelectedFirst()
                                         .MinWidth(240)
                                         .AlignSelf(Align::Center)
                                         .OnClick(this, &TwitchAuthPopup::Close))
                                  .Width(620))
        .OnBack(this, &TwitchAuthPopup::Close)
        .OnCanvas(CanvasOrder::Settings + 1)
        .As(dialog)
        .Hidden()
        .Build(Object());
}

void TwitchAuthPopup::Show() {
    // An earlier Error may have replaced the text, so every showing starts from the waiting one.
    localeElement->SetTerm(WaitingTerm);
    dialog->SetActive(true);
}

void TwitchAuthPopup::Close() {
    dialog->SetActive(false);
}

// Changes the text but does not open the dialog. Call Show first: called afterwards, it would put
// the waiting text back over the message.
void TwitchAuthPopup::Error(const std::string& message) {
    localeElement->SetTerm(message);
}

} // namespace gleanwick
