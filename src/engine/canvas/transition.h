#pragma once

#include "engine/canvas/graphic.h"

namespace gleanwick {

enum class Entrance { Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };

/// Eases an element in when it is activated and out when it is deactivated.
/// This is only drawn: the element takes the pointer at once and is gone at once, so a screen calls `SetActive` and
/// never waits for it.
class Transition : public Graphic {
public:
    explicit Transition(Entrance entrance = Entrance::Pop) : entrance(entrance) {}

    /// Ends all that are under way, before a screenshot.
    static void FinishAll();

    void Prepare(Painter& painter, const Rect& area) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Farewell;

    float Presence() const;
    bool IsOutermost() const;

    Entrance entrance;
    bool isLeaving = false;
    double enteredAt = 0;
    double leftAt = 0;
    std::int64_t lastDrawnFrame = -2;
};

} // namespace gleanwick
