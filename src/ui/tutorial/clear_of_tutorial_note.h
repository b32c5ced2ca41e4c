#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace gleanwick {

/// Beside a window: while the host's note lies along the bottom of the screen, shrinks the window until the note
/// covers none of it. It only ever shrinks for one size of the screen, so that it stays put when the note goes for a
/// moment, and opens where it opened before when the note is gone for the day.
class ClearOfTutorialNote : public Component {
public:
    /// How far up from the screen's bottom edge the note reaches, in pixels; 0 while it is elsewhere or hidden. The
    /// open windows make room in the same frame, so that the player never sees nor clicks them where they were.
    static void SetCovered(float pixels);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { MakeRoom(); }

private:
    void MakeRoom();

    static inline RunLocal<float> covered;
    static inline RunLocal<std::vector<Handle<ClearOfTutorialNote>>> open;
    std::optional<Vec2> original;
    /// The most that it has shrunk for the note, with its pivot, for the parent's size then.
    struct Room {
        float scale;
        Vec2 pivot;
        Vec2 parentSize;
    };
    std::optional<Room> made;
};

} // namespace gleanwick
