#pragma once

namespace gleanwick {

class DevGui;

/// Tells a new ImGui context about the keys and the clipboard.
void SetUpGuiInput();
/// Hands it this frame's pointer and key strokes.
void FeedGuiInput(const DevGui& gui);

} // namespace gleanwick
