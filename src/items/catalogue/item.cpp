/*
 * Turns an authored design into a loaded catalogue entry and answers questions about it. The
 * static lookups go through ItemCatalogue::Built, so the first of them builds the catalogue.
 * During that build the catalogue calls ItemLoaded, which fills the cells, groups, tags and
 * material that the other methods read. The JSON codec writes an item as its id and finds the
 * entry again through Parse.
 */
#include "items/catalogue/item.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"
#include "engine/io/members.h"
#include "items/catalogue/item_catalogue.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_misses.h"
#include "items/catalogue/item_tag.h"
#include "items/catalogue/rarity_level.h"

#include <algorithm>

namespace gleanwick {
namespace {

// A count and not a flag, so that nested QuietItemMisses scopes stay quiet until the outermost one
// ends.
RunLocal<int> quietReads;

} // namespace

QuietItemMisses::QuietItemMisses() {
    ++*quietReads;
}

QuietItemMisses::~QuietItemMisses() {
    --*quietReads;
}

bool QuietItemMisses::AreQuiet() {
    return *quietReads > 0;
}

void ItemData::Describe(Members& members) {
    members("inv", inventory, OmitDefault);
}

Item::Item(ItemDesign design) : ItemDesign(std::move(design)) {
    GenerateShortID();
}

void Item::Init() {
    ItemCatalogue::Built();
}

void Item::ReInit() {
    // Built returns a finished catalogue as it is, so it must be cleared before Init can build it
    // anew.
    ItemCatalogue::Instance().Clear();
    Init();
}

void Item::ResetAll() {
    Log::Info("ResetAll Item");
    ItemCatalogue::Instance().Clear();
}

void Item::QuitGame() {
    Log::Info("Cleanup {} item instances", GetAllItems().size());
    for (Item* item : GetAllItems()) {
        item->data = {};
    }
}

const std::vector<Item*>& Item::GetAllItems() {
    return ItemCatalogue::Built().All();
}

Item* Item::Parse(std::string_view shortId) {
    // Ids are stored in lower case, so the text is lowered to match. An empty id returns before it
    // can trigger a build.
    return shortId.empty() ? nullptr : ItemCatalogue::Built().Find(Utf8::ToLower(shortId));
}

int Item::GetIngamePrice(bool discounted) const {
    const ShopManager& shop = *Game().shopManager;
    const float fullPrice = shop.itemMultiplier * static_cast<float>(price);
    // Rounds once, at the end: price 10 with multiplier 1.5 is 15, and a discounted share of 0.75
    // makes 11.25, so 11.
    return RoundToInt(discounted ? fullPrice * shop.discountedPricePercentage : fullPrice);
}

const std::vector<Vec2i>& Item::GetCells(bool isFlipped, bool isRotated) const {
    // Flipping and rotating both swap columns and rows, so the two together cancel out.
    return isFlipped != isRotated ? flippedCells : normalCells;
}

bool Item::HasTag(const ItemTag* tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

std::vector<Item*> Item::GetAllItemsOfType() {
    return isMainItem && !allItemsOfThisType.empty() ? allItemsOfThisType : std::vector{this};
}

Item* Item::GetRandomOfItemType() {
    return isMainItem && !allItemsOfThisType.empty() ? Random::Pick(allItemsOfThisType) : this;
}

void Item::GenerateShortID() {
    // "Teddy#Blue" becomes "teddy_blue". Names that differ just in letter case, or in "#" against
    // "_", therefore share an id.
    ID = Utf8::ToLower(name);
    std::ranges::replace(ID, '#', '_');
}

void Item::ItemLoaded() {
    data = {};
    IsLoaded = true;
    canRotate = static_cast<bool>(rotatedSprite);
    if (!rarityLevel) rarityLevel = RarityLevel::Default();

    for (std::size_t missing = std::erase(tags, nullptr); missing > 0; --missing) {
        Log::Warning("An Item tag is null and was trying to be initialized!");
        Log::Warning("Found a null tag in item {}!", name);
    }
    for (ItemTag* tag : tags) {
        tag->InitializeAndAdd(*this);
    }

    // An item 2 wide and 1 high gets the normal cells (0,0) and (1,0) and the flipped cells (0,0)
    // and (0,1). Clearing first keeps a rebuild from doubling them.
    normalCells.clear();
    flippedCells.clear();
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            normalCells.push_back({column, row});
            flippedCells.push_back({row, column});
        }
    }

    FindGroups();
    if (isColorVariant) {
        // A colour clone carries its own colour list alone, so the front one is the right one. The
        // flag and the list must be set before ItemLoaded runs.
        itemMaterial = Material{}.WithColors(colorVariants.sourceColors, colorVariants.variants.front().colors);
    }
}

void Item::FindGroups() {
    groups.clear();
    for (ItemGroup* group : ItemGroup::GetAll()) {
        if (group->Contains(this)) groups.push_back(group);
    }
}

ItemNotLoadedException::ItemNotLoadedException(const Item* notLoaded)
    : std::runtime_error("Item " + (notLoaded ? notLoaded->ID : "") + " has not been loaded."), item(notLoaded) {}

Json JsonCodec<Item*>::Write(const Item* item) {
    return item ? Json(item->ID) : Json();
}

void JsonCodec<Item*>::Read(const JsonInput& input, Item*& item) {
    item = nullptr;
    if (input.Value().IsNull()) return;

    const std::string& id = input.Value().AsString();
    item = Item::Parse(id);
    // The parent of plain variants has no id in the catalogue, so strict input may also name it as
    // authored, in its exact spelling.
    if (!item && input.IsStrict()) item = ItemCatalogue::Built().FindAuthored(id);
    if (!item) {
        input.FailIfStrictUnknown("item", id);
        if (!QuietItemMisses::AreQuiet()) Log::Info("Error: Item could not be loaded from JSON: {}", Utf8::ToLower(id));
    }
}

} // namespace gleanwick
