#pragma once

#include "devtools/gui/dev_gui.h"
#include "support/online_test.h"

namespace gleanwick {

/// A beta run, in which the player also works the controls of the developer tools. They are named like those of the
/// screens: by the end of their path, with anything in between left out.
class DevToolsTest : public OnlineTest {
protected:
    DevToolsTest();

    static bool Shows(std::string_view path);
    static DevGui::Control ControlAt(std::string_view path);
    static std::string TextOf(std::string_view path) { return ControlAt(path).text; }

    /// Presses one of the tools' keys and lets the window settle.
    void Toggle(const std::string& key);
    void ScrollTo(std::string_view path);
    void Click(std::string_view path);
    /// Replaces a field's text.
    void Enter(std::string_view path, const std::string& text);
    void Choose(const std::string& path, const std::string& option);
    /// Opens the overlay on one of its tabs.
    void Open(const std::string& tab);
};

} // namespace gleanwick
