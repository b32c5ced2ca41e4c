/*
 * Works the developer tools as a player would, with pointer, wheel and keys. A control is looked
 * up by its shortened path each time it is needed, since its area may have moved. Click is the
 * base of Enter, Choose and Open, and it scrolls the control into view first.
 */
#include "support/dev_tools_test.h"

#include "engine/base/strings.h"

namespace gleanwick {
namespace {

// A name's closing slash also opens the next name, so the position is left on it. For
// "/Root/Cheats/BtnQuit" and "Cheats/BtnQuit" it goes from 0 to 12 to 20, the full length, so the
// path matches.
bool Matches(const std::string& full, std::string_view path) {
    const std::string closed = full + "/";
    std::size_t position = 0;
    for (const auto& name : Strings::Split(path, '/')) {
        position = closed.find(fmt::format("/{}/", name), position);
        if (position == std::string::npos) return false;
        position += name.size() + 1;
    }
    return position == full.size();
}

const DevGui::Control* Find(std::string_view path) {
    const auto& controls = DevGui::Instance().Controls();
    const auto found = std::ranges::find_if(controls, [&](const auto& control) { return Matches(control.path, path); });
    return found == controls.end() ? nullptr : &*found;
}

} // namespace

DevToolsTest::DevToolsTest() {
    arguments = {"-brindlewood", "vexa"};
}

bool DevToolsTest::Shows(std::string_view path) {
    return Find(path) != nullptr;
}

DevGui::Control DevToolsTest::ControlAt(std::string_view path) {
    if (const DevGui::Control* control = Find(path)) return *control;
    throw std::runtime_error(fmt::format("The developer tools do not show {}", path));
}

void DevToolsTest::Toggle(const std::string& key) {
    player.Press(key).Step(2);
}

void DevToolsTest::ScrollTo(std::string_view path) {
    for (int turns = 0; turns < 100; ++turns) {
        // The control is looked up again each turn, as scrolling moves it. A centre 400 from the
        // clip's centre scrolls by 2.
        const DevGui::Control control = ControlAt(path);
        if (control.clip.Contains(control.area.Center())) return;
        const float way = control.area.Center().y - control.clip.Center().y;
        player.MoveTo(control.clip.Center()).Scroll(way / 200).Step(2);
    }
    throw std::runtime_error(fmt::format("The player cannot scroll to {}", path));
}

void DevToolsTest::Click(std::string_view path) {
    ScrollTo(path);
    player.ClickAt(ControlAt(path).area.Center()).Step(2);
}

void DevToolsTest::Enter(std::string_view path, const std::string& text) {
    Click(path);
    player.PressWithControl("a").Type(text).Press("Enter").Step(2);
}

void DevToolsTest::Choose(const std::string& path, const std::string& option) {
    Click(path);
    // The option is looked up only after the first click has settled, under the control's own
    // path.
    Click(path + "/" + option);
}

void DevToolsTest::Open(const std::string& tab) {
    // F1 is pressed only while the quit button is not shown, so that an open overlay is not
    // toggled.
    if (!Shows("Cheats/BtnQuit")) Toggle("F1");
    Click("Btn" + tab);
}

} // namespace gleanwick
