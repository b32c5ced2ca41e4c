/*
 * Records the description of a piece of screen and replays it on scene objects. The refining
 * methods touch no object: they note a step, a child or a flag and return the same Widget, so that
 * calls chain. Build and BuildInto lead to Assemble, which runs setUp, then the children, then the
 * steps in the order of the calls. A step therefore finds the whole subtree in place, and a later
 * step overrides an earlier one. Parts are looked up only at that point, so a missing one throws
 * while building, not while describing.
 */
#include "ui/controls/widget.h"

#include "engine/base/type_name.h"
#include "engine/canvas/canvas.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/register_button.h"
#include "input/touch/device_layout.h"
#include "localisation/terms/locale.h"
#include "ui/audio/button_audio.h"
#include "ui/controls/back_handler.h"
#include "ui/controls/screen_fit.h"
#include "ui/controls/show_when.h"
#include "ui/controls/widgets.h"

#include <stdexcept>

namespace gleanwick {
namespace {

constexpr float ShortcutGlyphSize = 40;

/// Marks a control until the group around it is made.
class FirstSelection : public Component {};

void AddCanvas(SceneObject& object, int order) {
    object.Add<Canvas>(order);
    object.Add<CanvasScalerHelper>();
}

// Reuses the plate that is there, so repeated calls of OnPlate change one plate instead of
// stacking several.
Plate& PlateOf(SceneObject& object) {
    Plate* plate = object.Get<Plate>();
    return plate ? *plate : object.Add<Plate>();
}

/// Leaves out what belongs to the windows inside this one.
void Enrol(const SceneObject& object, NavigationGroup& group) {
    // Goes depth first, a parent before its children. If several controls carry the mark, the last
    // one visited becomes the default.
    if (Selectable* control = object.Get<Selectable>()) {
        group.selectableElements.emplace_back(control);
        if (object.Get<FirstSelection>()) group.defaultSelected = control;
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->Get<NavigationGroup>()) Enrol(*child, group);
    }
}

} // namespace

Widget::Widget(std::string name, Template setUp) : name(std::move(name)), setUp(std::move(setUp)) {}

SceneObject& Widget::Build(SceneObject& parent) const {
    return parent.Instantiate(name, [this](SceneObject& object) { BuildInto(object); });
}

void Widget::BuildInto(SceneObject& object) const {
    // An object that is already awake sleeps meanwhile, so that no part of it wakes before all of it is there.
    const bool wasAwake = object.IsActiveInHierarchy();
    if (wasAwake) object.SetActive(false);
    Assemble(object);
    // Below a widget that is still being assembled the canvas is yet to come.
    const bool isNested = object.Parent() && object.Parent()->GetInParents<Element>();
    // Asked after Assemble, when steps such as OnCanvas have already run. An object with an
    // Element above it gets no canvas here, because the root of that tree sees to it.
    if (!isNested && !object.GetInParents<CanvasRoot>()) AddCanvas(object, CanvasOrder::Screens);
    // A hidden widget was switched off by Assemble, and waking it here would undo that. An object
    // that was asleep on entry is left for its owner to wake.
    if (wasAwake && !isHidden) object.SetActive(true);
}

void Widget::Assemble(SceneObject& object) const {
    Element::Of(object);
    if (setUp) setUp(object);
    for (const Widget& child : children) {
        // Children go straight to Assemble, not through BuildInto, so the canvas check and the
        // waking happen once, at the root.
        object.Instantiate(child.name, [&child](SceneObject& part) { child.Assemble(part); });
    }
    // Steps come after the children because Edit searches below the object as well: the text of a
    // button, for instance, sits on a child.
    for (const Template& step : steps)
        step(object);
    if (isHidden) object.SetActive(false);
}

// Reached through Part when neither the object nor anything below it has the type. The message
// gives the object's path, to tell which widget was described wrongly.
void Widget::ThrowMissingPart(const SceneObject& object, const std::type_info& type) {
    throw std::logic_error(object.Path() + " has no " + ReadableTypeName(type.name()));
}

// Contents.

Widget& Widget::Named(std::string newName) {
    name = std::move(newName);
    return *this;
}

Widget& Widget::With(Widget child) {
    children.push_back(std::move(child));
    return *this;
}

Widget& Widget::With(std::vector<Widget> moreChildren) {
    std::ranges::move(moreChildren, std::back_inserter(children));
    return *this;
}

Widget& Widget::Then(Template step) {
    steps.push_back(std::move(step));
    return *this;
}

// Keeps a reference to the handle, not a copy, so the handle must outlive every build. Each build
// points it at the newest object.
Widget& Widget::As(Handle<SceneObject>& handle) {
    return Then([&handle](SceneObject& object) { handle = &object; });
}

Widget& Widget::As(Handle<Locale>& handle) {
    // The Locale goes on the object that holds the text, which may be a child of this widget.
    return Edit<Text>([&handle](Text& text) {
        Locale* locale = text.Object().Get<Locale>();
        handle = locale ? locale : &text.Object().Add<Locale>();
    });
}

// Only sets a flag. The object is still built in full and goes to sleep at the end of Assemble,
// whatever is chained after this call.
Widget& Widget::Hidden() {
    isHidden = true;
    return *this;
}

// Size and place.

Widget& Widget::EditLayout(std::function<void(Layout&)> change) {
    return Then([change = std::move(change)](SceneObject& object) { change(Element::Of(object).EditLayout()); });
}

Widget& Widget::Size(float width, float height) {
    return Width(width).Height(height);
}

Widget& Widget::Width(float width) {
    return EditLayout([=](Layout& layout) { layout.width = width; });
}

Widget& Widget::Height(float height) {
    return EditLayout([=](Layout& layout) { layout.height = height; });
}

Widget& Widget::MinWidth(float width) {
    return EditLayout([=](Layout& layout) { layout.minSize.x = width; });
}

Widget& Widget::MinHeight(float height) {
    return EditLayout([=](Layout& layout) { layout.minSize.y = height; });
}

Widget& Widget::MaxWidth(float width) {
    return EditLayout([=](Layout& layout) { layout.maxSize.x = width; });
}

Widget& Widget::MaxHeight(float height) {
    return EditLayout([=](Layout& layout) { layout.maxSize.y = height; });
}

Widget& Widget::Grow(float share) {
    return EditLayout([=](Layout& layout) { layout.grow = share; });
}

Widget& Widget::AlignSelf(Align align) {
    return EditLayout([=](Layout& layout) { layout.alignSelf = align; });
}

Widget& Widget::At(Vec2 anchor, Vec2 offset) {
    return EditLayout([=](Layout& layout) {
        layout.isAnchored = true;
        // One point serves as both anchors and as pivot, so the same corner of child and parent
        // meet. A Pivot call must follow At, or it is overwritten here.
        layout.anchorMin = layout.anchorMax = layout.pivot = anchor;
        layout.anchoredPosition = offset;
    });
}

Widget& Widget::InCorner(Vec2 anchor) {
    // The offset points from the anchor towards the centre. For {1, 1}, with the centre at {0.5,
    // 0.5}, it is {-1, -1} times the margin: left and down. On an axis where the anchor is centred
    // it is 0.
    return At(anchor, (Anchors::Center - anchor) * 2 * Theme::ScreenMargin);
}

Widget& Widget::Pivot(Vec2 pivot) {
    return EditLayout([=](Layout& layout) { layout.pivot = pivot; });
}

Widget& Widget::Fill(Insets margin) {
    return EditLayout([=](Layout& layout) {
        layout.isAnchored = true;
        // Anchors in opposite corners make the size follow the parent, and the margin is what is
        // left free inside it.
        layout.anchorMin = Anchors::BottomLeft;
        layout.anchorMax = Anchors::TopRight;
        layout.margin = margin;
    });
}

Widget& Widget::AboveParent(float gap) {
    return EditLayout([=](Layout& layout) {
        layout.isAnchored = true;
        // Both anchors lie on the parent's top edge, which gives the parent's width. The pivot at
        // the bottom makes the widget grow upwards from there.
        layout.anchorMin = Anchors::TopLeft;
        layout.anchorMax = Anchors::TopRight;
        layout.pivot = Anchors::Bottom;
        layout.anchoredPosition = {0, gap};
    });
}

Widget& Widget::Rotated(float degrees) {
    return Then([=](SceneObject& object) { object.SetLocalRotation(degrees); });
}

Widget& Widget::OnCanvas(int order) {
    return Then([order](SceneObject& object) { AddCanvas(object, order); });
}

Widget& Widget::InWorld(int sortingOrder) {
    return Add<WorldCanvas>(sortingOrder);
}

// Its children.

Widget& Widget::Padding(Insets padding) {
    return EditLayout([=](Layout& layout) { layout.padding = padding; });
}

Widget& Widget::Gap(float gap) {
    return EditLayout([=](Layout& layout) { layout.gap = {gap, gap}; });
}

Widget& Widget::AlignX(Align align) {
    return EditLayout([=](Layout& layout) { layout.alignX = align; });
}

Widget& Widget::AlignY(Align align) {
    return EditLayout([=](Layout& layout) { layout.alignY = align; });
}

Widget& Widget::Centered() {
    return AlignX(Align::Center).AlignY(Align::Center).Then([](SceneObject& object) {
        // Looks only at the object itself. A button whose label is a child gets that child
        // centred, but the lines inside the label need a Centered of their own.
        if (Text* text = object.Get<Text>()) text->paint.align = TextAlign::Center;
    });
}

Widget& Widget::Clipped() {
    return Edit<Element>([](Element& element) { element.clipsChildren = true; });
}

// Looks.

Widget& Widget::Tint(Color color) {
    // A step, so it sees the plate that OnPlate makes in setUp and overrides its colour, even if
    // Tint was called first. With neither plate nor image, a text on the object or below it is
    // required.
    return Then([=](SceneObject& object) {
        if (Plate* plate = object.Get<Plate>()) {
            plate->color = color;
        } else if (Image* image = object.Get<Image>()) {
            image->color = color;
        } else {
            Part<Text>(object).SetColor(color);
        }
    });
}

Widget& Widget::OnPlate(Color color, PlateShape shape) {
    // Before everything else, since graphics are drawn in the order in which they are added.
    setUp = [=, rest = std::move(setUp)](SceneObject& object) {
        PlateOf(object);
        if (rest) rest(object);
        // Set after the rest, so that with two calls of OnPlate the later one decides colour and
        // shape.
        PlateOf(object).color = color;
        PlateOf(object).EditShape() = shape;
    };
    return *this;
}

Widget& Widget::Alpha(float alpha) {
    return Edit<Element>([=](Element& element) { element.alpha = alpha; });
}

Widget& Widget::Appears(Entrance entrance) {
    return Add<Transition>(entrance);
}

Widget& Widget::MayOverlap() {
    return Edit<Element>([](Element& element) { element.mayOverlap = true; });
}

// Text.

Widget& Widget::Showing(std::string markup) {
    return Edit<Text>([markup = std::move(markup)](Text& text) { text.SetText(markup); });
}

Widget& Widget::FontSize(float size) {
    return Edit<Text>([=](Text& text) { text.SetFontSize(size); });
}

Widget& Widget::HandheldFontSize(float size) {
    // Decided while describing, not while building: elsewhere no step is recorded at all.
    if (!IsHandheld()) return *this;
    return Edit<Text>([=](Text& text) { text.Object().Add<ChangeFontSizeOnMobile>(std::as_const(text), size); });
}

Widget& Widget::Bold(bool bold) {
    return Edit<Text>([=](Text& text) { text.SetBold(bold); });
}

Widget& Widget::TextColor(Color color) {
    return Edit<Text>([=](Text& text) { text.SetColor(color); });
}

Widget& Widget::RightAligned() {
    return Edit<Text>([](Text& text) { text.paint.align = TextAlign::Right; });
}

Widget& Widget::MaxLines(int count) {
    return Edit<Text>([=](Text& text) { text.SetMaxLines(count); });
}

Widget& Widget::Outlined(Color color, float width) {
    return Edit<Text>([=](Text& text) {
        text.paint.outlineColor = color;
        text.paint.outlineWidth = width;
    });
}

// Behaviour.

Event<>& Widget::ClickEvent(SceneObject& object) {
    return Part<PushButton>(object).onClick;
}

// Adds a new handler on each call, so two OnBack calls on one widget give two handlers.
Event<>& Widget::BackEvent(SceneObject& object) {
    return object.Add<BackHandler>().onBack;
}

Widget& Widget::Hint(std::string action) {
    // The glyph sits in a stack of its own, so that placing and showing it leave the glyph's own
    // settings alone. With y up, {14, -12} puts its corner 14 to the right of the widget's bottom
    // right corner and 12 below it.
    return With(Stack(ActionGlyph(std::move(action), ShortcutGlyphSize))
                    .Named("Hint")
                    .At(Anchors::BottomRight, {14, -12})
                    .MayOverlap()
                    .Add<ShowForInputType>(InputType::Gamepad));
}

Widget& Widget::Shortcut(std::string action) {
    // Takes a copy, since the action is moved into the step below.
    Hint(action);
    return Edit<PushButton>([action = std::move(action)](PushButton& button) {
        auto& shortcut = button.Object().Add<RegisterButtonWhenActive>(action);
        shortcut.consumeKeyDown = true;
        // Not under a popup, and not while the same buttons set the cursor's speed.
        shortcut.requireEnabledNavigationGroup = true;
        // Goes through the button's OnSubmit instead of raising onClick directly.
        shortcut.callback.Add(&button, &PushButton::OnSubmit);
    });
}

Widget& Widget::Disabled() {
    return Edit<Selectable>([](Selectable& control) { control.interactable = false; });
}

Widget& Widget::Silent() {
    // Needs a ButtonAudio on the widget or below it, which the controls of widgets.cpp bring
    // along. Without one the build throws.
    return Edit<ButtonAudio>([](ButtonAudio& audio) {
        audio.overrideEvents = true;
        audio.hoverSelectSFX = "ui/hover";
    });
}

Widget& Widget::BlocksPointer() {
    return Edit<Element>([](Element& element) { element.blocksPointer = true; });
}

Widget& Widget::IgnoresPointer() {
    return Edit<Element>([](Element& element) { element.ignoresPointer = true; });
}

Widget& Widget::Navigable() {
    return Then([](SceneObject& object) {
        // The children's steps have run by now, so inner windows already have their groups and
        // Enrol passes them by. Controls added after the build are not enrolled. An existing group
        // is kept, so a second call changes nothing.
        if (!object.Get<NavigationGroup>()) Enrol(object, object.Add<NavigationGroup>());
    });
}

// Leaves a mark for Enrol to read. On the widget that is itself Navigable, this call must come
// before Navigable, since steps run in order; on a child the order takes care of itself.
Widget& Widget::SelectedFirst() {
    return Edit<Selectable>([](Selectable& control) { control.Object().Add<FirstSelection>(); });
}

} // namespace gleanwick
