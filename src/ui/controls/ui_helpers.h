#pragma once

// Small components that screens attach to their objects.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>

namespace gleanwick {

class Image;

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

/// Takes its object out of the scene as soon as the scene wakes it: for what is built only to be copied.
class RemoveSceneObject : public Component {
protected:
    void Awake() override;
};

/// A diagnostic: logs, every frame, which controls do the action.
class ShowInputButton : public Component {
public:
    std::string action;

    explicit ShowInputButton(std::string name = "") : action(std::move(name)) {}

    /// The line that it logs, or nothing for an unknown action.
    static std::optional<std::string> Describe(std::string_view action);

protected:
    void Update() override;
};

namespace UIMagic {

/// Lays the object's canvas out now. Sizes and places do that themselves when they are asked for.
void UpdateLayout(SceneObject& root);

} // namespace UIMagic

} // namespace gleanwick
