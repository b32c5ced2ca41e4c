#pragma once

namespace gleanwick {

/// A control's click sound, for when an input action performs the control in place of a click.
class IPlayClickAudio {
public:
    virtual ~IPlayClickAudio() = default;
    virtual void PlayClick() = 0;
};

} // namespace gleanwick
