#include "ui/tutorial/clear_of_tutorial_note.h"

#include "engine/canvas/element.h"
#include "engine/canvas/theme.h"
#include "engine/scene/scene_object.h"
#include "input/touch/handheld_helpers.h"

#include <algorithm>
#include <utility>

namespace gleanwick {
namespace {

constexpr float Gap = 8;
/// Past this the text would be too small to read; the note then covers the rest.
constexpr float SmallestScale = 0.7f;

} // namespace

void ClearOfTutorialNote::SetCovered(float pixels) {
    if (std::exchange(*covered, pixels) == pixels) return;
    for (const Handle<ClearOfTutorialNote>& window : *open) {
        if (window) window->MakeRoom();
    }
}

void ClearOfTutorialNote::OnEnable() {
    open->emplace_back(this);
    MakeRoom();
}

void ClearOfTutorialNote::OnDisable() {
    std::erase_if(*open, [this](const Handle<ClearOfTutorialNote>& window) { return !window || window.Get() == this; });
}

// It shrinks towards the room between the note and the top of the screen, about the one point that keeps it in there.
void ClearOfTutorialNote::MakeRoom() {
    Element& window = Element::Of(Object());
    Element* parent = window.Parent();
    if (!parent) return;
    if (!original) original = window.GetLayout().pivot;
    // A handheld has grown the window for fingers already this frame.
    const GrowOnHandheld* grown = Object().Get<GrowOnHandheld>();
    const float wanted = grown && grown->IsEnabled() ? Object().LocalScale().x : 1;

    float scale = wanted;
    Vec2 pivot = *original;
    const Rect frame = window.Frame();
    const float noteTop = *covered > 0 ? parent->LocalToScreen().Inverse().Point({0, *covered}).y + Gap : 0;
    const float roomTop = parent->Size().y - Theme::ScreenMargin / 2;
    if (noteTop > frame.min.y && frame.Height() > 1 && roomTop > noteTop) {
        scale = std::clamp((roomTop - noteTop) / frame.Height(), SmallestScale, std::min(wanted, 0.99f));
        pivot.y = (noteTop - frame.min.y) / (frame.Height() * (1 - scale));
    }
    // The note makes way for a popup over the window and comes back when it closes, and lies along the bottom on one
    // day and not on the next: the window waits for it, and opens again where it opened before, so that its buttons
    // do not jump under the pointer. A new size of the screen lays it out anew.
    // A handheld grows the window for fingers meanwhile, and so lays it out anew on its own.
    const bool growing = grown && grown->IsEnabled();
    const auto clearsTheNote = [&](const Room& room) {
        return frame.min.y + room.pivot.y * frame.Height() * (1 - room.scale) >= noteTop - 0.5f;
    };
    if (!growing && made && made->parentSize == parent->Size() && made->scale <= scale && clearsTheNote(*made)) {
        scale = made->scale;
        pivot = made->pivot;
    } else if (!growing && scale < 1) {
        made = Room{scale, pivot, parent->Size()};
    }
    if (window.GetLayout().pivot != pivot) window.EditLayout().pivot = pivot;
    if (Object().LocalScale().x != scale) Object().SetLocalScale({scale, scale});
}

} // namespace gleanwick
