/*
 * Supplies the words with which screens are described: containers, grounds, texts, pictures and
 * controls, each a function that returns a Widget by value and builds nothing yet. Private makers
 * such as TextWidget and ControlWidget add the components in setUp, and the public functions wrap
 * them or one another: Dialog is a Panel inside a Modal, Tile a Hotspot dressed as a well. As
 * steps run after setUp and in order, a wrapper can replace the spacing or look chosen inside it,
 * and so can the caller.
 */
#include "ui/controls/widgets.h"

#include "core/persistence/game_settings.h"
#include "engine/canvas/text_field.h"
#include "input/glyphs/glyph_controller.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/font_switcher.h"
#include "localisation/terms/locale.h"
#include "ui/audio/button_audio.h"
#include "ui/controls/brindlewood_dropdown.h"
#include "ui/controls/brindlewood_scroll_rect.h"
#include "ui/controls/brindlewood_slider.h"
#include "ui/controls/brindlewood_toggle.h"
#include "ui/controls/hover_note.h"
#include "ui/tutorial/clear_of_tutorial_note.h"

namespace gleanwick {
namespace {

constexpr float DialogPadding = 36;
constexpr float LargestThumbnailScale = 3;

Widget TextWidget(std::string name, std::string term, float size, bool bold) {
    return Widget(std::move(name), [=, term = std::move(term)](SceneObject& object) {
        Text& text = object.Add<Text>();
        text.SetFontSize(size);
        text.SetBold(bold);
        // No term means that the text is filled in by other code, as Badge does with Showing. A
        // FontSwitcher then stands where a Locale would be.
        if (term.empty()) {
            object.Add<FontSwitcher>();
        } else {
            object.Add<Locale>(term);
        }
    });
}

/// Controls stay out of navigation until a group takes them, so the selection never escapes from a window.
template <class Control>
Widget ControlWidget(std::string name) {
    return Widget(std::move(name), [](SceneObject& object) {
        object.Add<Control>().navigation.mode = NavigationMode::None;
        // On every control made here, so that Widget::Silent finds one to change.
        object.Add<ButtonAudio>();
    });
}

Widget ScrollWidget(Widget content, ScrollView::Axis axis) {
    // The content keeps room for focus rings, which would otherwise be cut off at the window's edges.
    content.Edit<Element>([](Element& element) {
        // This step is added after those the caller chained, so it sees their final padding. It
        // only raises a side that is too small; a larger one stays.
        Insets& padding = element.EditLayout().padding;
        for (float* side : {&padding.left, &padding.top, &padding.right, &padding.bottom}) {
            *side = std::max(*side, Theme::FocusReach + 1);
        }
    });
    return Widget("Scroll", [axis](SceneObject& object) { object.Add<BrindlewoodScrollRect>(axis); })
        .With(std::move(content));
}

// Takes and returns a reference to the caller's widget. Callers return the result by value, which
// copies it before a temporary ends.
Widget& AsWell(Widget& widget) {
    return widget.OnPlate(Palette::Paper, PlateShape::Well()).Padding(12).Edit<Plate>([](Plate& plate) {
        plate.outlineColor = Theme::WellOutline;
    });
}

/// Beside a text field: keeps it in the language's font.
class FieldFontSwitcher : public Component {
protected:
    // Asks anew every frame, so a change of the ClearFont setting or of the language's font shows
    // without any notice being sent.
    void LateUpdate() override {
        const bool isClear = GameSettings::Instance().general.ClearFont;
        Object().Get<TextField>()->SetFont(isClear ? BrinLoca::ClearFont() : BrinLoca::NormalFont());
    }
};

} // namespace

Widget detail::Container(Flow flow, int columns) {
    // Indexed by the value of the flow, so the order must follow the Flow enum, and a new flow
    // needs a name here.
    static constexpr const char* Names[] = {"Stack", "Row", "Column", "Wrap", "Grid"};
    return Widget(Names[static_cast<int>(flow)], [=](SceneObject& object) {
        Layout& layout = Element::Of(object).EditLayout();
        const bool isLine = flow == Flow::Row || flow == Flow::Wrap;
        // Row and Column get the full gap; Stack, Wrap and Grid get the small one.
        const float gap = flow == Flow::Row || flow == Flow::Column ? Theme::Gap : Theme::SmallGap;
        layout.flow = flow;
        layout.columns = columns;
        layout.gap = {gap, gap};
        // Lines start at the left at their own width and are centred in height. A Column or Grid
        // stretches its children across and starts at the top, and a Stack stretches them both
        // ways.
        layout.alignX = isLine ? Align::Start : Align::Stretch;
        layout.alignY = isLine ? Align::Center : flow == Flow::Stack ? Align::Stretch : Align::Start;
    });
}

Widget Spacer() {
    // Being empty, it shows nothing and only takes spare room: in a row it pushes what follows it
    // to the far end.
    return Widget("Spacer").Grow();
}

Widget Divider() {
    // Only the height is fixed. The width comes from the parent, as in a Column, which stretches
    // its children.
    return Widget("Divider").OnPlate(Theme::WellOutline, PlateShape::Flat(2)).Height(3);
}

Widget Scroll(Widget content) {
    return ScrollWidget(std::move(content), ScrollView::Axis::Vertical);
}

Widget ScrollSideways(Widget content) {
    return ScrollWidget(std::move(content), ScrollView::Axis::Horizontal);
}

// Grounds.

Widget Panel(Widget content) {
    return Widget("Panel")
        .OnPlate(Palette::Cream)
        .Padding(Theme::PanelPadding)
        .BlocksPointer()
        .With(std::move(content));
}

Widget Well(Widget content) {
    return AsWell(Widget("Well").With(std::move(content)));
}

Widget Pill(Widget content) {
    return Widget("Pill")
        .OnPlate(Palette::Cream, {.radius = PlateShape::Pill().radius, .lip = Theme::ControlLip})
        .Padding({16, 10, 22, 10})
        .BlocksPointer()
        .With(std::move(content));
}

// The scrim fills its parent and takes the pointer, so nothing behind it can be clicked. The
// content, kept a screen margin from the edges, pops while the scrim fades. Navigable on the outer
// widget gathers the controls of the whole window.
Widget Modal(std::string name, Widget content) {
    return Widget(std::move(name))
        .OnPlate(Theme::Scrim, PlateShape::Flat())
        .Fill()
        .Padding(Theme::ScreenMargin)
        .Centered()
        .BlocksPointer()
        .Appears(Entrance::Fade)
        .With(std::move(
            content.Appears(Entrance::Pop).Add<FingerSized>().Add<GrowOnHandheld>().Add<ClearOfTutorialNote>()))
        .Navigable();
}

Widget Dialog(std::string name, Widget content) {
    // Panel has already set its own padding; this later step replaces it with 36.
    return Modal(std::move(name), Panel(std::move(content)).Padding(DialogPadding));
}

// Text.

Widget Title(std::string term) {
    // The text is on this very object, so Centered aligns its lines.
    return TextWidget("Title", std::move(term), Theme::TitleSize, true).Centered();
}

Widget Heading(std::string term) {
    return TextWidget("Heading", std::move(term), Theme::HeadingSize, true);
}

Widget Label(std::string term) {
    return TextWidget("Label", std::move(term), Theme::TextSize, true);
}

Widget Paragraph(std::string term) {
    return TextWidget("Paragraph", std::move(term), Theme::TextSize, false);
}

Widget Caption(std::string term) {
    return TextWidget("Caption", std::move(term), Theme::SmallTextSize, true).TextColor(Theme::SoftTextColor);
}

// Pictures.

Widget Art(std::string sprite) {
    return Widget("Art", [sprite = std::move(sprite)](SceneObject& object) { object.Add<Image>(Sprite(sprite)); });
}

Widget Icon(std::string sprite, float size) {
    return Art(std::move(sprite)).Named("Icon").Size(size);
}

Widget Thumbnail(float size, std::string sprite) {
    return Art(std::move(sprite)).Named("Thumbnail").Size(size).Edit<Image>([](Image& image) {
        image.fit = ImageFit::Painted;
        image.maxScale = LargestThumbnailScale;
    });
}

// Small things.

Widget Chip(std::string term, Color color) {
    // Text and plate share one object. That works because OnPlate wraps the text's setUp and adds
    // the plate first, which puts it behind the letters.
    return TextWidget("Chip", std::move(term), Theme::SmallTextSize, true)
        .OnPlate(color, PlateShape::Pill())
        .Padding({18, 7})
        .Centered();
}

Widget Badge(std::string markup) {
    // The least width equals the height, 36, so a single digit sits on a round plate and longer
    // markup widens it. At the top right, {12, 12} lets it stick out 12 beyond the parent both
    // ways.
    return TextWidget("Badge", {}, Theme::SmallTextSize, true)
        .Showing(std::move(markup))
        .OnPlate(Palette::Rose, PlateShape::Pill())
        .Padding({9, 0})
        .MinWidth(36)
        .Height(36)
        .Centered()
        .At(Anchors::TopRight, {12, 12})
        .MayOverlap()
        .Appears(Entrance::Pop);
}

Widget PriceTag(std::string icon) {
    // The amount has no term, as the owner writes the number. It is the only text here, so
    // Edit<Text> or As on the price reaches it.
    return Row(Icon(std::move(icon), 38), Label().Named("Amount")).Named("Price").Gap(Theme::SmallGap);
}

Widget ProgressBar(Handle<Plate>& bar, Color color) {
    return Widget("Progress")
        .Add<KeptClearOfNotes>()
        .OnPlate(Theme::WellOutline, PlateShape::Pill())
        .MinWidth(80)
        .Height(24)
        .With(Widget("Bar").OnPlate(color, PlateShape::Pill()).As(bar));
}

Widget ActionGlyph(std::string action, float size) {
    // Only the height is fixed, so the width is free to differ between glyphs.
    return Art().Named("Glyph").Height(size).Add<GlyphController>(std::move(action));
}

// Buttons.

Widget Hotspot(std::string name, Widget content) {
    // A button without any look of its own; Button, Tab and Tile dress it.
    return ControlWidget<GroupButton>(std::move(name)).With(std::move(content));
}

Widget Button(std::string name, Widget content) {
    return Hotspot(std::move(name), std::move(content))
        .OnPlate(Palette::Paper, PlateShape::Control())
        .Padding({26, 8})
        .MinHeight(Theme::ControlHeight)
        .Centered();
}

// A plain string lands here and not in the overload above, since Widget's constructor is explicit.
Widget Button(std::string name, std::string term) {
    return Button(std::move(name), Label(std::move(term)).Centered());
}

Widget IconButton(std::string name, std::string sprite, float size) {
    // The icon takes 0.64 of the side, rounded to whole units: 50 gives 32, and 64 gives 40.96, so
    // 41. The padding of Button is removed, as it would leave less room than that.
    return Button(std::move(name), Icon(std::move(sprite), std::round(size * 0.64f))).Padding(0).Size(size);
}

Widget CloseButton() {
    return IconButton("Close", "ui/close")
        .Danger()
        .Hint("Interface/Cancel")
        .Add<SceneObjectRescaler>(Insets(Theme::Gap));
}

Widget BackButton() {
    // Here too the hint is only a picture. The row's gap is replaced by 10.
    return Button("Back", Row(Icon("ui/back", 32), Label("General/Back")).Gap(10)).Hint("Interface/Cancel");
}

Widget Tab(std::string name, Widget content) {
    return Hotspot(std::move(name), std::move(content))
        .OnPlate(Palette::Paper, {.radius = Theme::ControlRadius, .lip = 0, .isOpenBelow = true})
        .Padding({26, 8, 26, 6})
        .MinHeight(52)
        .AlignSelf(Align::End)
        .Centered();
}

Widget Tab(std::string name, std::string term) {
    return Tab(std::move(name), Label(std::move(term)).FontSize(Theme::SmallTextSize + 2).Centered());
}

Widget Tile(std::string name, Widget content) {
    // Named, because AsWell takes a reference that a temporary cannot bind to.
    Widget tile = Hotspot(std::move(name), std::move(content));
    return AsWell(tile);
}

// Other controls.

Widget Switch(std::string name, std::string term) {
    Widget toggle = ControlWidget<BrindlewoodToggle>(std::move(name));
    // Without a term the toggle stands alone and has no text, so the text methods would throw on
    // it.
    return term.empty() ? toggle : toggle.With(Label(std::move(term)));
}

Widget SliderBar(std::string name, float minValue, float maxValue) {
    return ControlWidget<BrindlewoodSlider>(std::move(name)).Centered().Edit<Slider>([=](Slider& slider) {
        slider.minValue = minValue;
        slider.maxValue = maxValue;
        // Set after the range, and without notice, so that building a slider does not count as a
        // change by the player. A slider from 5 to 10 starts at 5.
        slider.SetValueWithoutNotify(minValue);
    });
}

Widget DropdownList(std::string name, std::vector<std::string> options) {
    return ControlWidget<BrindlewoodDropdown>(std::move(name))
        .OnPlate(Palette::Paper, PlateShape::Control())
        .Padding({20, 8})
        .MinHeight(Theme::ControlHeight)
        .With(Label().Named("Value"))
        .Edit<Dropdown>([options = std::move(options)](Dropdown& dropdown) { dropdown.SetOptions(options); });
}

Widget InputField(std::string name, int graphemeLimit) {
    return ControlWidget<TextField>(std::move(name))
        .OnPlate(Theme::Field, {.radius = Theme::ControlRadius, .lip = 0})
        .Padding({18, 8})
        .MinHeight(Theme::ControlHeight - 4)
        .Add<FieldFontSwitcher>()
        .Edit<TextField>([=](TextField& field) { field.SetGraphemeLimit(graphemeLimit); });
}

} // namespace gleanwick
