/*
 * Passes the engine's input on to Dear ImGui. SetUpGuiInput prepares a context by naming its
 * editing keys and routing copy and paste through the device clipboard. FeedGuiInput then writes
 * the pointer, the click, the wheel and the key strokes into ImGuiIO. ImGui evaluates those fields
 * when a frame begins, so a feed takes effect with the next NewFrame.
 */
#include "devtools/gui/gui_input.h"

#include "devtools/gui/dev_gui.h"
#include "engine/base/run_local.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"

#include <imgui.h>

namespace gleanwick {
namespace {

constexpr std::pair<ImGuiKey, std::string_view> EditingKeys[] = {
    {ImGuiKey_Tab, "tab"},
    {ImGuiKey_LeftArrow, "leftArrow"},
    {ImGuiKey_RightArrow, "rightArrow"},
    {ImGuiKey_Home, "home"},
    {ImGuiKey_End, "end"},
    {ImGuiKey_Delete, "delete"},
    {ImGuiKey_Backspace, "backspace"},
    {ImGuiKey_Enter, "enter"},
    {ImGuiKey_Escape, "escape"},
    {ImGuiKey_A, "a"},
    {ImGuiKey_C, "c"},
    {ImGuiKey_V, "v"},
    {ImGuiKey_X, "x"},
    {ImGuiKey_Y, "y"},
    {ImGuiKey_Z, "z"},
};

// ImGui takes a bare char pointer from the clipboard callback, so the text has to outlive the
// call. It stays here until the next paste replaces it.
RunLocal<std::string> pasted;

void FeedKeys(ImGuiIO& io) {
    io.KeyCtrl = io.KeyShift = false;
    // Every stroke is a fresh press: the system does the repeating.
    std::ranges::fill(io.KeysDown, false);
    // A negative duration means "was up", so a key that has strokes in two successive frames
    // counts as newly pressed in both instead of held.
    std::ranges::fill(io.KeysDownDuration, -1.0f);
    // The keys are the game's until a field is clicked.
    if (!io.WantTextInput) return;

    for (const KeyStroke& stroke : Devices::Instance().KeyStrokes()) {
        io.AddInputCharactersUTF8(stroke.text.c_str());
        io.KeyCtrl |= stroke.control;
        io.KeyShift |= stroke.shift;
        for (const auto& [key, name] : EditingKeys) {
            // Several strokes can arrive in one frame, so each only adds to the flags: plain
            // assignment would let a later "a" wipe out an earlier "leftArrow".
            io.KeysDown[key] |= stroke.key == name;
        }
    }
}

} // namespace

void SetUpGuiInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& [key, name] : EditingKeys) {
        // The identity mapping is what lets FeedKeys index KeysDown by ImGuiKey directly.
        io.KeyMap[key] = key;
    }
    io.GetClipboardTextFn = [](void*) { return (*pasted = Devices::Instance().Clipboard()).c_str(); };
    io.SetClipboardTextFn = [](void*, const char* text) { Devices::Instance().SetClipboard(text); };
}

void FeedGuiInput(const DevGui& gui) {
    ImGuiIO& io = ImGui::GetIO();
    InputActions& actions = InputActions::Instance();
    const Vec2 pointer = gui.ToGui(actions.Get("Interface/Point").Value());
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = actions.Get("Interface/Click").IsPressed();
    const Vec2 wheel = actions.Get("Interface/ScrollWheel").Value();
    io.MouseWheel = wheel.y;
    // ImGui scrolls left on a positive horizontal value, hence the turned sign.
    io.MouseWheelH = -wheel.x;
    FeedKeys(io);
}

} // namespace gleanwick
