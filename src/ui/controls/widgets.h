#pragma once

// The words that screens are written in. See docs/ui.md.

#include "ui/controls/brindlewood_button.h"
#include "ui/controls/widget.h"

namespace gleanwick {

namespace detail {

Widget Container(Flow flow, int columns = 1);

/// Each child is a widget or a vector of them.
template <class... Children>
Widget Holding(Widget parent, Children&&... children) {
    (parent.With(std::forward<Children>(children)), ...);
    return parent;
}

} // namespace detail

// Arrangements.

/// Left to right, centred on one line.
template <class... Children>
Widget Row(Children&&... children) {
    return detail::Holding(detail::Container(Flow::Row), std::forward<Children>(children)...);
}

/// Top to bottom, all as wide as the column.
template <class... Children>
Widget Column(Children&&... children) {
    return detail::Holding(detail::Container(Flow::Column), std::forward<Children>(children)...);
}

/// On top of each other, all as large as the stack.
template <class... Children>
Widget Stack(Children&&... children) {
    return detail::Holding(detail::Container(Flow::Stack), std::forward<Children>(children)...);
}

/// A row that goes on below when it is full.
template <class... Children>
Widget Wrap(Children&&... children) {
    return detail::Holding(detail::Container(Flow::Wrap), std::forward<Children>(children)...);
}

/// Equal cells, row by row.
template <class... Children>
Widget Grid(int columns, Children&&... children) {
    return detail::Holding(detail::Container(Flow::Grid, columns), std::forward<Children>(children)...);
}

/// Takes the spare room of a row or column.
Widget Spacer();
Widget Divider();
/// A window onto `content` (a `BrindlewoodScrollRect`). Give it a height, or let it grow.
Widget Scroll(Widget content);
Widget ScrollSideways(Widget content);

// Grounds.

/// Cream, outlined, with a lip. It stops the pointer.
Widget Panel(Widget content);
/// A soft hollow in a panel: a slot, a list, a group of details.
Widget Well(Widget content);
/// A panel with round ends, for a counter.
Widget Pill(Widget content);
/// A whole screen that dims and blocks what is behind it, centres `content`, eases in and out and is `Navigable`.
Widget Modal(std::string name, Widget content);
/// A `Modal` around a panel.
Widget Dialog(std::string name, Widget content);

// Text. With a term it has a `Locale`; without one it is a plain `Text` in the language's font.

Widget Title(std::string term = {});
Widget Heading(std::string term = {});
Widget Label(std::string term = {});
/// Running text, in the lighter weight.
Widget Paragraph(std::string term = {});
/// Small and soft.
Widget Caption(std::string term = {});

// Pictures (`Image`).

Widget Icon(std::string sprite = {}, float size = Theme::IconSize);
/// At the size at which it was drawn.
Widget Art(std::string sprite = {});
/// An item, a piece of furniture or a portrait, fitted into a square by its painted part.
Widget Thumbnail(float size, std::string sprite = {});

// Small things.

/// A word on a coloured pill: a tag, a state.
Widget Chip(std::string term = {}, Color color = Palette::Sage);
/// A rose dot with a number or a sign, on the top right corner of the widget that it is added to with `With`.
Widget Badge(std::string markup = "!");
/// An icon and an amount; `As` a `Text` sets the amount.
Widget PriceTag(std::string icon = "ui/coin");
/// `bar->fillAmount` is the progress.
Widget ProgressBar(Handle<Plate>& bar, Color color = Palette::Sage);
/// The picture of the key or button for an input action.
Widget ActionGlyph(std::string action, float size = Theme::IconSize);

// Buttons (`GroupButton`). They sound, and the gamepad reaches them once a navigation group has them.

Widget Button(std::string name, std::string term);
Widget Button(std::string name, Widget content);
Widget IconButton(std::string name, std::string sprite, float size = Theme::ControlHeight);
/// Named "Close" and "Back". They show the glyph of the button that `OnBack` hears.
Widget CloseButton();
Widget BackButton();
/// Stands on the top edge of a panel: `Column(Row(Tab(..), Tab(..)), Panel(..)).Gap(0)`. See `SetChosen`.
Widget Tab(std::string name, std::string term);
Widget Tab(std::string name, Widget content);
/// A `Well` that can be clicked: a slot, an entry of a list. See `SetChosen`.
Widget Tile(std::string name, Widget content);
/// Makes anything a button without changing its looks; it grows under the pointer.
Widget Hotspot(std::string name, Widget content);

// Other controls.

/// A `BrindlewoodToggle`, with a label at its left.
Widget Switch(std::string name, std::string term = {});
/// A `BrindlewoodSlider`.
Widget SliderBar(std::string name, float minValue = 0, float maxValue = 1);
/// A `BrindlewoodDropdown`; the options are terms.
Widget DropdownList(std::string name, std::vector<std::string> options = {});
/// A `TextField`.
Widget InputField(std::string name, int graphemeLimit = 0);

} // namespace gleanwick
