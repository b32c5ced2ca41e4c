/*
 * Holds the automatic player's wishes as constant tables of rooms, furniture and paint. The
 * shopkeeper walks through them every morning and compares each wish with the shop as it stands,
 * so the tables keep no record of what is done, and their order decides what gets the money first.
 */
#pragma once

#include "engine/base/math.h"

#include <string_view>

// The shop that the automatic player dreams of. It works down each list, passing over what is not to be had yet.

namespace gleanwick::ShopPlan {

// The order is binding: the first locked room is the next to be bought, however cheap a later one
// may be.
constexpr std::string_view Rooms[] = {"Gallery", "Parlour", "Veranda", "Conservatory", "Library"};

struct Piece {
    std::string_view type;
    // Must be exactly the cell that the piece reports once it is placed; Place throws if the two
    // differ.
    Vec2i cell;
    bool isFlipped = false;
};

// Whether a wish is fulfilled is judged by its cell and not by its type, so a type may appear
// several times, as PineShelf does. A wish that cannot be paid for is skipped, and a cheaper one
// further down may be bought before it.
constexpr Piece Pieces[] = {
    // The first room, beginning with what a new shop owns.
    {"WoodenTable", {13, 16}},
    {"PineShelf", {19, 24}},
    {"SideTable", {22, 22}, true},
    {"ClothesRack", {8, 17}},
    {"PottedFern", {22, 24}},
    {"RagRug", {9, 20}},
    {"ChestOfDrawers", {22, 19}, true},
    {"LongTable", {17, 16}},
    {"LadderShelf", {18, 24}},
    {"WhiteShelf", {22, 15}, true},
    {"CafeTable", {15, 11}},
    {"CookieStand", {22, 21}, true},
    {"RoundRug", {19, 11}},
    {"Runner", {14, 20}},
    {"Chalkboard", {8, 22}, true},
    {"Monstera", {8, 24}},
    {"GrandfatherClock", {22, 18}, true},
    // The gallery.
    {"PineShelf", {11, 9}},
    {"LowShelf", {8, 9}},
    {"LongTable", {10, 4}},
    {"BargainBin", {15, 0}},
    {"StepDisplay", {19, 3}},
    {"KitchenDresser", {22, 7}, true},
    {"GlassCabinet", {22, 1}, true},
    {"Sideboard", {10, 0}},
    {"PottedFern", {22, 0}},
    {"Gramophone", {21, 24}},
    {"RoseCarpet", {14, 3}},
    {"TeaTrolley", {17, 9}},
    {"Samovar", {19, 9}},
    {"GiantBear", {13, 0}},
    // The parlour.
    {"ClothesRack", {1, 21}},
    {"WoodenTable", {2, 17}},
    {"OpenWardrobe", {0, 24}},
    {"ShortRail", {6, 20}, true},
    {"StandingMirror", {7, 24}},
    {"PineShelf", {7, 12}, true},
    {"Armchair", {6, 10}, true},
    {"FloorLamp", {7, 14}},
    {"BlockTable", {2, 12}},
    {"RailwayRug", {1, 11}},
    {"CatBasket", {0, 19}},
    {"Easel", {0, 15}},
    // The veranda.
    {"FlowerCart", {2, 8}},
    {"LemonTree", {0, 9}},
    {"CafeTable", {5, 5}},
    {"FruitCrate", {3, 4}},
    {"PottingBench", {4, 0}},
    {"LilyRug", {4, 4}},
    {"Sunflowers", {7, 0}},
    {"Monstera", {0, 5}},
    {"TrashCan", {7, 9}},
    // The conservatory.
    {"BanquetTable", {27, 4}},
    {"LowShelf", {25, 9}},
    {"Aquarium", {29, 9}},
    {"WhiteShelf", {32, 9}},
    {"Radiogram", {36, 5}, true},
    {"BrassRail", {27, 0}},
    {"RecordRug", {32, 3}},
    {"MirrorBall", {36, 3}},
    {"PlasterCake", {24, 0}},
    {"LemonTree", {34, 0}},
    // The library.
    {"GrandBookcase", {1, 36}},
    {"UprightPiano", {7, 30}, true},
    {"WritingDesk", {1, 32}},
    {"Sofa", {0, 27}},
    {"StorybookRug", {2, 29}},
    {"BookTower", {7, 34}},
    {"FloorLamp", {0, 36}},
    {"Sideboard", {7, 26}, true}};

struct Paint {
    std::string_view room;
    std::string_view segment;
    std::string_view style;
    // Passed on as the colour index. A segment that already has the wished style is not repainted
    // for a different colour.
    int color = -1;
};

// List each segment of a room once: two styles for the same segment would replace each other every
// morning.
constexpr Paint Paints[] = {{"Shop", "Floor", "Herringbone"},         {"Gallery", "RightWall", "Gingham", 2},
                            {"Gallery", "Floor", "Checkerboard", 1},  {"Parlour", "LeftWall", "PolkaDots"},
                            {"Parlour", "Floor", "SoftCarpet"},       {"Veranda", "Floor", "Terracotta"},
                            {"Conservatory", "Floor", "Terrazzo", 1}, {"Conservatory", "LeftWall", "Meadow"},
                            {"Conservatory", "RightWall", "Meadow"},  {"Library", "Floor", "Parquet", 0},
                            {"Library", "LeftWall", "StarryNight"}};

} // namespace gleanwick::ShopPlan
