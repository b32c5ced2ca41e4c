#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Furniture;
class Item;
class ItemBox;
class ItemRenderer;

/// Sets a running shop up without the player's hands. Whatever cannot be done throws.
namespace Goods {

Item& Named(std::string_view id);
Furniture& Stand(std::string_view type, Vec2i cell, bool flipped = false);
/// On the first free slots of the piece that take the item.
ItemRenderer& Put(std::string_view id, Furniture& piece);
/// The same, answering null when there are none.
ItemRenderer* TryPut(Item& item, Furniture& piece);
/// Fills the piece's grids with the entries of a tag, in turn, leaving every `gap`th slot free.
void Fill(Furniture& piece, std::string_view tag, int gap = 0);
/// A box of these items, bought and standing on the floor.
std::shared_ptr<ItemBox> Deliver(const std::vector<std::string_view>& ids);
/// The pieces and boxes on the floor that any part of that screen rectangle would hide, by name.
std::vector<std::string> Under(const Rect& screenRect, bool boxesOnly = false);
/// The world point at which the player aims for that slot of the piece.
Vec2 SlotOf(const Furniture& piece, Vec2i slot, std::size_t grid = 0);

} // namespace Goods
} // namespace gleanwick
