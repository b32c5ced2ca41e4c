#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// How a tween gets to a key from the one before.
enum class Tween { Linear, Smooth, In, Out, Overshoot, Step };

template <class T>
struct Keyframe {
    float time;
    T value;
    Tween tween = Tween::Smooth;
};

/// Values that change over time. It lasts until its last key:
//
///     Clip().Scale(picture, {{0, {1.2f, 0.8f}}, {0.25f, {1, 1}, Tween::Overshoot}})
///           .Float([this](float a) { group->alpha = a; }, {{0, 0}, {0.1f, 1}})
class Clip {
public:
    Clip& Float(std::function<void(float)> set, std::vector<Keyframe<float>> keys);
    Clip& Vector(std::function<void(Vec2)> set, std::vector<Keyframe<Vec2>> keys);
    Clip& Tint(std::function<void(Color)> set, std::vector<Keyframe<Color>> keys);
    /// Local position, scale and rotation (in degrees) of an object.
    Clip& Position(SceneObject& target, std::vector<Keyframe<Vec2>> keys);
    Clip& Scale(SceneObject& target, std::vector<Keyframe<Vec2>> keys);
    Clip& Rotation(SceneObject& target, std::vector<Keyframe<float>> keys);
    Clip& Loop();

    float Duration() const { return duration; }
    bool Loops() const { return loops; }
    void Apply(float time) const;

private:
    template <class T>
    Clip& AddTrack(std::function<void(T)> set, std::vector<Keyframe<T>> keys);

    std::vector<std::function<void(float)>> tracks;
    float duration = 0;
    bool loops = false;
};

class Animator;

/// Fills an animator with its clips: what it plays and on which names.
using AnimatorController = std::function<void(Animator&)>;

/// Plays clips on named triggers and flags, for objects of the world and of the canvas. Where two running clips set
/// the same value, a trigger wins over a flag and a later flag over an earlier one. A clip that is cut short leaves
/// its values at their last keys, so nothing sticks half-way. Unknown names are ignored.
class Animator : public Component {
public:
    /// Off when somebody else calls `Advance`, with another clock.
    bool updatesItself = true;

    /// Plays whenever the animator is enabled, until a trigger replaces it.
    Animator& AddEntry(Clip clip);
    /// One trigger plays at a time.
    Animator& AddTrigger(std::string name, Clip clip);
    /// `on` plays when the flag is set (usually a loop) and `off` when it is cleared. Flags start cleared.
    Animator& AddFlag(std::string name, Clip on, Clip off = {});
    /// Ends what plays, and takes the clips of the controller in place of all that it had.
    void SetController(const AnimatorController& controller);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsPlaying(std::string_view trigger) const;

    void Advance(float seconds);
    /// Whether a clip plays now; an animator sleeps in between.
    bool IsRunning() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Playback {
        float time = 0;
        bool isRunning = false;

        void Start(const Clip& clip);
        void Advance(const Clip& clip, float seconds);
        void Finish(const Clip& clip);
    };

    struct Trigger {
        std::string name;
        Clip clip;
    };

    struct Flag {
        std::string name;
        Clip on;
        Clip off;
        bool isSet = false;
        Playback playback;

        const Clip& Current() const { return isSet ? on : off; }
    };

    std::vector<Trigger> triggers;
    std::vector<Flag> flags;
    size_t currentTrigger = 0;
    Playback triggerPlayback;
};

} // namespace gleanwick
