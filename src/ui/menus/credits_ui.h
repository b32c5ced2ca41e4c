#pragma once

#include "engine/scene/component.h"
#include "ui/menus/credits_entry.h"

namespace gleanwick {

class Element;
class NavigationGroup;

/// Fades the credits in, scrolls them by and returns to the main menu.
class CreditsUI : public Component {
public:
    CreditsSettings settings;
    float fadeTime = 2;
    float delayBeforeScroll = 2;
    float delayAfterCredits = 2;
    float totalSecondsToDisplay = 32;
    /// Skipping is allowed as soon as the text moves, and not only after a fifth of the screen.
    bool forceSkip = true;

    void Skip();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine Play();
    Routine ScrollBy();
    void OfferSkip();
    void Ended();

    Handle<Element> creditsCanvas;
    Handle<Element> container;
    Handle<Element> skipNowContainer;
    Handle<NavigationGroup> navigationGroup;
    bool canSkip = false;
    bool skipNow = false;
};

} // namespace gleanwick
