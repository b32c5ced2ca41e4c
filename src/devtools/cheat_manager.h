#pragma once

#include "core/lifecycle/behaviour_logger.h"
#include "devtools/overlay/fps_graph_element.h"
#include "devtools/overlay/log_panel.h"
#include "devtools/overlay/panels.h"

namespace gleanwick {

/// The developer overlay of beta builds: tabs of panels over the whole screen, with the frame-rate graph below them.
/// It is shown while its object is active, and pauses the game meanwhile.
class CheatManager : public BehaviourLogger {
public:
    static inline Handle<CheatManager> Instance;

    /// Starts listening and counting in a beta build, and switches the overlay off in any other.
    void Startup();
    static void Show();
    void Close();

    // The tabs that act on the shop do nothing outside a game.
    void GoToGeneral() { GoTo(Page::General); }
    void GoToCamera() { GoTo(Page::Camera); }
    void GoToLogs() { GoTo(Page::Logs); }
    void GoToStories() { GoTo(Page::Stories); }
    void GoToFiles() { GoTo(Page::Files); }
    void GoToEvents() { GoTo(Page::Events); }
    void GoToTools() { GoTo(Page::Tools); }

    FPSGraphElement graph;
    LogPanel logs;
    /// The frames of the last whole second.
    int lastFrameRate = 0;

private:
    enum class Page { General, Camera, Logs, Stories, Files, Events, Tools };

    static bool CanShow(Page wanted);

    void OnAttach() override;
    void OnEnable() override { Init(); }

    void Init();
    void InputClick();
    void GoTo(Page wanted);
    Routine FPSManager();

    void ShowTabs();
    void ShowPage();
    void ShowFrameRate();

    Page page = Page::General;
    CameraPanel cameraPanel;
    ToolsPanel toolsPanel;
    bool hasStarted = false;
    bool logsInit = false;
    int currentFramesCounter = 0;
    int lastFrameTime = 0;
};

} // namespace gleanwick
