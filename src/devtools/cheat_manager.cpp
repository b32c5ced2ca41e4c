/*
 * Runs the developer overlay and counts frames for its graph. Startup must come first: it sets
 * `Instance` and, in beta builds, adds the log listener, the counter and the key. Opening
 * activates the object and pushes a game state that closing removes again. While open, the view
 * draws the tabs, then the current page, then the frame rate, and all tab changes go through GoTo,
 * which refuses pages that need a running game.
 */
#include "devtools/cheat_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/devices/input_action.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "platform/logs/brindlewood_logs.h"

namespace gleanwick {
namespace {

constexpr float GraphHeight = 170;
/// The top of the graph when the frame rate has no limit.
constexpr int UnlimitedFrameRate = 1440;

int GraphTop() {
    // A target of zero or less means that there is no limit.
    return Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : UnlimitedFrameRate;
}

} // namespace

void CheatManager::OnAttach() {
    Object().SetActive(false);
    Object().Add<GuiView>([this] {
        Gui::FullScreen("Cheats", [this] {
            ShowTabs();
            // The negative height leaves that much room at the bottom for the frame-rate pane.
            Gui::Pane("Content", {0, -GraphHeight}, [this] { ShowPage(); }, Palette::Cream.WithAlpha(0));
            Gui::Pane("FrameContainer", {}, [this] { ShowFrameRate(); }, Palette::Ink);
        });
    });
}

void CheatManager::Startup() {
    Instance = this;
    // `Instance` is set even outside beta builds, which is why Show asks for the platform again.
    if (!GameManager::IsPlatform(PlatformFlags::Beta)) return SetEnabled(false);
    // A second call stops here; otherwise the listener, the counter and the key would all be
    // registered twice.
    if (std::exchange(hasStarted, true)) return;

    BrindlewoodLogs::OnNewLogs().Add(this, [this](const auto& lines) { logs.LogCallReceived(lines); });
    Game().StartRoutine(FPSManager());
    if (const auto* action = BrinInput::TryGetAction("Game/Cheats")) {
        action->inputAction->onPerformed.Add(this, &CheatManager::InputClick);
    }
}

Routine CheatManager::FPSManager() {
    // It counts the frames that come, and must not ask for more of them.
    while (true) {
        co_await LaterFrame();
        ++currentFramesCounter;
        const int second = TruncToInt(Time::SinceStart());
        // The frame that crosses into a new second still counts towards the old one. After a stall
        // from second 4 to second 7 there is one entry for the whole stretch, not three.
        if (second <= lastFrameTime) continue;
        lastFrameTime = second;
        lastFrameRate = std::exchange(currentFramesCounter, 0);
        FPSGraphElement::AddFramerate(lastFrameRate);
    }
}

void CheatManager::InputClick() {
    Object().IsActiveSelf() ? Close() : Show();
}

void CheatManager::Show() {
    if (!Instance || !GameManager::IsPlatform(PlatformFlags::Beta)) return;
    Instance->Log("Open cheats");
    Instance->Object().SetActive(true);
    // Has to be matched by the removal in Close, or the game would stay in the cheat state after
    // the overlay is gone.
    Game().stateManager->gameState.Push(GameState::Cheats);
}

void CheatManager::Close() {
    Log("Close cheats");
    Object().SetActive(false);
    Game().stateManager->gameState.Remove(GameState::Cheats);
}

void CheatManager::Init() {
    // Makes the first visit to the logs after each opening scroll to the end again; later visits
    // keep their position.
    logsInit = false;
    cameraPanel = {};
    CanvasEvents::Select(nullptr);
    GoToGeneral();
    // Set up on each opening, so the graph's top follows a frame limit that was changed in
    // between.
    graph.Setup(GraphTop(), {{Palette::Rose, Palette::Gold, Palette::Sage}});
}

bool CheatManager::CanShow(Page wanted) {
    return GameManager::GameIsRunning || (wanted != Page::Camera && wanted != Page::Stories && wanted != Page::Events);
}

void CheatManager::GoTo(Page wanted) {
    if (!CanShow(wanted)) return;
    page = wanted;
    // The flag is only exchanged when the logs are the page, so visiting other tabs does not use
    // up the one scroll.
    if (page == Page::Logs && !std::exchange(logsInit, true)) logs.ScrollToEnd();
}

void CheatManager::ShowTabs() {
    const auto tab = [this](Page shown, void (CheatManager::*goTo)()) {
        // The enumerator's name serves as both the button's id and its label, so renaming a page
        // changes both.
        Gui::Button("Btn" + EnumName(shown), EnumName(shown), std::bind_front(goTo, this),
                    {.isEnabled = CanShow(shown), .tint = page == shown ? Theme::Primary : Palette::Paper});
        Gui::SameLine();
    };
    tab(Page::General, &CheatManager::GoToGeneral);
    tab(Page::Camera, &CheatManager::GoToCamera);
    tab(Page::Logs, &CheatManager::GoToLogs);
    tab(Page::Stories, &CheatManager::GoToStories);
    tab(Page::Files, &CheatManager::GoToFiles);
    tab(Page::Events, &CheatManager::GoToEvents);
    tab(Page::Tools, &CheatManager::GoToTools);
    Gui::Button("BtnQuit", "Close", [this] { Close(); }, {.tint = Theme::Danger});
}

void CheatManager::ShowPage() {
    // The game may have ended under the overlay.
    if (!CanShow(page)) GoToGeneral();
    switch (page) {
    case Page::General: return ShowGeneralPanels();
    case Page::Camera: return cameraPanel.Show();
    case Page::Logs: return logs.Show();
    case Page::Stories: return ShowStoriesPanel();
    case Page::Files: return ShowFilesPanel();
    case Page::Events: return ShowEventsPanel();
    case Page::Tools: return toolsPanel.Show();
    }
}

void CheatManager::ShowFrameRate() {
    Gui::Label("FrameRate", fmt::format("{} frames a second (the top is {})", lastFrameRate, GraphTop()),
               Palette::Cream);
    graph.Show();
}

} // namespace gleanwick
