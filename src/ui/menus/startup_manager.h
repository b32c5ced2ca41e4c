#pragma once

#include "core/lifecycle/platform_flags.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace gleanwick {

class Element;

/// A page of the splash. This base has no animation and passes straight on.
class StartupAction : public Component {
public:
    std::vector<PlatformFlags> enabledOnPlatform{PlatformFlags::All};

    virtual bool ShouldAppear() const;
    void Appear(std::function<void()> whenDone);

protected:
    virtual void DoAnimation() { Finished(); }
    void Finished() const;

private:
    std::function<void()> onDone;
};

/// A page that fades in, stays and fades out.
class FadeInStartupAction : public StartupAction {
public:
    float fadeTime;
    float stayDuration;
    /// Raised when it has faded out.
    Event<> onShouldAppear;

    explicit FadeInStartupAction(float fade = 1, float stay = 5) : fadeTime(fade), stayDuration(stay) {}

protected:
    void OnAttach() override;
    void DoAnimation() override { StartRoutine(Fade()); }

private:
    Routine Fade();
};

/// Shows the splash pages one after another and then loads the main menu.
class StartupManager : public Component {
public:
    Event<> onLoadNextScene;

protected:
    void OnAttach() override;
    void Start() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    void NextPage();

    /// Lies over the background, which fades in as this fades out.
    Handle<Element> darkness;
    Handle<SceneObject> startupActionContainer;
    std::vector<Handle<StartupAction>> startupActions;
    int index = -1;
};

} // namespace gleanwick
