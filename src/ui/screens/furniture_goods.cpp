/*
 * Gives three kinds of goods one interface, so that callers can mostly treat them alike. The two
 * lists build the entries, and each question is then passed on to whichever pointer is set. Stock
 * and the mark for new goods live in the objects pointed to, so copies of an entry share them.
 */
#include "ui/screens/furniture_goods.h"

#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_template.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room_style.h"
#include "items/catalogue/item.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

/// Keeps a stool from filling its tile as a wardrobe does.
constexpr float MaxPictureScale = 1.6f;

} // namespace

std::vector<FurnitureGoods> FurnitureGoods::Of(const ProgressionDataLevel& level) {
    std::vector<FurnitureGoods> all;
    for (const FurnitureTemplate* furniture : level.furnitures) {
        all.push_back({.furnitureID = furniture->ID});
    }
    for (const RoomStyleEntry& entry : level.roomStyleEntries) {
        all.push_back({.roomStyle = entry.style, .colorIndex = entry.index});
    }
    return all;
}

std::vector<FurnitureGoods> FurnitureGoods::Of(const FurnitureCategory& category) {
    std::vector<FurnitureGoods> all;
    for (const FurnitureTemplate* furniture : category.FurnitureList()) {
        // A template without an ID is left out, as the other methods read name, price and stock
        // through the ID.
        if (furniture->ID) all.push_back({.furnitureID = furniture->ID});
    }
    for (Item* item : category.ItemList()) {
        all.push_back({.item = item});
    }
    for (RoomStyle* style : category.RoomStyles()) {
        // Starts at -1, the paint without a colour index: a style with 3 colours gives -1, 0, 1
        // and 2, so four entries, and one with none gives a single entry.
        for (int color = -1; color < style->ColorCount(); ++color) {
            all.push_back({.roomStyle = style, .colorIndex = color});
        }
    }
    return all;
}

std::string FurnitureGoods::Name() const {
    // With no style and no item the furniture ID is read unchecked, so an entry with nothing set
    // must not get here.
    if (!roomStyle) return item ? item->name : furnitureID->name;
    // Index 2 adds #2 to the style's name, which keeps the colours apart; -1 adds nothing.
    return colorIndex < 0 ? roomStyle->name : fmt::format("{}#{}", roomStyle->name, colorIndex);
}

std::string FurnitureGoods::LocaID() const {
    if (roomStyle) return roomStyle->LocaID(colorIndex);
    return item ? item->LocaID() : furnitureID->LocaID();
}

Widget FurnitureGoods::Picture(float size) const {
    // Captures a copy, so the edit does not depend on this entry staying alive; the objects it
    // points to must.
    return Thumbnail(size).Edit<Image>([goods = *this](Image& image) {
        image.maxScale = MaxPictureScale;
        if (goods.roomStyle) {
            image.SetSprite(goods.roomStyle->previewSprite,
                            goods.roomStyle->GetUIMaterialForColorIndex(goods.colorIndex));
        } else {
            image.SetSprite(goods.item ? goods.item->sprite : goods.furnitureID->furnitureTemplate->previewSprite);
        }
    });
}

int FurnitureGoods::IngamePrice() const {
    if (roomStyle) return roomStyle->IngamePrice();
    return item ? item->GetIngamePrice(false) : furnitureID->furnitureTemplate->IngamePrice();
}

bool FurnitureGoods::IsUnlocked() const {
    if (roomStyle) return roomStyle->IsColorUnlocked(colorIndex);
    return item ? item->IsLoaded : furnitureID->IsUnlocked();
}

int FurnitureGoods::Owned() const {
    if (roomStyle) return roomStyle->state.GetAmountForColorIndex(colorIndex);
    return item ? item->data.inventory : furnitureID->data.inventoryAmount;
}

void FurnitureGoods::AddOwned(int amount) const {
    if (roomStyle) return roomStyle->state.AddAmountForIndex(colorIndex, amount);
    // The reference binds to the real count, so the assignment below changes the stock itself and
    // not a copy.
    int& owned = item ? item->data.inventory : furnitureID->data.inventoryAmount;
    owned = SaturatingAdd(owned, amount);
}

bool FurnitureGoods::IsNewlyUnlocked() const {
    if (roomStyle) return roomStyle->state.IsColorIndexNewlyUnlocked(colorIndex);
    // Items carry no such mark here and never count as new.
    return furnitureID && furnitureID->data.isNewlyUnlocked;
}

void FurnitureGoods::ClearNewlyUnlocked() const {
    if (roomStyle) roomStyle->state.SetColorIndexNewlyUnlocked(colorIndex, false);
    if (furnitureID) furnitureID->data.isNewlyUnlocked = false;
}

} // namespace gleanwick
