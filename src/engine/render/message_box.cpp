/*
 * Turns the labels into SDL buttons whose ids are their positions, shows the box and waits for the
 * answer. SDL gets only pointers into the caller's strings and the local list, which outlive the
 * blocking call.
 */
#include "engine/render/message_box.h"

#include "engine/base/log.h"

#include <SDL.h>

namespace gleanwick {

std::optional<int> AskInMessageBox(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        Uint32 flags = 0;
        if (index == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // A single button is both first and last, so it gets both flags and answers either key.
        if (index + 1 == std::ssize(buttons)) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({.flags = flags, .buttonid = index, .text = buttons[index].c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = nullptr,
                                 .title = title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(data.size()),
                                 .buttons = data.data(),
                                 .colorScheme = nullptr};
    // With the video of its own started, the box is drawn as the desktop's own windows are.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    int chosen = -1;
    const int shown = SDL_ShowMessageBox(&box, &chosen);
    // SDL counts the starts of a subsystem, so this takes back only the start made above, and
    // video that was already running stays up.
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (shown != 0) {
        Log::Warning("No box could show: {}", SDL_GetError());
        return std::nullopt;
    }
    // Closed without a choice, as with Escape.
    if (chosen < 0) return static_cast<int>(buttons.size()) - 1;
    return chosen;
}

} // namespace gleanwick
