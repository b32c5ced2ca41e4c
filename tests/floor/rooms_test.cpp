/*
 * Checks buying rooms, their paint, the research that unlocks goods, and the rejection of broken
 * layouts and records. The shop tests change money or points, buy through the progression manager
 * and repeat their checks after a reload, so that live state and saved state must agree. Another
 * test walks through the shipped catalogue for missing names and unreachable goods. The last two
 * spoil one thing at a time and expect an error that names the file or member at fault.
 */
#include "core/lifecycle/game_data_container.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/io/asset_files.h"
#include "floor/furniture/furniture_category.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_layout.h"
#include "floor/rooms/room_manager.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/room_style_changer.h"
#include "localisation/terms/brin_loca.h"
#include "support/floor_test.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Rooms : public FloorTest {
protected:
    void SetUp() override { StartShop(); }

    // A room is offered as soon as one of its connections is shown. The names come in the order of
    // Room::GetRooms(), on which the expectations rely.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Handle<Room>& room : Room::GetRooms()) {
            if (std::ranges::any_of(room->roomConnections, &RoomConnection::IsShown))
                names.push_back(room->Object().name);
        }
        return names;
    }

    static std::vector<int> NeighborsOf(std::string_view room) {
        std::vector<int> indices;
        Game().roomManager->GetAdjacentUnlockedRoomIndices(RoomNamed(room).roomIndex, indices);
        return indices;
    }
};

TEST_F(Rooms, ABoughtRoomIsUsableAtOnceAndAfterAReload) {
    EXPECT_THAT(Offered(), ElementsAre("Gallery", "Parlour"));
    RoomNamed("Parlour").TutorialLocked(true);
    EXPECT_THAT(Offered(), ElementsAre("Gallery"));
    RoomNamed("Parlour").TutorialLocked(false);
    // A room that is still locked reports no neighbours, although the shop borders it and appears
    // in its list once it is bought.
    EXPECT_THAT(NeighborsOf("Gallery"), IsEmpty());

    ProgressionManager& progression = *Game().progressionManager;
    // The shop already counts as a room, so the first purchase costs the second price: 649 - 150 =
    // 499, then 499 - 250 = 249. The third would cost 250 again and fails by one, which leaves the
    // Conservatory on offer.
    progression.roomUnlockCosts = {25, 150, 250};
    Game().shopManager->CheatSetMoney(649);
    for (const char* room : {"Gallery", "Veranda", "Conservatory"}) {
        progression.UnlockNextRoom(RoomNamed(room));
    }
    EXPECT_EQ(Game().shopManager->Money(), 249) << "the last price repeats, and the third is not affordable";

    // The first round looks at the rooms right after the purchase, the second at the same rooms
    // after a reload.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Offered(), ElementsAre("Parlour", "Conservatory"));
        EXPECT_THAT(NeighborsOf("Gallery"), ElementsAre(0, RoomNamed("Veranda").roomIndex));
        EXPECT_EQ(Cells().GetWalkCell(5, 7).groundType, GroundType::Tiles);
        // A path from the exit shows that the walk cells were joined up with the new room, not
        // just its own cells filled in.
        EXPECT_TRUE(Game().customerManager->HasPath(Floor().exitCell, {5, 7}));
        EXPECT_TRUE(PieceOf("FruitCrate")->IsAccessible());
        EXPECT_EQ(Floor().instancedFurniture.size(), 4u) << "the counter and three gifts";
        SaveAndReload();
    }
}

TEST_F(Rooms, ASegmentNamedTwiceIsReportedAndTheLaterPaintSaved) {
    Room& shop = RoomNamed("Shop");
    const RoomStyleChanger& first = *shop.roomStyles.front();
    // The second segment must have a different paint, or the test could not tell which of the two
    // was saved.
    const auto other = std::ranges::find_if(shop.roomStyles, [&](const Handle<RoomStyleChanger>& segment) {
        return segment->currentStyle != first.currentStyle;
    });
    ASSERT_NE(other, shop.roomStyles.end());
    (*other)->Object().name = first.Object().name;

    ExpectLoggedError("Room Shop has a duplicate room style " + first.Object().name + "! Please fix this!");
    const std::optional<RoomData> saved = shop.Serialize();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), shop.roomStyles.size() - 1);
    // Two segments of one name leave one entry, and the one later in the list overwrites the
    // first.
    EXPECT_EQ(saved->Find(first.Object().name)->style, (*other)->currentStyle);
}

TEST_F(Rooms, TheLastStoragePriceRepeats) {
    ProgressionManager& progression = *Game().progressionManager;
    progression.storageBoxUnlockCosts = {50, 150};
    // The price index is the number owned minus one, held at the last entry: 1 box gives 50, 2
    // give 150, and 3 give 150 again.
    for (const auto& [owned, price] : {std::pair{1, 50}, {2, 150}, {3, 150}}) {
        EXPECT_EQ(progression.NextStorageBoxPrice(owned), price);
    }
}

TEST_F(Rooms, ResearchUnlocksWhatItsLevelsListAndIsSaved) {
    // Looks everything up by name on each call, so it can be used before and after the reload.
    const auto unlocked = [] {
        return std::array{FurnitureID::GetFromID("Monstera")->IsUnlocked(),
                          RoomStyle::Parse("Terracotta")->IsColorUnlocked(1),
                          FurnitureID::GetFromID("LemonTree")->IsUnlocked()};
    };
    EXPECT_THAT(unlocked(), ElementsAre(false, false, false));
    ProgressionData& card = *ProgressionData::Parse("GreenThumb");
    EXPECT_FALSE(card.TryGetNextLevel()->CanUnlock());

    // Enough for exactly two levels and one point over, so the remainder shows that each level
    // took its own price.
    Game().shopManager->CheatSetCommunityPoints(card.levels[0].communityPoints + card.levels[1].communityPoints + 1);
    card.TryGetNextLevel()->Unlock();
    // The next level is asked for again, since the first unlock has moved it on.
    card.TryGetNextLevel()->Unlock();
    EXPECT_EQ(Game().shopManager->CommunityPoints(), 1);
    SaveAndReload();
    // The tree is not among what the first two levels list and must stay locked.
    EXPECT_THAT(unlocked(), ElementsAre(true, true, false));
}

TEST_F(Rooms, EverythingInTheShopCanBeReachedAndHasAName) {
    int stamps = 0;
    std::size_t bonusLevels = 0;
    for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
        EXPECT_FALSE(card->hidden) << card->name;
        if (card->HasProgressionCard()) stamps += static_cast<int>(card->levels.size());
        if (card->bonus) bonusLevels += card->levels.size();
        if (!card->eventUnlock) EXPECT_TRUE(BrinLoca::HasKey(card->LocaID())) << card->name;
    }
    // There is one bonus level for every five stamps, with the remainder dropped: 23 stamps would
    // call for 4.
    EXPECT_EQ(bonusLevels, stamps / 5);

    for (const FurnitureID* type : FurnitureID::GetAll()) {
        EXPECT_TRUE(type->category->hidden || BrinLoca::HasKey(type->LocaID())) << type->name;
        // Furniture of a hidden category needs no name, but it must not wait for an unlock either.
        EXPECT_FALSE(type->category->hidden && type->needsUnlock) << type->name;
    }
    for (const RoomStyle* style : Game().gameDataContainer->roomStyles) {
        // Starting at -1 means that a style without colours is still checked once.
        for (int color = -1; color < style->ColorCount(); ++color) {
            EXPECT_TRUE(BrinLoca::HasKey(style->LocaID(color))) << style->name << " " << color;
        }
    }
}

TEST_F(Rooms, BrokenLayoutsAreRejectedWithFileAndMember) {
    const auto checkWith = [](auto change) {
        // Returns a callable because ThrowsMessage runs it itself. Each run loads a new layout, so
        // the damage of one case does not reach the next. The change is captured by value, since
        // the callable outlives this call.
        return [change] {
            ShopLayout shop = ShopLayout::Load();
            change(shop);
            shop.CheckRooms();
            shop.CheckLandmarks(Floor(), Cells().boxSpawnPosition);
        };
    };
    // Sets one flag, chosen by a pointer to member, on all cells of the first room.
    const auto everywhere = [](bool RoomCellData::* flag, bool value) {
        return [=](ShopLayout& shop) {
            for (RoomCellData& cell : shop.rooms[0].cells.roomCells) {
                cell.*flag = value;
            }
        };
    };
    EXPECT_THAT(checkWith([](ShopLayout& shop) { shop.rooms[4].connections[0].room = "Library"; }),
                ThrowsMessage<AssetError>(HasSubstr("Conservatory.json: connections")));
    // The exit cell must not accept furniture, so a room that accepts it everywhere is rejected.
    EXPECT_THAT(checkWith(everywhere(&RoomCellData::canPlaceFurniture, true)),
                ThrowsMessage<AssetError>(HasSubstr("furniture_manager.json: exitCell")));
    EXPECT_THAT(checkWith(everywhere(&RoomCellData::canPlaceBoxes, false)),
                ThrowsMessage<AssetError>(HasSubstr("grid_manager.json: boxSpawnPosition")));
    // The first room must contain event space, and clearing the flag in all its cells makes its
    // map invalid.
    EXPECT_THAT(checkWith(everywhere(&RoomCellData::isEventSpace, false)),
                ThrowsMessage<AssetError>(HasSubstr("Shop.json: map")));
}

TEST_F(Rooms, BrokenRecordsAreRejectedByMember) {
    // Each run parses into a copy of the given record, so defaults set beforehand, such as the
    // table's name, are there while the members are read.
    const auto reading = []<class T>(T record, std::string text) {
        return [=] {
            T target = record;
            FromJson(JsonInput(Json::Parse(text), Reading::Strict), target);
        };
    };
    FurnitureTemplate table;
    table.name = "WoodenTable";
    EXPECT_THAT(reading(table, R"({"category": "Tables", "customerPoints": [[1, 1]]})"),
                ThrowsMessage<JsonError>(HasSubstr("customerPoints")));
    EXPECT_THAT(reading(PrePlacedFurniture(), R"({"furniture": "Sofa", "cell": [9, 9], "once": false})"),
                ThrowsMessage<JsonError>(HasSubstr("once")));
    // A level of a bonus card must state its communityPoints; leaving them out is an error and not
    // read as zero.
    EXPECT_THAT(reading(ProgressionData(), R"({"bonus": true, "levels": [{"furnitures": ["Sofa"]}]})"),
                ThrowsMessage<JsonError>(HasSubstr("communityPoints")));
    EXPECT_THAT(reading(RoomStyleEntry(), R"({"style": "Bricks", "index": 5})"),
                ThrowsMessage<JsonError>(HasSubstr("index")));
}

} // namespace
} // namespace gleanwick
