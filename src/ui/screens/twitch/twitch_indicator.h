#pragma once

#include "engine/scene/component.h"
#include "platform/twitch/twitch_status.h"

namespace gleanwick {

class Animator;
class Locale;

/// A lamp and a few words that tell how the chat connection is doing.
class TwitchIndicator : public Component {
public:
    /// One that hides is for players who have been connected in this run; the others never see it.
    explicit TwitchIndicator(bool hidesWhenNotAuthenticated = false)
        : hideWhenNotAuthenticated(hidesWhenNotAuthenticated) {}

protected:
    void OnAttach() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowStatus(TwitchStatus status);

    bool hideWhenNotAuthenticated;
    Handle<Animator> animator;
    Handle<Locale> locale;
};

} // namespace gleanwick
