#pragma once

#include "engine/devices/device.h"
#include "engine/scene/component.h"

#include <map>

namespace gleanwick {

/// Marks every finger with its number, phase and position while its object is active. A lifted finger stays marked.
class TouchTester : public Component {
public:
    enum class Phase { Began, Moved, Stationary, Ended };

    struct Marker {
        Phase phase = Phase::Began;
        Vec2 position;
        /// Of the finger's last event.
        std::int64_t frame = -1;
    };

    static inline Handle<TouchTester> Instance;

    /// Forgets the markers and hides the tester.
    void Deactivate();

    /// By the finger's number.
    std::map<int, Marker> touchImages;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFinger(FingerPhase phase, const Finger& finger);
    void ShowMarkers();
};

} // namespace gleanwick
