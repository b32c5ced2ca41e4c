#pragma once

#include "engine/base/math.h"

#include <string_view>
#include <vector>

// Sets up a running shop without playing through it.

namespace gleanwick {

class CustomerRenderer;
class Furniture;
class ItemRenderer;
enum class CustomerState : std::int32_t;

namespace Stage {

/// Null when the floor does not allow it there.
Furniture* Place(std::string_view type, Vec2i cell);
/// Puts up to `count` random goods on the piece, and answers those that found room.
std::vector<ItemRenderer*> Stock(Furniture& piece, int count);
/// Every item that stands on a piece.
std::vector<ItemRenderer*> Wares();
/// Stocks the pieces evenly until that many items stand in the shop, or no more fit.
void StockUpTo(int items);
int PieceCount();
/// Unlocks rooms and stands displays in rows, with aisles between them, until the shop has that many of both.
void Enlarge(int rooms, int pieces);

/// Zooms out so that all of a shop of several rooms is in view.
void ViewWholeShop();
/// Opens the shop for the whole day to up to that many customers at once, who come one after another at once.
void OpenToCrowd(int customers);

/// A new customer who stands on the cell, in that state.
CustomerRenderer& AddCustomer(Vec2i cell, CustomerState state);
/// How many active customers are on the shop's floor.
int CustomersOnFloor();
/// The first active customer in that state, or null.
CustomerRenderer* CustomerIn(CustomerState state);

} // namespace Stage
} // namespace gleanwick
