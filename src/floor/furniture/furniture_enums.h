#pragma once

namespace gleanwick {

enum class FurnitureType {
    Furniture = 0,
    Decoration = 1,
    Carpet = 2,
    ItemBox = 3,
    EventDecoration = 5,
    PrePlacedFurniture = 6,
    Interactable = 7,
};

/// The height class of an item, and the tallest that an item grid accepts.
enum class ItemHeight { Flat = 0, Medium = 1, Tall = 2, VeryTall = 3 };

/// Why a carried item finds no spot where it is held.
enum class PlaceRefusal {
    None,
    /// No item grid is within reach.
    NoFurniture,
    /// The nearest grid is a rail and the item stands, or the other way round.
    WrongKind,
    TooTall,
    /// The nearest grid takes the item but has no free slots for it there.
    Full,
};

/// The kind of a category tab. Paint is `Ground` or `Walls`; `House` is the tab that holds those two.
enum class CategoryType { Furniture = 0, DecoFurniture = 1, Ground = 2, Walls = 3, Deco = 4, House = 5 };

} // namespace gleanwick
