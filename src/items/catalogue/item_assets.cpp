/*
 * Reads the item data files into the registry and stops with an error at the first entry that
 * breaks a rule. LoadItemAssets runs the readers in an order in which later files can refer to
 * earlier ones: tags and rarities, then items, then groups and box messages. ItemReader turns one
 * catalogue entry into an ItemDesign, deriving picture names, offsets and sounds that the entry
 * leaves out. Palettes are kept apart from the registry and are looked up while item colours are
 * expanded.
 */
#include "items/catalogue/item_assets.h"

#include "core/lifecycle/game_data_container.h"
#include "engine/audio/audio.h"
#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"
#include "floor/furniture/furniture_category.h"
#include "floor/grid/grid_settings.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "items/catalogue/rarity_level.h"

#include <cctype>
#include <ranges>
#include <unordered_set>

namespace gleanwick {

namespace {

// The error texts in ReadFootprint and Tags spell out this limit and the next, so they must change
// together.
constexpr int MaxFootprint = 10;
constexpr std::size_t MaxTags = 3;

// ReadCatalogue fills this before it reads items, because ReadColors looks palettes up by name.
RunLocal<OrderedMap<std::string, std::vector<Color>>> palettes;

/// "TeddyBear" gives "teddy_bear".
std::string SnakeCase(std::string_view name) {
    std::string result;
    // The letter is unsigned because isupper and tolower are undefined for negative values. An
    // underscore goes before each capital but a leading one, so "TVSet" gives "t_v_set".
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !result.empty()) result += '_';
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

void ForEachElement(const JsonInput& list, const std::function<void(const JsonInput&)>& visit) {
    for (std::size_t i = 0; i < list.Elements().size(); ++i) {
        visit(list.Element(i));
    }
}

/// The catalogue cannot be asked for names while it is being read, so references are looked up here.
template <class T>
T* Resolve(const AssetList<T>& list, const std::string& name, const Members& members, std::string_view member) {
    T* asset = list.Find(name);
    // Callers use the result without a null test, so an unknown name has to end the read here.
    members.Check(asset != nullptr, member, "unknown name \"" + name + "\"");
    return asset;
}

struct VariantRecord {
    // Becomes the part after "#" in the clone's name and, in snake case, the ending of its
    // picture's name.
    std::string name;
    std::vector<std::string> tags;

    void Describe(Members& members) {
        members("name", name, Required);
        members("tags", tags);
    }
};

/// Written as its palettes alone when it has no tags of its own.
struct ColorRecord {
    std::string names;
    std::vector<std::string> tags;
};

} // namespace

template <>
struct JsonCodec<ColorRecord> {
    static Json Write(const ColorRecord& record) { return record.names; }

    static void Read(const JsonInput& input, ColorRecord& record) {
        // A plain string such as "red+blue" is the short form of an object with just "colors". Its
        // tags stay empty, so the clone inherits those of the item.
        if (input.Value().IsString()) return FromJson(input, record.names);
        Members members(input);
        members("colors", record.names, Required);
        members("tags", record.tags);
        members.RejectUnknown();
    }
};

namespace {

/// Expands the short form of one item and checks it.
class ItemReader {
public:
    ItemReader(const JsonInput& input, const GameDataContainer& registry) : members(input), data(registry) {}

    // The order matters: picture names are derived from the item's name, and ReadColors inspects
    // the sprites and variants that ReadPictures has set. RejectUnknown comes last, once the known
    // members have been asked for.
    ItemDesign Read() {
        members("name", item.name, Required);
        ReadTrade();
        ReadFootprint();
        ReadPictures();
        ReadColors();
        ReadSounds();
        members.RejectUnknown();
        return item;
    }

private:
    template <class T>
    T Value(std::string_view member, T fallback = {}) {
        // The member is read into the by-value fallback, which comes back unchanged when the entry
        // leaves the member out.
        members(member, fallback);
        return fallback;
    }

    std::vector<ItemTag*> Tags(const std::vector<std::string>& names) const {
        members.Check(names.size() <= MaxTags, "tags", "holds more than three tags");
        std::vector<ItemTag*> tags;
        for (const std::string& name : names) {
            // The name always finds itself, so a count of 2 or more means a repeat.
            members.Check(std::ranges::count(names, name) == 1, "tags", "repeats \"" + name + "\"");
            tags.push_back(Resolve(data.itemTags, name, members, "tags"));
        }
        return tags;
    }

    Sprite Picture(const std::string& name) const {
        Sprite sprite = Sprite::Find(name);
        members.Check(static_cast<bool>(sprite), "sprite", "there is no picture \"" + name + "\"");
        return sprite;
    }

    void ReadTrade() {
        members("price", item.price, Required);
        members.Check(item.price > 0, "price", "must be positive");
        members("FurnitureCategory", item.FurnitureCategory);
        members("isSaleSign", item.isSaleSign);
        // The default depends on the category read above: furniture-like items are not for sale in
        // the usual way unless the entry says so, while others are.
        item.canBeBought = Value("canBeBought", item.FurnitureCategory == nullptr);
        item.tags = Tags(Value<std::vector<std::string>>("tags"));
        members.Check(!item.canBeBought || !item.tags.empty(), "tags", "an item for sale needs a tag");
        // An entry without a rarity gets the first one in the registry, so at least one must be
        // registered. ReadRarities sees to that by refusing an empty list.
        item.rarityLevel = Resolve(data.rarities, Value("rarity", data.rarities[0]->title), members, "rarity");

        // The remaining checks concern decoration items and sale signs alone.
        if (!item.FurnitureCategory && !item.isSaleSign) return;
        members.Check(item.rarityLevel->itemRarity == 0, "rarity", "would put a decoration item into boxes");
        members.Check(!members.Has("colors") && !members.Has("variants"), "FurnitureCategory",
                      "the stock of a variant is not saved");
    }

    void ReadFootprint() {
        members("placementType", item.placementType);
        members("itemHeight", item.itemHeight);
        const Vec2i size = Value("size", Vec2i{1, 1});
        const bool hangs = item.placementType == ItemPlacementType::Hanging;
        // The smaller side must be at least 1 and the larger at most the limit, so a hanging item
        // can be nothing but 1 by 1.
        members.Check(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= (hangs ? 1 : MaxFootprint), "size",
                      "must lie between 1 and 10, and be 1 for a hanging item");
        item.width = size.x;
        item.height = size.y;

        // The size becomes a float vector before it is halved, so a width of 3 gives 1.5 cells and
        // not 1.
        const Vec2 middle = GridSettings::Items().Cell2World(size.ToVec2() / 2);
        item.spriteOffset = Value("spriteOffset", middle);
        // Derived from the computed middle, so an authored spriteOffset does not shift this
        // default.
        item.rotationOffset = Value("rotationOffset", Vec2{-2 * middle.x, 0});
        item.mouseOffset = Value("mouseOffset", hangs ? Vec2{0, 0.4f} : Vec2{});
    }

    void ReadPictures() {
        // "TeddyBear" looks for "items/teddy_bear", its variant "Blue" for
        // "items/teddy_bear_blue", and the rotated drawing of that for
        // "items/teddy_bear_blue_rotated".
        const std::string picture = Value("sprite", "items/" + SnakeCase(item.name));
        const bool rotates = Value("rotates", false);
        // Without "rotates" this yields an empty sprite, from which ItemLoaded concludes that the
        // item cannot rotate.
        const auto rotated = [&](const std::string& name) { return rotates ? Picture(name + "_rotated") : Sprite(); };

        for (const VariantRecord& variant : Value<std::vector<VariantRecord>>("variants")) {
            const std::string name = picture + "_" + SnakeCase(variant.name);
            item.variants.push_back({variant.name, Picture(name), rotated(name), Tags(variant.tags)});
        }
        // A parent of variants needs no picture under its own name, so it borrows that of its
        // first variant. Its rotated sprite stays empty.
        item.sprite = item.variants.empty() ? Picture(picture) : item.variants.front().normalSprite;
        if (item.variants.empty()) item.rotatedSprite = rotated(picture);
    }

    std::vector<Color> Colors(const std::string& names) const {
        std::vector<Color> colors;
        // "red+blue" appends the shades of blue to those of red. The order counts, because colours
        // are replaced by position.
        for (const auto part : std::views::split(names, '+')) {
            const std::string name(part.begin(), part.end());
            const std::vector<Color>* palette = palettes->Find(name);
            members.Check(palette != nullptr, "colors", "unknown palette \"" + name + "\"");
            colors.insert(colors.end(), palette->begin(), palette->end());
        }
        return colors;
    }

    void ReadColors() {
        const auto records = Value<std::vector<ColorRecord>>("colors");
        if (records.empty()) return;
        members.Check(item.variants.empty(), "colors", "an item has colours or variants, not both");
        item.hasColorVariants = true;

        // The first entry names the colours found in the picture, and the later ones replace them.
        // Three entries therefore make two clones, numbered 0 and 1.
        const std::vector<Color>& sources = item.colorVariants.sourceColors = Colors(records.front().names);
        members.Check(std::ssize(sources) <= Material::MaxColorPairs, "colors", "replaces more than eight colours");
        // Each picture present must contain at least one source colour among its keys, or
        // recolouring would leave it unchanged. An item that does not rotate has an empty second
        // sprite, which passes.
        for (const Sprite& sprite : {item.sprite, item.rotatedSprite}) {
            const auto isKey = [&sprite](Color color) { return sprite.HasKey(color.ToColor32()); };
            members.Check(!sprite || std::ranges::any_of(sources, isKey), "colors",
                          "the picture's data-keys hold no shade of the first palette");
        }
        for (const ColorRecord& record : records | std::views::drop(1)) {
            item.colorVariants.variants.push_back({Colors(record.names), Tags(record.tags)});
            // Compares the number of colours, since source and replacement are paired by index:
            // three source colours need three replacements.
            members.Check(item.colorVariants.variants.back().colors.size() == sources.size(), "colors",
                          "every entry must name as many palettes as the first");
        }
    }

    void ReadSounds() {
        const auto material = Value<std::string>("material");
        if (!material.empty()) {
            // Material "wood" gives "item/pickup_wood" and "item/drop_wood".
            item.OnPickupSfx = "item/pickup_" + material;
            item.OnDropSfx = "item/drop_" + material;
            members.Check(Audio::HasEvent(item.OnDropSfx), "material", "has no sounds");
        }
        // Read after the material, so that a sound named in the entry overrides the derived one.
        members("OnPickupSfx", item.OnPickupSfx);
        members("OnDropSfx", item.OnDropSfx);
        members("OnSelectSfx", item.OnSelectSfx);
    }

    Members members;
    const GameDataContainer& data;
    ItemDesign item;
};

void ReadTags(const JsonInput& input, GameDataContainer& data) {
    ForEachElement(input, [&data](const JsonInput& element) {
        auto tag = std::make_shared<ItemTag>();
        FromJson(element, *tag);
        // The test comes before Add, as the tag would otherwise find itself.
        if (data.itemTags.Find(tag->name)) element.Fail("repeats the name \"" + tag->name + "\"");
        data.itemTags.Add(std::move(tag));
    });
    if (data.itemTags.empty()) input.Fail("must not be empty");
}

void ReadRarities(const JsonInput& input, GameDataContainer& data) {
    Members members(input);
    std::vector<RarityLevel> rarities;
    members("rarities", rarities);
    members.Check(!rarities.empty(), "rarities", "must not be empty");
    members("tagRarities", data.tagRarities);
    members.Check(!data.tagRarities.empty(), "tagRarities", "must not be empty");
    members.RejectUnknown();
    // File order is kept, which makes the first rarity the default for items that name none.
    for (const RarityLevel& rarity : rarities) {
        data.rarities.Add(std::make_shared<RarityLevel>(rarity));
    }
}

void ReadCatalogue(GameDataContainer& data) {
    // Must come before the items, whose colours refer to these palettes.
    AssetFiles::Read("data/items/palettes.json", *palettes);
    std::unordered_set<std::string> ids;
    for (const std::string& file : AssetFiles::List("data/items/catalogue")) {
        AssetFiles::ReadWith(file, [&](const JsonInput& list) {
            ForEachElement(list, [&](const JsonInput& element) {
                const Item& item = data.serializedItems.Add(std::make_shared<Item>(ReadItem(element, data)));
                // Compares ids and not names, across all catalogue files, so "Mug" and "mug"
                // collide. Ids of clones are compared later, when the catalogue is built.
                if (!ids.insert(item.ID).second) element.Fail("repeats the name \"" + item.name + "\"");
            });
        });
    }
    if (data.serializedItems.empty()) throw AssetError("data/items/catalogue", "holds no items");
}

void ReadGroups(const JsonInput& input, GameDataContainer& data) {
    ForEachJsonEntry(input, [&data](const std::string& name, const JsonInput& list) {
        ItemGroup& group = data.itemGroups.Add(std::make_shared<ItemGroup>());
        group.name = name;
        ForEachElement(list, [&](const JsonInput& element) {
            const std::string& itemName = element.Value().AsString();
            // Groups name authored items, as no clones exist yet. The catalogue adds the clones of
            // a member when it builds.
            group.items.push_back(data.serializedItems.Find(itemName));
            if (!group.items.back()) element.FailIfStrictUnknown("item", itemName);
        });
        if (group.items.empty()) list.Fail("must not be empty");
    });
}

void ReadBoxMessages(const JsonInput& input, GameDataContainer& data) {
    BoxMessageContainer& container = data.boxMessages.Add(std::make_shared<BoxMessageContainer>());
    ForEachJsonEntry(input, [&](const std::string& tagName, const JsonInput& list) {
        ItemTag* tag = data.itemTags.Find(tagName);
        if (!tag) list.FailIfStrictUnknown("tag", tagName);
        // An entry whose tag was not found carries a null tag, and the catalogue skips it when
        // handing out notes.
        ForEachElement(list,
                       [&](const JsonInput& text) { container.entries.push_back({tag, text.Value().AsString()}); });
    });
}

} // namespace

ItemDesign ReadItem(const JsonInput& input, const GameDataContainer& data) {
    return ItemReader(input, data).Read();
}

void LoadItemAssets(GameDataContainer& data) {
    const auto read = [&data](std::string_view file, void (*reader)(const JsonInput&, GameDataContainer&)) {
        AssetFiles::ReadWith(file, [&](const JsonInput& input) { reader(input, data); });
    };
    // Tags and rarities must be in the registry before the items that name them, and items before
    // the groups. Box messages need just the tags.
    read("data/items/tags.json", ReadTags);
    read("data/items/rarities.json", ReadRarities);
    ReadCatalogue(data);
    read("data/items/groups.json", ReadGroups);
    read("data/items/box_messages.json", ReadBoxMessages);
}

} // namespace gleanwick
