#pragma once

#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/plate.h"
#include "engine/canvas/text.h"
#include "engine/canvas/transition.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <string>
#include <vector>

namespace gleanwick {

class Locale;

/// Which canvas lies over which.
namespace CanvasOrder {

inline constexpr int PauseTint = -10;
inline constexpr int Hud = 0;
inline constexpr int Dusk = 10;
/// What stays lit and in reach when the closed shop darkens.
inline constexpr int HudAboveDusk = 20;
inline constexpr int Screens = 100;
inline constexpr int Tutorial = 200;
inline constexpr int Popups = 300;
inline constexpr int Fade = 400;
inline constexpr int Pause = 450;
inline constexpr int Settings = 460;
inline constexpr int Loading = 500;
inline constexpr int DeveloperTools = 900;
inline constexpr int Pointer = 1000;

} // namespace CanvasOrder

/// The description of a piece of a screen: made with the words of widgets.h, refined by the methods below, and built
/// as often as needed. Refinements apply in order, after the children exist. See docs/ui.md.
class Widget {
public:
    explicit Widget(std::string name, Template setUp = {});

    /// Builds it as the last child of `parent`, on a canvas of its own if there is none above.
    SceneObject& Build(SceneObject& parent) const;
    /// Builds it into an existing object, which keeps its name.
    void BuildInto(SceneObject& object) const;

    // Contents.

    Widget& Named(std::string newName);
    Widget& With(Widget child);
    Widget& With(std::vector<Widget> moreChildren);
    /// Anything that the other methods cannot say.
    Widget& Then(Template step);
    template <class T, class... Args>
    Widget& Add(Args... args) {
        return Then([=](SceneObject& object) { object.Add<T>(args...); });
    }
    /// Changes the first T on the object or below it.
    template <class T, class Change>
    Widget& Edit(Change change) {
        return Then([=](SceneObject& object) { change(Part<T>(object)); });
    }
    /// Points a handle at the object, or at the first T on it or below it, whenever it is built.
    template <class T>
    Widget& As(Handle<T>& handle) {
        return Edit<T>([&handle](T& part) { handle = &part; });
    }
    Widget& As(Handle<SceneObject>& handle);
    /// Gives a plain label a `Locale` if it has none.
    Widget& As(Handle<Locale>& handle);
    Widget& Hidden();

    // Size and place, in canvas units with y up.

    Widget& Size(float width, float height);
    Widget& Size(float side) { return Size(side, side); }
    Widget& Width(float width);
    Widget& Height(float height);
    Widget& MinWidth(float width);
    Widget& MinHeight(float height);
    Widget& MaxWidth(float width);
    Widget& MaxHeight(float height);
    /// Takes the spare room of its row or column.
    Widget& Grow(float share = 1);
    Widget& AlignSelf(Align align);
    /// Out of the parent's flow: its own `anchor` point stands `offset` from the same point of the parent.
    Widget& At(Vec2 anchor, Vec2 offset = {});
    /// The same, a screen margin inside the parent's edges.
    Widget& InCorner(Vec2 anchor);
    Widget& Pivot(Vec2 pivot);
    /// Out of the parent's flow and over all of it.
    Widget& Fill(Insets margin = {});
    /// Stands on the parent, as wide as it, `gap` above its top edge.
    Widget& AboveParent(float gap = 0);
    Widget& Rotated(float degrees);
    /// Makes it a canvas of its own, above or below the others.
    Widget& OnCanvas(int order);
    /// Makes it stand in the world, on its object.
    Widget& InWorld(int sortingOrder = 0);

    // Its children.

    Widget& Padding(Insets padding);
    Widget& Gap(float gap);
    Widget& AlignX(Align align);
    Widget& AlignY(Align align);
    /// Centres the children both ways, or the lines of a text.
    Widget& Centered();
    Widget& Clipped();

    // Looks.

    /// The colour of its plate, else of its picture, else of its text.
    Widget& Tint(Color color);
    /// Puts a plate behind it, or changes the one that it has.
    Widget& OnPlate(Color color, PlateShape shape = {});
    Widget& Primary() { return Tint(Theme::Primary); }
    Widget& Positive() { return Tint(Theme::Positive); }
    Widget& Danger() { return Tint(Theme::Danger); }
    Widget& Alpha(float alpha);
    /// Eases it in and out as it is switched on and off.
    Widget& Appears(Entrance entrance = Entrance::Pop);
    /// Tells the layout check that it lies over other things on purpose.
    Widget& MayOverlap();

    // The first text on it or below it.

    /// Markup that is no term: a number, a sign.
    Widget& Showing(std::string markup);
    Widget& FontSize(float size);
    /// On phones and tablets, with the range it shrinks in scaled along.
    Widget& HandheldFontSize(float size);
    Widget& Bold(bool bold = true);
    Widget& TextColor(Color color);
    Widget& RightAligned();
    /// It shrinks, and then ends in an ellipsis: for names of any length.
    Widget& MaxLines(int count);
    /// For a text that has no plate behind it.
    Widget& Outlined(Color color = Palette::Cream, float width = 5);

    // Behaviour. A callback is a method of the owner or any callable; it is dropped when the owner dies.

    template <class Owner, class Callback>
    Widget& OnClick(Owner* owner, Callback callback) {
        return Then([=](SceneObject& object) { ClickEvent(object).Add(owner, callback); });
    }
    /// The pointer came or went, or the selection did.
    template <class Owner, class Enter, class Exit>
    Widget& OnHover(Owner* owner, Enter enter, Exit exit) {
        return Then([=](SceneObject& object) {
            ElementEvents& events = Element::Of(object).Events();
            events.onEnter.Add(owner, enter);
            events.onSelect.Add(owner, enter);
            events.onExit.Add(owner, exit);
            events.onDeselect.Add(owner, exit);
        });
    }
    /// Escape or the gamepad's back button, while this is the last shown of all that listen to them.
    template <class Owner, class Callback>
    Widget& OnBack(Owner* owner, Callback callback) {
        return Then([=](SceneObject& object) { BackEvent(object).Add(owner, callback); });
    }
    /// An input action clicks the button, whose glyph it shows while a gamepad is in use.
    Widget& Shortcut(std::string action);
    /// Only the glyph, for an action that is read elsewhere.
    Widget& Hint(std::string action);
    Widget& Disabled();
    /// For a button whose handler plays a sound of its own.
    Widget& Silent();
    Widget& BlocksPointer();
    Widget& IgnoresPointer();
    /// Makes it a window for the gamepad: a `NavigationGroup` of the controls that it has when it is built.
    Widget& Navigable();
    /// The control that its window selects first.
    Widget& SelectedFirst();

private:
    template <class T>
    static T& Part(SceneObject& object) {
        T* part = object.GetInChildren<T>(true);
        if (!part) ThrowMissingPart(object, typeid(T));
        return *part;
    }

    [[noreturn]] static void ThrowMissingPart(const SceneObject& object, const std::type_info& type);
    static Event<>& ClickEvent(SceneObject& object);
    static Event<>& BackEvent(SceneObject& object);
    void Assemble(SceneObject& object) const;
    Widget& EditLayout(std::function<void(Layout&)> change);

    std::string name;
    Template setUp;
    std::vector<Widget> children;
    std::vector<Template> steps;
    bool isHidden = false;
};

} // namespace gleanwick
