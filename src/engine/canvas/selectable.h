#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"

#include <span>

namespace gleanwick {

enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
enum class NavDirection { Left, Right, Up, Down };

/// How the selection leaves a control, and whether it can arrive there.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    bool wrapAround = false;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;

    Selectable* Link(NavDirection direction) const;
    /// Whether the mode searches along that axis.
    bool Searches(NavDirection direction) const;
};

/// Base of all controls: something that can be hovered, pressed, selected and disabled, and shows it. The pointer does
/// not select (except in a text field); keys, the gamepad and code do.
class Selectable : public Graphic {
public:
    bool interactable = true;
    Navigation navigation;

    /// The enabled controls, in the order in which they were enabled.
    static std::span<Selectable* const> All();

    void SetInteractable(bool value) { interactable = value; }
    /// Its own flag and those of the elements above it.
    bool IsInteractable() const;

    void Select();
    bool IsSelected() const;
    /// Drops a hover that no pointer will end.
    void ClearHover() { hovering = 0; }

    /// Where the selection goes from here; null when nowhere.
    Selectable* FindSelectable(NavDirection direction);
    /// The best of `candidates` in a direction on screen: near and straight ahead. With wrap-around and nothing ahead,
    /// the farthest behind.
    Selectable* FindNearest(std::span<Selectable* const> candidates, Vec2 direction);

    /// The state as it shows now, each 0..1.
    float Hover() const { return hover.Value(); }
    float Press() const { return press.Value(); }

    // The canvas calls these.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    virtual void OnMove(NavDirection direction);

    void Prepare(Painter& painter, const Rect& area) override;

protected:
    /// The controls that a search from here may find.
    virtual std::vector<Selectable*> NavigationCandidates();
    /// A control without a plate grows under the pointer instead.
    virtual bool DrawsOwnStates() const;
    virtual void DrawFocus(const Painter& painter, const Rect& area, float strength) const;
    static void DrawFocusRing(const Painter& painter, const Rect& area, float radius, float strength);
    /// Shows a press that no pointer made.
    void FlashPress();

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int hovering = 0;
    bool isHeld = false;
    double flashEndsAt = 0;
    Glide hover;
    Glide press;
    Glide focus;
};

} // namespace gleanwick
