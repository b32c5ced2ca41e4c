#pragma once

// Small components that screens attach to their objects.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "input/actions/input_type.h"

#include <vector>

namespace gleanwick {

class Image;

/// Keeps its object active exactly while the player uses one of these ways of playing.
class ShowForInputType : public Component {
public:
    std::vector<InputType> showForDevices;

    template <class... Types>
    explicit ShowForInputType(Types... types) : showForDevices{types...} {}

protected:
    void Awake() override;

private:
    void Refresh(InputType type) const;
};

/// Keeps the control beside it from holding the selection while the player uses a pointer.
class DontStaySelected : public Component {
public:
    /// Acts only when the way of playing changes.
    bool onlyOnChange = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Beside a canvas: scales it with the width of a narrow screen and with the height of a wide one.
class CanvasScalerHelper : public Component {
public:
    static float MatchFor(Vec2i screenSize);

protected:
    void OnAttach() override;
};

/// Beside a text: the size that it has in the phone layout.
class ChangeFontSizeOnMobile : public Component {
public:
    float mobileFontSize;

    explicit ChangeFontSizeOnMobile(float size = 24) : mobileFontSize(size) {}

protected:
    void OnEnable() override;
};

/// The scale that its object has in the phone layout.
class ChangeScaleOnMobile : public Component {
public:
    float mobileScale;

    explicit ChangeScaleOnMobile(float scale = 1) : mobileScale(scale) {}

protected:
    void OnEnable() override;
};

/// Beside a text: shows the build's version.
class VersionInfo : public Component {
public:
    bool showPlatformDetails;

    explicit VersionInfo(bool showDetails = true) : showPlatformDetails(showDetails) {}

protected:
    void OnEnable() override;
};

/// Beside an image: gives it the opacity of another.
class CopyAlphaValue : public Component {
public:
    Handle<Image> imageToCopy;

protected:
    void Update() override;
};

class EventsOnEnableAndDisable : public Component {
public:
    Event<> onEnable;
    Event<> onDisable;

protected:
    void OnEnable() override { onEnable.Raise(); }
    void OnDisable() override { onDisable.Raise(); }
};

/// Keeps its object active in playtest builds only.
class ShowWithPlaytest : public Component {
protected:
    void Awake() override;
};

namespace UIMagic {

/// Lays the object's canvas out now. Sizes and places do that themselves when they are asked for.
void UpdateLayout(SceneObject& root);

} // namespace UIMagic

} // namespace gleanwick
