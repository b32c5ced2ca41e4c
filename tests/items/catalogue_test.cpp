/*
 * Runs the launched game and checks its item catalogue: how authored designs turn into entries,
 * how random draws pick among them, how prices are rounded and how faulty JSON is reported. Tests
 * of the rules first call Author, which swaps the loaded items for a few designs, so their
 * expected numbers do not depend on the game's own data. The remaining tests leave that data in
 * place and check it item by item and tag by tag. All of them reach the catalogue through the
 * running game's data container, which is why SetUp launches first.
 */
#include "core/lifecycle/game_data_container.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_template.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_assets.h"
#include "items/catalogue/item_factory.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "items/catalogue/rarity_level.h"
#include "localisation/terms/brin_loca.h"
#include "support/game_test.h"
#include "support/goods.h"

#include <array>
#include <cmath>
#include <set>

namespace gleanwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Catalogue : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// Replaces the game's items by these.
    void Author(const std::vector<ItemDesign>& designs) {
        // Items and groups are also found through static lookups such as Item::GetAllItems, so
        // these are reset along with the container's own lists. The tags and rarities stay, and
        // designs can keep pointing at them.
        Item::ResetAll();
        ItemGroup::ResetAll();
        Data().itemGroups = {};
        Data().serializedItems = {};
        for (const ItemDesign& design : designs) {
            Data().serializedItems.Add(std::make_shared<Item>(design));
        }
    }

    /// `count` plain items of a tag, named after it.
    static void AddItems(std::vector<ItemDesign>& designs, ItemTag* tag, int count, RarityLevel* rarity = nullptr) {
        // A tag called Toys with a count of 2 gives Toys0 and Toys1. Each item carries this one
        // tag, so a test can tell from the tag which call an item came from.
        for (int i = 0; i < count; ++i) {
            designs.push_back({.name = tag->name + std::to_string(i), .rarityLevel = rarity, .tags = {tag}});
        }
    }

    // Dereferences the running game's container, so it is meant for use after Launch.
    static GameDataContainer& Data() { return *Game().gameDataContainer; }
    static ItemTag* Tag(std::string_view name) { return Data().itemTags.Find(name); }
    static auto CountWith(const std::vector<Item*>& items, const ItemTag* tag) {
        return std::ranges::count_if(items, [tag](const Item* item) { return item->HasTag(tag); });
    }
};

// Five entries come from two designs. The lamp is listed itself and once per colour variant,
// numbered from 0. The book gives way to its named variants: the blank one makes no entry, and its
// colour variants make none either.
TEST_F(Catalogue, VariantsBecomeEntriesOfTheirParentsKindAndGroups) {
    const ItemColorSettings colors{{Color::Black()}, {{{Color::White()}}, {{Color::White()}, {Tag("Retro")}}}};
    Author(
        {{.name = "Lamp#Red", .hasColorVariants = true, .colorVariants = colors, .tags = {Tag("Lights")}, .width = 3},
         {.name = "Book", .variants = {{"Thin"}, {""}, {"Thick"}}, .hasColorVariants = true, .colorVariants = colors}});
    // Items keep the order in which they were authored, so index 1 is the book.
    Item* book = Data().serializedItems[1];
    ItemGroup& group = Data().itemGroups.Add(std::make_shared<ItemGroup>("Reading", std::vector{book}));

    // The second pass runs on a catalogue rebuilt by ReInit and expects the same results, so a
    // rebuild may neither double the entries nor append the variants to the group again.
    for (int build = 0; build < 2; ++build, Item::ReInit()) {
        std::vector<std::string> ids;
        std::ranges::transform(Item::GetAllItems(), std::back_inserter(ids), &Item::ID);
        EXPECT_THAT(ids, ElementsAre("lamp_red", "lamp_red_0", "lamp_red_1", "book_thin", "book_thick"));

        // Lookup ignores case, while the ID itself is lower case with the # turned into an
        // underscore.
        const Item& recoloured = Goods::Named("LAMP_red_1");
        EXPECT_EQ(recoloured.LocaID(), "Items/Lamp#Red");
        // The variant's own tag replaces the parent's Lights instead of joining it.
        EXPECT_THAT(recoloured.tags, ElementsAre(Tag("Retro")));
        EXPECT_FALSE(recoloured.isMainItem);
        EXPECT_NE(recoloured.GetItemMaterial(), recoloured.parentItem->GetItemMaterial());
        // The first flag alone turns the three-wide lamp into a column of three cells. Both flags
        // together give the same cells as neither.
        EXPECT_THAT(recoloured.GetCells(true, false), ElementsAre(Vec2i{0, 0}, Vec2i{0, 1}, Vec2i{0, 2}));
        EXPECT_EQ(recoloured.GetCells(true, true), recoloured.GetCells(false, false));
        // The lamp and its first colour variant carry Lights; the second variant has only Retro.
        // Passing true leaves one of the two.
        EXPECT_EQ(Tag("Lights")->GetItemsWithTag(false).size(), 2);
        EXPECT_EQ(Tag("Lights")->GetItemsWithTag(true).size(), 1);
        // Toys is among the container's tags, but no authored item carries it, so Parse does not
        // find it.
        EXPECT_EQ(ItemTag::Parse("Toys"), nullptr);

        EXPECT_EQ(Item::Parse("book"), nullptr);
        EXPECT_TRUE(book->GetRandomOfItemType()->isVariant);
        // The group was made with the book alone. Its variants learn of the group and are appended
        // behind the book, which stays a member although it has no entry of its own.
        EXPECT_THAT(Goods::Named("book_thick").groups, ElementsAre(&group));
        EXPECT_THAT(group.items, ElementsAre(book, Item::Parse("book_thin"), Item::Parse("book_thick")));
    }
}

TEST_F(Catalogue, ThemedDrawsShareTheAmountAndNeverRepeatAKind) {
    std::vector<ItemDesign> designs;
    for (const char* tag : {"Toys", "Books", "Art"}) {
        AddItems(designs, Tag(tag), 8);
    }
    Author(designs);
    const auto draw = ItemFactory::GetItemsWithTagsWithRarityWeight;

    // Collects how many of the five items were Toys. Over 100 draws exactly 1, 2 and 3 must turn
    // up, so neither tag may go empty and the split must vary.
    std::set<long> firstShares;
    for (int i = 0; i < 100; ++i) {
        const std::vector<Item*> items = draw({Tag("Toys"), Tag("Books")}, 5);
        EXPECT_EQ(std::set(items.begin(), items.end()).size(), 5);
        firstShares.insert(CountWith(items, Tag("Toys")));
    }
    EXPECT_THAT(firstShares, ElementsAre(1, 2, 3));

    EXPECT_THAT(draw({Tag("Toys"), Tag("Books")}, 0), IsEmpty());
    // A single item cannot be shared out, so it goes to the tag named first.
    EXPECT_THAT(draw({Tag("Toys"), Tag("Books")}, 1),
                ElementsAre(testing::Pointee(testing::Field(&Item::tags, Contains(Tag("Toys"))))));
    EXPECT_EQ(CountWith(draw({Tag("Toys"), Tag("Books")}, 2), Tag("Books")), 1);
    // Only eight Toys exist, so a request for 20 returns each of them once. Counting by tag leaves
    // open whether other items are added.
    EXPECT_EQ(CountWith(draw({Tag("Toys")}, 20), Tag("Toys")), 8);
}

TEST_F(Catalogue, DrawsGiveUpOnItemsThatAreNeverAcceptedAndSkipUnweightedTags) {
    std::vector<ItemDesign> designs;
    AddItems(designs, Tag("Toys"), 2);
    AddItems(designs, Tag("Art"), 3, Data().rarities.Find("Decoration"));
    // Author does not touch tags, so this setting is still there when the draws run.
    Tag("Art")->rarity = ItemTagRarity::NeverInBox;
    Author(designs);

    // Five are asked for but only the two Toys are ever accepted, so the draw has to return short
    // rather than keep trying.
    EXPECT_EQ(ItemFactory::GetTotallyRandomItemsWithRarityWeight(5).size(), 2);
    EXPECT_EQ(CountWith(ItemFactory::GetItemsWithTagsWithRarityWeight({Tag("Art")}, 3), Tag("Art")), 0);
    // The pick is random, hence the many rounds. ASSERT ends the test at the first wrong tag
    // instead of reporting it up to 200 times.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(ItemTag::GetRandom(true), Tag("Toys"));
    }
}

TEST_F(Catalogue, PricesRoundHalvesToEven) {
    Play(BrinSaveGame::New("Shop", "Robin"));
    Game().shopManager->itemMultiplier = 1.5f;
    Game().shopManager->discountedPricePercentage = 0.5f;
    // This item is never added to the catalogue; its price needs only the design and the shop
    // manager's factors. 7 * 1.5 = 10.5 lies halfway and goes to the even 10. Half of that is 5
    // whether taken from 10 or, as 5.25, from 10.5.
    const Item item({.price = 7});
    EXPECT_EQ(item.GetIngamePrice(false), 10);
    EXPECT_EQ(item.GetIngamePrice(true), 5);
}

TEST_F(Catalogue, BrokenItemsNameTheirMember) {
    // Each pair holds the members that spoil an otherwise plain teapot and a piece of text that
    // the error must contain, so that an author can find the mistake.
    const std::pair<const char*, const char*> cases[]{
        {R"("tags": ["Kitchn"])", "tags: unknown name"},
        {R"("tags": [])", "needs a tag"},
        {R"("tags": ["Toys"], "rotates": true)", "items/teapot_rotated"},
        {R"("tags": ["Toys"], "size": [0, 1])", "size"},
        {R"("tags": ["Toys"], "colors": ["sky", "rose"])", "data-keys"},
        {R"("tags": ["Toys"], "colors": ["rose", "sky+gold"])", "as many palettes"},
        {R"("tags": ["Toys"], "material": "jelly")", "material"},
        {R"("tags": ["Toys"], "hight": 2)", "hight"},
        {R"("FurnitureCategory": "Trinkets")", "into boxes"},
    };
    for (const auto& [members, problem] : cases) {
        // Doubled braces are fmt's escape for literal ones; the single pair takes the members of
        // the case.
        const Json json = Json::Parse(fmt::format(R"({{"name": "Teapot", "price": 3, {}}})", members));
        EXPECT_THAT([&] { ReadItem(JsonInput(json, Reading::Strict), Data()); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(problem)));
    }
}

TEST_F(Catalogue, EveryEntryIsNamedAndFitsItsHeightClass) {
    // The classes' heights in world units, and what an antenna or a leaf may add.
    constexpr float Heights[]{0.55f, 1.1f, 1.6f, 2.4f};
    constexpr float Leeway = 0.15f;
    for (const Item* item : Item::GetAllItems()) {
        SCOPED_TRACE(item->name);
        for (const std::string& term : {item->LocaID(), item->rarityLevel->LocaID()}) {
            EXPECT_TRUE(BrinLoca::Instance().GetKey(term, BrinLanguage::English));
            EXPECT_TRUE(BrinLoca::Instance().GetKey(term, BrinLanguage::German));
        }
        // Wide and deep items are painted higher up because of their footprint, not their height,
        // so that share is taken off. It is 0 for a 1 by 1 item and (3 + 2 - 2) / 8 = 0.375 for a
        // 3 by 2 one.
        const float farCorner = static_cast<float>(item->width + item->height - 2) / 8;
        // The height class is used as an index, so Heights must keep the enum's order and have a
        // value for each class in use. Class 1 allows 1.1 + 0.15 = 1.25.
        EXPECT_LE(item->sprite.PaintedBounds().max.y - farCorner, Heights[static_cast<int>(item->itemHeight)] + Leeway);
    }
    EXPECT_EQ(ItemTag::GetAll().size(), Data().itemTags.size());
}

/// How far apart two colours look (CIE76 over sRGB with a D65 white): about 2 is the least one can see, and chips that
/// stand side by side in a box's row must tell apart at a glance.
float LooksApart(Color a, Color b) {
    const auto lab = [](Color c) {
        // Undoes the sRGB curve, since the matrix below holds for linear light only.
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        const float r = linear(c.r), g = linear(c.g), bl = linear(c.b);
        // The straight piece replaces the cube root near black, where the root would be too steep.
        // f(0) is 16/116, which makes the lightness of black 116 * 16/116 - 16 = 0.
        const auto f = [](float v) { return v > 0.008856f ? std::cbrt(v) : 7.787f * v + 16.0f / 116; };
        // Dividing by the white point brings white to about 1 on each axis, so it ends at
        // lightness 100 with both colour axes near 0.
        const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.95047f);
        const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * bl);
        const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.08883f);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto [l1, a1, b1] = lab(a);
    const auto [l2, a2, b2] = lab(b);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

TEST_F(Catalogue, EveryThemesChipTellsApartFromEveryOther) {
    constexpr float AtAGlance = 9.5f;
    const auto& tags = Data().itemTags;
    for (auto first = tags.begin(); first != tags.end(); ++first) {
        // Starting behind the first tag compares each pair once and no tag with itself, which
        // would give a distance of 0.
        for (auto second = std::next(first); second != tags.end(); ++second) {
            EXPECT_GE(LooksApart((*first)->color, (*second)->color), AtAGlance)
                << (*first)->name << " and " << (*second)->name;
        }
    }
}

TEST_F(Catalogue, EveryThemeFillsItsBoxesAndEveryItemHasAPlace) {
    for (ItemTag* tag : ItemTag::GetAll()) {
        std::set<const Item*> kinds;
        // Variants count as their parent, so a lamp in five colours is one kind and cannot fill a
        // theme by itself.
        std::ranges::transform(tag->GetItemsWithTag(false), std::inserter(kinds, kinds.end()),
                               [](const Item* item) { return item->parentItem ? item->parentItem : item; });
        EXPECT_GE(kinds.size(), 14) << tag->name;
    }

    for (const Item* item : Item::GetAllItems()) {
        const auto takesItem = [item](const GridProperties& grid) {
            // An item may be turned: one of 3 by 1 has room on a grid that is 1 wide and 3 high.
            const bool hasRoom = (item->width <= grid.width && item->height <= grid.height) ||
                                 (item->height <= grid.width && item->width <= grid.height);
            // Height classes are compared by their order in the enum, so a lower item also fits
            // under a taller limit.
            return hasRoom && item->CanBePlacedOn(grid.placementType) && item->itemHeight <= grid.maxHeight;
        };
        // One and the same grid has to offer room, placement type and height; two grids that each
        // meet a part do not count.
        const auto hasPlace = [&](const auto& piece) { return std::ranges::any_of(piece->grids, takesItem); };
        EXPECT_TRUE(std::ranges::any_of(Data().furnitures, hasPlace)) << item->name;
    }
}

} // namespace
} // namespace gleanwick
