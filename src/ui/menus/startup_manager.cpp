/*
 * Plays the splash and then opens the menu scene. A black cover fades out first, then the enabled
 * pages run one at a time, each handing control back through a callback that starts the next. When
 * none is left, the scene change is announced and begun. With the one page built here, the fades
 * and the stay add up to 1 + 0.25 + 1 + 0.25 = 2.5 seconds.
 */
#include "ui/menus/startup_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_names.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "ui/controls/fade.h"
#include "ui/controls/widgets.h"
#include "ui/menus/title_picture.h"

namespace gleanwick {
namespace {

constexpr float BackgroundSeconds = 1;
constexpr float PageFadeSeconds = 0.25f;
constexpr float PageStaySeconds = 1;

Widget BetaOverlay() {
    return Chip("Menu/Beta", Palette::Lilac)
        .Named("BetaOverlay")
        .At(Anchors::Bottom, {0, 6})
        .Alpha(0.8f)
        .MayOverlap()
        .OnCanvas(CanvasOrder::Loading + 1);
}

} // namespace

bool StartupAction::ShouldAppear() const {
    return std::ranges::any_of(enabledOnPlatform, GameManager::IsPlatform);
}

void StartupAction::Appear(std::function<void()> whenDone) {
    // Stored before the animation starts, because the base DoAnimation calls Finished at once.
    onDone = std::move(whenDone);
    DoAnimation();
}

void StartupAction::Finished() const {
    if (onDone) onDone();
}

void FadeInStartupAction::OnAttach() {
    // Pages are all attached up front, so each stays invisible until its turn.
    Element::Of(Object()).alpha = 0;
}

Routine FadeInStartupAction::Fade() {
    co_await FadeElement(Element::Of(Object()), 0, 1, fadeTime);
    co_await WaitForSeconds(stayDuration);
    co_await FadeElement(Element::Of(Object()), 1, 0, fadeTime);
    Log::Info("[Startup] Trigger on should appear{}", Object().name);
    onShouldAppear.Raise();
    Finished();
}

void StartupManager::OnAttach() {
    Stack(Widget("Dark").OnPlate(Color::Black(), PlateShape::Flat()).As(darkness),
          Stack(Column(Art("menu/emblem").Width(340), GameTitle())
                    .Named("Logo")
                    .Centered()
                    .Add<FadeInStartupAction>(PageFadeSeconds, PageStaySeconds))
              .Named("Pages")
              .As(startupActionContainer))
        .BuildInto(Object());
}

Routine StartupManager::Begin() {
    for (StartupAction* page : startupActionContainer->GetAllInChildren<StartupAction>())
        startupActions.emplace_back(page);
    co_await FadeElement(darkness, 1, 0, BackgroundSeconds);
    NextPage();
}

void StartupManager::NextPage() {
    // Counting from -1, the first call looks at page 0. The return below leaves the loop, and the
    // page's callback resumes it at the next index.
    while (++index < std::ssize(startupActions)) {
        StartupAction& page = *startupActions[static_cast<size_t>(index)];
        if (page.ShouldAppear()) return page.Appear([this] { NextPage(); });
    }
    // Built under the persistent scene so that the chip outlasts the change to the menu.
    if (GameManager::IsPlatform(PlatformFlags::Beta)) BetaOverlay().Build(Scenes::Persistent());
    onLoadNextScene.Raise();
    Game().LoadScene(SceneNames::Menu);
}

} // namespace gleanwick
