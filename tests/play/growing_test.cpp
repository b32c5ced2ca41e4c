/*
 * Follows a shop as it grows: stamping research cards, buying rooms and storage boxes, clearing
 * trash, using decorations and taking photos. GrowthTest holds the shortcuts for this, some acting
 * as the player does and some, such as Grant and the cheats, writing to the game directly to set
 * the scene. Growing repeats its tests with mouse and gamepad, while Growth and ShotsOfGrowth use
 * the same fixture without that parameter. Stamps land after a delay, so tests wait for the popup
 * or acknowledge it before they read hearts and progress.
 */
#include "engine/assets/bitmap.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/element.h"
#include "engine/canvas/layout_faults.h"
#include "engine/canvas/plate.h"
#include "engine/canvas/text.h"
#include "engine/io/system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/change_sprite_on_click.h"
#include "floor/furniture/cycling_decoration.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room_connection.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"
#include "support/floor_test.h"
#include "ui/screens/photo_mode_ui.h"
#include "ui/screens/research/progression_ui.h"
#include "ui/ui_manager.h"

#include <fstream>

namespace gleanwick {
namespace {

class GrowthTest : public FloorTest {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }
    static ProgressionData& Card(std::string_view name) { return *ProgressionData::Parse(name); }
    // The filled share of the loyalty track. A stamp adds a fifth, so one stamp shows 0.2 and four
    // show 0.8.
    static float Track() { return Game().uiManager->progressionUI->bonusFill->fillAmount; }
    // Takes an achievement as earned once the platform will no longer let it be triggered.
    static bool Earned(const std::string& id) { return !PlatformIntegration::Instance().CanTriggerAchievement(id); }
    static int PictureOf(std::string_view type) {
        // The cast to a reference throws if the piece is not a CyclingDecoration, so a wrong type
        // name ends the test instead of giving a false index.
        return dynamic_cast<CyclingDecoration&>(*PieceOf(type)).picture->currentIndex;
    }
    // Marks the first levels of a card as unlocked without charging hearts or showing a popup: 3
    // sets the levels 0, 1 and 2. Asking for more levels than the card has throws. Tests call it
    // before the board opens, or open the board again afterwards.
    static void Grant(std::string_view card, int levels) {
        for (int i = 0; i < levels; ++i) {
            Card(card).levels.at(i).isUnlocked = true;
        }
    }

    // Goes by the hands in use at the moment and not by a test parameter, so the tests without one
    // can call it too.
    Player& Back() {
        return player.UsedHands() == Hands::Gamepad ? player.PressPad("buttonEast") : player.Press("Escape");
    }
    // Only clicks. The stamp takes a while to land, and the caller has to wait or acknowledge
    // before it reads the outcome.
    Player& Stamp(const std::string& card) { return player.Click("Cards/" + card + "/Button"); }
    Player& Acknowledge() { return player.Click("Unlocked/Close").Wait(0.6f); }
    Player& OfferRoom(std::string_view name) { return player.Click(*RoomNamed(name).roomConnections[0]); }
};

class Growing : public GrowthTest, public testing::WithParamInterface<Hands> {
protected:
    void SetUp() override { StartShop().Use(GetParam()); }

    // The category names both the shop's section and the inventory's sub tab, while the tab above
    // it differs. The last click on Inventory/Furniture closes the panel that an earlier one
    // opened, so the floor is free for what follows.
    void BuyAndPlace(const std::string& category, const std::string& piece, const std::string& tab, Vec2i cell) {
        player.Click("HUD/FurnitureShop").Click("Categories/" + category).Click("Offers/" + piece);
        player.Click("FurnitureShop/Close").Wait(0.4f).Click("Inventory/Furniture").Click("Tabs/" + tab);
        player.Click("SubTabs/" + category).Click("Stock/" + piece);
        CarryTo(cell).Click().Click("Inventory/Furniture");
    }
};

TEST_P(Growing, StampACardAndBuyWhatItUnlocked) {
    const int price = Card("ShelfLife").levels[0].communityPoints;
    // One heart short of the price, to test the limit from below before the exact sum is tried.
    Shop().CheatSetCommunityPoints(price - 1);
    Shop().CheatSetMoney(1000);
    player.Click("HUD/Research");
    // Keepsakes holds the bonuses of the loyalty track and has no card to stamp on the board.
    EXPECT_FALSE(Player::Sees("Cards/Keepsakes"));
    Stamp("ShelfLife").Wait(0.6f);
    EXPECT_EQ(Audio::TimesPlayed("research/cannot_afford"), 1);

    Shop().CheatSetCommunityPoints(price);
    Stamp("ShelfLife");
    // Going back while the stamp is on its way must be ignored, since the popup with the unlocked
    // goods is still to come.
    Back();
    EXPECT_EQ(State(), GameState::Progression) << "the stamp has not landed yet";
    player.WaitFor("Unlocked/LowShelf");
    Acknowledge();
    EXPECT_EQ(Shop().CommunityPoints(), 0);
    // One stamp of five. The hearts are at 0, so the price was taken exactly once.
    EXPECT_FLOAT_EQ(Track(), 0.2f);
    EXPECT_TRUE(Player::Sees("ShelfLife/Stamp1/Stamped") && Player::Sees("ShelfLife/Stamp2/Button"));
    Back();
    ASSERT_EQ(State(), GameState::Game);

    BuyAndPlace("Shelves", "LowShelf", "Furnishings", {16, 16});
    SaveAndReload();
    // The saved state of a card is the number of its unlocked levels, here one.
    EXPECT_EQ(Card("ShelfLife").GetSaveGameState(), 1);
    EXPECT_TRUE(PieceOf("LowShelf"));
}

// Before the hearts or the coins go, a rest of the pointer on a stamp or on the storage's buy button tells what it
// gives.
TEST_P(Growing, AStampAndTheStoragesBuyButtonSayWhatTheyGive) {
    // Finds the note by the name of the text's parent. A missing note gives a text of its own, so
    // its absence can be compared like any other result.
    const auto note = [] {
        for (const Text* text : Scenes::ActiveRoot().GetAllInChildren<Text>()) {
            if (text->Object().Parent()->name == "HoverNote") return text->GetText();
        }
        return std::string("no note");
    };
    player.Click("HUD/Research").PointAt("Cards/ShelfLife/Button").Step();
    EXPECT_EQ(note(), "Unlocks: Low shelf");
    player.PointAt("Cards/Underfoot/Button").Step();
    // Only the beginning is compared, as this stamp's note goes on after the first name.
    EXPECT_THAT(note(), testing::StartsWith("Unlocks: Herringbone"));
    player.PointAt("Cards/ShelfLife/Button").Step();
    // The language changes while the note is showing and the pointer rests. The text has to follow
    // without the pointer leaving first, and again after it has left and returned.
    SpeakIn(BrinLanguage::German);
    player.Step();
    EXPECT_EQ(note(), "Schaltet frei: Niedriges Regal") << "in the language of the moment";
    player.PointAt("Cards/Underfoot/Button").PointAt("Cards/ShelfLife/Button").Step();
    EXPECT_EQ(note(), "Schaltet frei: Niedriges Regal");
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
    Back();
    EXPECT_EQ(note(), "no note") << "it leaves with the board";

    player.Click("Inventory/Storage").PointAt("NewBox").Step();
    EXPECT_EQ(note(), "Eine weitere Lagerkiste kaufen");
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

// The hearts counter that shakes is easy to miss, so the stamp looks out of reach and the board says why.
// The note stands beside what it explains, and covers neither a card's name nor a tab of the storage.
TEST_P(Growing, AHoverNoteCoversNoNameNorTab) {
    const auto noteRect = [] {
        for (const Text* text : Scenes::ActiveRoot().GetAllInChildren<Text>()) {
            if (text->Object().Parent()->name == "HoverNote") return Element::Of(*text->Object().Parent()).ScreenRect();
        }
        return Rect{};
    };
    // Close by means that the note, grown by 12 on its sides, touches the thing it explains.
    // Together with the check that it does not cover the button, this places it right next to it.
    const auto isBeside = [&noteRect](const std::string& path) {
        return noteRect().Grown(12).Overlaps(Element::Of(Player::Find(path)).ScreenRect());
    };
    const auto covered = [&noteRect](const std::vector<std::string>& paths) {
        std::vector<std::string> faults;
        for (const std::string& path : paths) {
            if (noteRect().Overlaps(Element::Of(Player::Find(path)).ScreenRect())) faults.push_back(path);
        }
        return faults;
    };
    std::vector<std::string> names;
    // Gathers the headings of all cards first, because the note of one card may reach over the
    // name of another.
    for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
        if (card->HasProgressionCard()) names.push_back("Cards/" + card->name + "/Heading");
    }
    player.Click("HUD/Research");
    for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
        if (!card->HasProgressionCard()) continue;
        SCOPED_TRACE(card->name);
        player.PointAt("Cards/" + card->name + "/Button").Step();
        // An empty rectangle covers nothing, so without this the checks for covering would pass
        // when no note is shown at all.
        ASSERT_FALSE(noteRect().IsEmpty());
        EXPECT_THAT(covered(names), testing::IsEmpty());
        EXPECT_THAT(covered({"Cards/" + card->name + "/Button"}), testing::IsEmpty());
        EXPECT_TRUE(isBeside("Cards/" + card->name + "/Button"));
    }
    Back();
    player.Click("Inventory/Storage").PointAt("NewBox").Step();
    ASSERT_FALSE(noteRect().IsEmpty());
    EXPECT_THAT(covered({"Inventory/Storage", "Inventory/Furniture", "NewBox"}), testing::IsEmpty());
    EXPECT_TRUE(isBeside("NewBox"));
}

TEST_P(Growing, AStampWithTooFewHeartsLooksOutOfReachAndSaysWhy) {
    const int price = Card("Underfoot").levels[0].communityPoints;
    const auto alpha = [](const std::string& card) {
        return Element::Of(Player::Find("Cards/" + card + "/Button")).alpha;
    };
    // The balance is tied to the price, so the missing 19 hearts stay right if the price changes.
    // With a price of 100 it would be 81.
    Shop().CheatSetCommunityPoints(price - 19);
    player.Click("HUD/Research");
    // The comparison below needs a card that this balance can still pay for.
    ASSERT_LT(Card("GreenThumb").levels[0].communityPoints, price - 19);
    EXPECT_LT(alpha("Underfoot"), 0.7f) << "out of reach";
    EXPECT_EQ(alpha("GreenThumb"), 1) << "within reach";
    EXPECT_TRUE(Player::Sees("ResearchBoard/Intro"));
    EXPECT_FALSE(Player::Sees("ResearchBoard/TooFewHearts"));

    // The faded stamp still takes the click. That click brings up the message and the sound, but
    // neither takes hearts nor unlocks the level.
    Stamp("Underfoot");
    EXPECT_EQ(Player::TextOf("ResearchBoard/TooFewHearts"), "You are <nobr>19 hearts</nobr> short of that stamp.");
    EXPECT_FALSE(Player::Sees("ResearchBoard/Intro")) << "in its place";
    EXPECT_EQ(Audio::TimesPlayed("research/cannot_afford"), 1);
    EXPECT_EQ(Shop().CommunityPoints(), price - 19);
    EXPECT_FALSE(Card("Underfoot").levels[0].IsUnlocked());
    SpeakIn(BrinLanguage::German);
    player.Step();
    EXPECT_EQ(Player::TextOf("ResearchBoard/TooFewHearts"), "Für diesen Stempel fehlen noch <nobr>19 Herzen.</nobr>");
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
    Back();

    // The hearts arrive while the board is closed, so opening it again has to drop the old message
    // and work out anew what is within reach.
    Shop().CheatSetCommunityPoints(price);
    player.Click("HUD/Research");
    EXPECT_FALSE(Player::Sees("ResearchBoard/TooFewHearts")) << "the board opens again without it";
    EXPECT_EQ(alpha("Underfoot"), 1);
    Stamp("Underfoot").Wait(0.6f);
    EXPECT_TRUE(Card("Underfoot").levels[0].IsUnlocked());
}

TEST_P(Growing, TheFifthStampBringsABonus) {
    // Three stamps and one make four, so the next one is the fifth and completes the track.
    Grant("TableManners", 3);
    Grant("Boutique", 1);
    Shop().CheatSetCommunityPoints(1000);
    player.Click("HUD/Research");
    EXPECT_FLOAT_EQ(Track(), 0.8f);
    Stamp("TableManners");
    Acknowledge();
    EXPECT_EQ(Track(), 1);
    EXPECT_TRUE(Earned("Stamped Crads"));

    // The bonus comes in a second popup after the one for the stamp. The next stamp is clicked
    // without a pause after closing it, while the track is still settling.
    player.WaitFor("Unlocked/Gramophone").Click("Unlocked/Close");
    // Ends on the popup or on an idle board, whichever comes first. If the stamp were lost, the
    // test would go on to the check below instead of waiting for a popup that does not come.
    Stamp("Boutique").WaitUntil([] { return Player::Sees("Unlocked") || !Game().uiManager->progressionUI->IsBusy(); });
    EXPECT_TRUE(Player::Sees("Unlocked")) << "the settling track must not end the next stamp";
    Acknowledge().Click("ResearchBoard/Close");
    EXPECT_EQ(State(), GameState::Game);
    SaveAndReload();
    EXPECT_EQ(Card("Keepsakes").GetSaveGameState(), 1);
}

TEST_P(Growing, BuyARoomAndAStorageBox) {
    const int price = Game().progressionManager->NextRoomPrice();
    // With one coin too few the offer stays open as a popup, and it takes a step back to leave it.
    Shop().CheatSetMoney(price - 1);
    OfferRoom("Gallery").Click("RoomExpansion/Buy");
    EXPECT_EQ(State(), GameState::Popup);
    Back();
    EXPECT_EQ(State(), GameState::Game);

    const std::size_t boxes = Game().itemInventory->itemBoxes.size();
    // The till holds the price of the room and of the next storage box together. Both purchases
    // have to be charged in full and once for it to end at 0. The price of the box depends on how
    // many there are already.
    Shop().CheatSetMoney(price + Game().progressionManager->NextStorageBoxPrice(static_cast<int>(boxes)));
    OfferRoom("Gallery").Click("RoomExpansion/Buy");
    player.Click("Inventory/Storage").Click("NewBox").Click("StorageExpansion/Buy");
    EXPECT_EQ(State(), GameState::Game);

    SaveAndReload();
    EXPECT_TRUE(RoomNamed("Gallery").unlocked);
    EXPECT_EQ(Game().itemInventory->itemBoxes.size(), boxes + 1);
    EXPECT_EQ(Shop().Money(), 0);
}

TEST_P(Growing, BuildingWithTooLittleMoneySaysWhy) {
    const int price = Game().progressionManager->NextRoomPrice();
    Shop().CheatSetMoney(price - 30);
    OfferRoom("Gallery");
    EXPECT_FALSE(Player::Sees("RoomExpansion/TooLittleMoney"));
    // The sound may have been played before, so the count is taken first and has to rise by
    // exactly one.
    const int refused = Audio::TimesPlayed("ui/impossible");
    player.Click("RoomExpansion/Buy");
    EXPECT_EQ(Player::TextOf("RoomExpansion/TooLittleMoney"), "The till is <nobr>30 coins</nobr> short of that.");
    EXPECT_EQ(Audio::TimesPlayed("ui/impossible"), refused + 1);
    EXPECT_EQ(Shop().Money(), price - 30);
    Back();

    // With the exact price the offer goes through, so a till equal to the price counts as enough.
    Shop().CheatSetMoney(price);
    OfferRoom("Gallery");
    EXPECT_FALSE(Player::Sees("RoomExpansion/TooLittleMoney")) << "a new offer starts without it";
    player.Click("RoomExpansion/Buy");
    EXPECT_TRUE(RoomNamed("Gallery").unlocked);
}

// The money counter that shakes lies under the popup's shade, so the popup says why, as the room offer does.
TEST_P(Growing, AStorageBoxWithTooLittleMoneySaysWhy) {
    const std::size_t boxes = Game().itemInventory->itemBoxes.size();
    const int price = Game().progressionManager->NextStorageBoxPrice(static_cast<int>(boxes));
    // Takes away all but the price less 25: with 500 in the till and a price of 100, it removes
    // 425 and leaves 75.
    Shop().RemoveMoney(Shop().Money() - (price - 25));
    player.Click("Inventory/Storage").Click("NewBox");
    EXPECT_FALSE(Player::Sees("StorageExpansion/TooLittleMoney"));
    const int refused = Audio::TimesPlayed("ui/impossible");
    player.Click("StorageExpansion/Buy");
    EXPECT_EQ(Player::TextOf("StorageExpansion/TooLittleMoney"), "The till is <nobr>25 coins</nobr> short of that.");
    EXPECT_EQ(Audio::TimesPlayed("ui/impossible"), refused + 1);
    EXPECT_EQ(State(), GameState::Popup);
    EXPECT_EQ(Shop().Money(), price - 25);
    Back();
    EXPECT_FALSE(Player::Sees("StorageExpansion"));
    const auto priceColor = [] { return Player::Find("Inventory/NewBox").GetInChildren<Text>()->GetColor(); };
    EXPECT_EQ(priceColor(), Theme::WarningTextColor) << "on the button too, as the furniture shop's prices";
    // Brings the till to exactly the price. The colour has to change at once, with the panel open
    // and no further click.
    Shop().AddMoney(25);
    EXPECT_EQ(priceColor(), Theme::TextColor);

    Shop().CheatSetMoney(price);
    player.Click("NewBox");
    EXPECT_FALSE(Player::Sees("StorageExpansion/TooLittleMoney")) << "a new offer starts without it";
    player.Click("StorageExpansion/Buy");
    EXPECT_EQ(Game().itemInventory->itemBoxes.size(), boxes + 1);
    EXPECT_EQ(Shop().Money(), 0);
}

TEST_P(Growing, PickUpTrashInAComboAndUseTheCan) {
    BuyAndPlace("Decorations", "TrashCan", "Decor", {18, 17});
    TrashManager& trash = *Game().trashManager;
    // Four pieces, of which two are clicked by hand and the others are left for the can.
    for (const Vec2i cell : {Vec2i{12, 17}, {13, 17}, {11, 19}, {14, 13}}) {
        ASSERT_TRUE(trash.TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter(cell)));
    }
    const std::vector<TrashRenderer*> pieces = trash.GetTrashIn(RoomNamed("Shop"));
    // The second piece is clicked before any waiting, so that it counts as a combo: 1 heart for
    // the first and 2 for the second, 3 together.
    player.Click(*pieces[0]).Click(*pieces[1]).Wait(0.6f);
    EXPECT_EQ(Shop().CommunityPoints(), 1 + 2);
    player.RightClick(PieceOf("TrashCan")->Object()).Wait(0.6f);

    SaveAndReload();
    // Using the can adds 2 more, which makes 5, and no trash may be left on the floor.
    EXPECT_EQ(Shop().CommunityPoints(), 1 + 2 + 2);
    EXPECT_EQ(Game().trashManager->GetTrashAmount(), 0);
}

TEST_P(Growing, CookiesRunOutAndPaintingsComeRound) {
    BuyAndPlace("Decorations", "CookieStand", "Decor", {18, 17});
    Goods::Stand("Easel", {13, 17});
    // Four clicks end at picture 1: from 0 they go to 1, 2, back to 0 and on to 1, so the easel
    // goes round after three pictures.
    player.Step().RightClick(PieceOf("Easel")->Object()).RightClick().RightClick().RightClick();
    player.RightClick(PieceOf("CookieStand")->Object()).RightClick();
    // The shop opens with two cookies taken. The plate has to stay at 2, as it is not empty yet.
    Shop().OpenShop();
    SaveAndReload().Use(GetParam());
    EXPECT_EQ(PictureOf("Easel"), 1);
    EXPECT_EQ(PictureOf("CookieStand"), 2) << "only an empty plate is refilled";

    // Two more clicks bring the plate to 4, one short of empty, and the achievement must still be
    // open.
    player.RightClick(PieceOf("CookieStand")->Object()).RightClick();
    EXPECT_FALSE(Earned("Cookies"));
    player.RightClick().RightClick();
    EXPECT_TRUE(Earned("Cookies"));
    // Six clicks have been made in all, yet the index stops at 5: an empty plate does not start
    // over by itself as the easel does.
    EXPECT_EQ(PictureOf("CookieStand"), 5);
    // Raises the event directly instead of going through a whole day. Now that the plate is empty,
    // opening the shop fills it again.
    Shop().onStateChanged.Raise(ShopState::Open);
    EXPECT_EQ(PictureOf("CookieStand"), 0);
}

TEST_P(Growing, APhotoLandsAsAPng) {
    player.Click("HUD/Photo");
    EXPECT_FALSE(Player::Sees("HUD") || Player::Sees("Inventory"));
    player.Click("Viewfinder/Shutter").Click("PhotoMade/Save");
    // Taking and saving the photo must leave the camera drawing the world layers.
    EXPECT_EQ(Game().gameCam->cullingMask, Layers::World);
    const std::string& path = Game().uiManager->photoModeUI->path;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(bytes.starts_with("\x89PNG"));
    EXPECT_THAT(path, testing::StartsWith(System::PicturesFolder() + "/Gleanwick Goods/Screenshot_"));
    // The header bytes up to index 25 are read below, so the file has to be longer than that.
    ASSERT_GT(bytes.size(), 26U);
    // A PNG starts with 8 bytes of signature and 4 of chunk length, which puts the chunk's name at
    // 12. Width and height fill the bytes from 16 to 23, so the bit depth is at 24 and the colour
    // type at 25.
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(bytes[24], 8) << "bits a channel";
    EXPECT_EQ(bytes[25], 2) << "the colour type of RGB without alpha";
    const Bitmap photo = Bitmap::Decode(bytes).value();
    ASSERT_EQ((Vec2i{photo.Width(), photo.Height()}), (Vec2i{1920, 1080}));
    const Color32 corner = photo.At(80, 44);
    EXPECT_GT(corner.b, corner.r) << "the sky, where the clock's panel and the viewfinder's corner are cream";

    // Each step back closes just the topmost layer, from the saved notice through the finished
    // photo to the viewfinder, before the game resumes.
    for (const char* shown : {"PhotoSaved", "PhotoMade", "Viewfinder"}) {
        EXPECT_TRUE(Player::Sees(shown));
        Back();
        EXPECT_FALSE(Player::Sees(shown));
    }
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(Player::Sees("HUD") && Player::Sees("Inventory"));
}

// Its close button stays where the player last found it, whatever changed in between.
TEST_P(Growing, TheResearchBoardOpensWhereItOpenedBefore) {
    Shop().CheatSetCommunityPoints(Card("ShelfLife").levels[0].communityPoints);
    // Opens the board and returns the place of its close button. The half second lets it come to
    // rest, since a rectangle read on the way would differ from run to run.
    const auto open = [this] {
        player.Click("HUD/Research").Wait(0.5f);
        return Element::Of(Player::Find("ResearchBoard/Close")).ScreenRect();
    };
    // Language and window size change together in two passes. The first place is measured again in
    // each, as it may differ between them.
    for (const auto& [language, size] :
         {std::pair{BrinLanguage::German, Vec2i{1280, 720}}, {BrinLanguage::English, Vec2i{1920, 1080}}}) {
        SpeakIn(language);
        Screen::SetResolution(size.x, size.y, Screen::Mode());
        player.Step(2);
        const Rect first = open();
        // The changes add up, and each result is compared with the first opening and not with the
        // one before. The hearts given in the first pass also pay for the card's next stamp in the
        // second.
        const std::vector<std::pair<std::string, std::function<void()>>> changes{
            {"nothing", [] {}},
            {"a stamp",
             [this] {
                 Stamp("ShelfLife");
                 Acknowledge();
             }},
            {"scrolling the cards", [this] { player.PointAt("Cards/TableManners").Scroll(-3).Step(); }},
            {"more hearts", [] { Shop().CheatSetCommunityPoints(123456); }},
            {"zooming out",
             [this] {
                 // The board has to close first, or the wheel would scroll its cards instead of
                 // zooming the camera.
                 Back();
                 player.MoveTo(Screen::Size().ToVec2() / 2).Scroll(-4).Wait(0.5f);
             }},
        };
        for (const auto& [change, make] : changes) {
            make();
            // Some changes leave the board open and one closes it. Going back without looking
            // could open the pause menu from the floor, as Escape does there.
            if (State() == GameState::Progression) Back();
            player.Wait(0.3f);
            const Rect again = open();
            EXPECT_EQ(again.min, first.min) << "after " << change << " at " << size.y;
            EXPECT_EQ(again.max, first.max) << "after " << change << " at " << size.y;
        }
        Back();
    }
}

// The other windows too: whatever the day brought, their close buttons are where the player found them.
TEST_P(Growing, TheOtherWindowsOpenWhereTheyOpenedBefore) {
    const std::vector<std::pair<std::string, std::string>> windows{{"HUD/Phone", "Phone/Close"},
                                                                   {"HUD/FurnitureShop", "FurnitureShop/Close"},
                                                                   {"WallPinboard/Board", "Pinboard/MainPage/Close"}};
    // Opens the window, notes where its close button is and closes it with that button. Text with
    // two decimals ignores tiny differences in the floats and shows both places when they differ.
    const auto placeOf = [this](const std::string& opener, const std::string& close) {
        player.Click(opener).Wait(0.5f);
        const Rect rect = Element::Of(Player::Find(close)).ScreenRect();
        player.Click(close).Wait(0.5f);
        return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    };
    std::vector<std::string> first;
    // All windows are measured before the first change, in the order that the index below relies
    // on.
    for (const auto& [opener, close] : windows) {
        first.push_back(placeOf(opener, close));
    }
    // The changes are not undone, so the later ones are tested on top of the earlier ones.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a new day", [] { Shop().NextDay(); }},
        {"riches",
         [] {
             Shop().CheatSetMoney(123456789);
             Shop().CheatSetCommunityPoints(123456);
         }},
        {"no offers", [] { Game().boxManager->itemBoxes.clear(); }},
        {"zooming out", [this] { player.MoveTo(Screen::Size().ToVec2() / 2).Scroll(-4).Wait(0.5f); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        player.Wait(1);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(placeOf(windows[i].first, windows[i].second), first[i])
                << windows[i].second << " after " << change;
        }
    }
}

// The card of the item under the pointer tells what a click on the floor would do: the pause menu hides the floor,
// and the card with it, until the player is back.
TEST_P(Growing, TheItemCardLeavesWithTheShopFloor) {
    ItemRenderer& teapot = Goods::Put("teapot", Goods::Stand("WoodenTable", {16, 16}));
    player.Wait(0.3f).PointAt(teapot.Object()).Wait(0.5f);
    ASSERT_TRUE(Player::Sees("ItemInfo/Kitchen"));
    // Back would not do here: on a gamepad it presses buttonEast, while the pause menu opens with
    // start.
    player.UsedHands() == Hands::Gamepad ? player.PressPad("start") : player.Press("Escape");
    player.Wait(0.5f);
    ASSERT_EQ(State(), GameState::Pause);
    EXPECT_FALSE(Player::Sees("ItemInfo"));
    // The pointer has not moved since the card was first shown, so the card has to return without
    // a new movement.
    Back().Wait(0.5f);
    EXPECT_TRUE(Player::Sees("ItemInfo/Kitchen")) << "still pointed at";
}

// The hints speak of the shop floor: over a screen that hides it, they would offer what cannot be done there.
TEST_P(Growing, TheHintsShowOnlyOverTheShopFloor) {
    // The zoom hint stands for the whole group of hints.
    const auto hintsShow = [] { return Player::Sees("ControlHints/Hints/Zoom"); };
    player.Wait(0.5f);
    ASSERT_TRUE(hintsShow());
    const auto pause = [this] {
        player.UsedHands() == Hands::Gamepad ? player.PressPad("start") : player.Press("Escape");
        EXPECT_EQ(State(), GameState::Pause);
    };
    // Name, way in and way out of each screen. The way out has to lead back to the floor, because
    // the next screen is opened from there.
    const std::vector<std::tuple<std::string, std::function<void()>, std::function<void()>>> screens{
        {"the catalogue", [this] { player.Click("HUD/FurnitureShop"); },
         [this] { player.Click("FurnitureShop/Close"); }},
        {"the research board", [this] { player.Click("HUD/Research"); },
         [this] { player.Click("ResearchBoard/Close"); }},
        {"the phone", [this] { player.Click("HUD/Phone"); }, [this] { player.Click("Phone/Close"); }},
        {"the pinboard", [this] { player.Click("WallPinboard/Board"); },
         [this] { player.Click("PinboardUI/MainPage/Close"); }},
        {"the pause menu", pause, [this] { Back(); }},
    };
    for (const auto& [screen, open, close] : screens) {
        open();
        player.Wait(0.5f);
        EXPECT_FALSE(hintsShow()) << "over " << screen;
        close();
        player.Wait(0.5f);
        // Seeing the hints again shows that the screen hid them for its own time only, and that
        // the next round starts from the floor.
        EXPECT_TRUE(hintsShow()) << "after " << screen;
    }
    // Carrying an item about, the camera still moves.
    const auto box = Goods::Deliver({"teapot"});
    player.Step().PointAt(box->renderer->Object()).Click().Step();
    EXPECT_EQ(State(), GameState::ItemPlacement);
    EXPECT_TRUE(hintsShow() && Player::Sees("ControlHints/Hints/Rotate"));
}

// Applies to Growing alone. The suites that use GrowthTest under another name run their tests
// once.
INSTANTIATE_TEST_SUITE_P(With, Growing, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return EnumName(info.param); });

using Growth = GrowthTest;

// A stamp of the bottom row has the loyalty track below it: whichever stamp is the next, its note stands clear of the
// track's words and of its bar, in either language and on a small screen as on a large one.
TEST_F(Growth, AStampsHoverNoteLeavesTheLoyaltyTrackInSight) {
    const auto noteRect = [] {
        for (const Text* text : Scenes::ActiveRoot().GetAllInChildren<Text>()) {
            if (text->Object().Parent()->name == "HoverNote") return Element::Of(*text->Object().Parent()).ScreenRect();
        }
        return Rect{};
    };
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        SCOPED_TRACE(size.y);
        // Set before StartShop, which starts a new shop for each size.
        windowSize = size;
        StartShop();
        // The card with the most levels decides how many rounds are needed, so that each level
        // comes up as the next stamp once.
        std::size_t mostLevels = 0;
        for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
            if (card->HasProgressionCard()) mostLevels = std::max(mostLevels, card->levels.size());
        }
        for (const BrinLanguage language : {BrinLanguage::English, BrinLanguage::German}) {
            SCOPED_TRACE(EnumName(language));
            SpeakIn(language);
            for (std::size_t next = 0; next < mostLevels; ++next) {
                SCOPED_TRACE(next);
                for (ProgressionData* card : ProgressionDataList::Instance().lists) {
                    if (!card->HasProgressionCard()) continue;
                    for (std::size_t level = 0; level < card->levels.size(); ++level) {
                        // Unlocks the levels below the current round and locks the rest: in round
                        // 2 the levels 0 and 1 are stamped, and the button is on level 2. Writing
                        // both values also undoes the rounds of the language before.
                        card->levels[level].isUnlocked = level < next;
                    }
                }
                player.Click("HUD/Research");
                // The parts of the track are looked up after the board has opened in this round:
                // the bar itself and the texts on the track.
                std::vector<SceneObject*> parts{&Player::Find("BonusTrack/Progress")};
                for (Text* text : Player::Find("BonusTrack").GetAllInChildren<Text>()) {
                    parts.push_back(&text->Object());
                }
                for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
                    // A card with fewer levels is fully stamped by now and has no button to point
                    // at.
                    if (!card->HasProgressionCard() || next >= card->levels.size()) continue;
                    SCOPED_TRACE(card->name);
                    player.PointAt("Cards/" + card->name + "/Button").Step();
                    const Rect note = noteRect();
                    ASSERT_FALSE(note.IsEmpty());
                    for (SceneObject* part : parts) {
                        const Rect rect = Element::Of(*part).ScreenRect();
                        // Growing the note by 4 asks for a small gap, so merely standing edge to
                        // edge is not enough.
                        EXPECT_FALSE(note.Grown(4).Overlaps(rect)) << part->Path() << " touched by the note";
                    }
                }
                Back();
            }
        }
    }
}

TEST_F(Growth, ASecondStampMeanwhileCannotOverdraw) {
    StartShop();
    // There are hearts for the first stamp alone. The second card is clicked while the first stamp
    // has not landed, so its price must already count as spent.
    Shop().CheatSetCommunityPoints(Card("ShelfLife").levels[0].communityPoints);
    player.Click("HUD/Research");
    Stamp("ShelfLife");
    Stamp("TableManners").Wait(1);
    EXPECT_EQ(Shop().CommunityPoints(), 0);
    EXPECT_EQ(ProgressionUI::GetProgressNumber(), 1);
}

TEST_F(Growth, NoBonusIsGivenTwiceOrFromAnEmptyCard) {
    // Two ways to have no bonus left: a single bonus that has been given already, and a card
    // without any levels.
    for (const std::size_t bonusLevels : {1, 0}) {
        StartShop();
        Card("Keepsakes").levels.resize(bonusLevels);
        Grant("Keepsakes", static_cast<int>(bonusLevels));
        // Five and four stamps make nine, so the one below is the tenth and completes the track
        // once more. After the stamp's own popup no second one may follow, and the track has to
        // settle at 0.
        Grant("HomeComforts", 5);
        Grant("Underfoot", 4);
        Shop().CheatSetCommunityPoints(100);
        player.Click("HUD/Research");
        Stamp("ShelfLife");
        Acknowledge().Wait(1.5f);
        EXPECT_FALSE(Player::Sees("Unlocked"));
        EXPECT_EQ(Track(), 0);
    }
}

TEST_F(Growth, AnEventsRewardPaysOnceHoweverItIsClosed) {
    StartShop();
    Game().uiManager->ShowEventReward(Card("Keepsakes").levels[0]);
    player.Click("EventReward/Close");
    Game().uiManager->ShowEventReward(Card("Keepsakes").levels[1]);
    player.Step().Press("Escape");
    // One reward is closed with the button and one with Escape. Twice the amount shows that both
    // ways pay, and that neither pays twice.
    EXPECT_EQ(Shop().CommunityPoints(), 2 * Shop().communityPointsForEvent);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(FurnitureID::GetFromID("CatBasket")->data.isNewlyUnlocked);
}

TEST_F(Growth, AnUnwritablePhotoFolderDoesNoHarm) {
    StartShop().Click("HUD/Photo");
    // A plain file takes the folder's path, so the folder cannot be created there. The unnamed
    // stream closes at the end of the statement, so the file is in place before the shutter is
    // pressed.
    std::ofstream(System::PicturesFolder()) << "a file where the folder should be";
    // An error that names the folder may be logged, while the one about the failed photo has to
    // be. Without these two calls the expected errors would have no place in the test.
    AllowLoggedError(System::PicturesFolder());
    ExpectLoggedError("Failed to save photo");
    player.Click("Viewfinder/Shutter").Click("PhotoMade/Save");
    EXPECT_FALSE(Player::Sees("PhotoSaved"));
    player.Click("PhotoMade/Back").Click("Viewfinder/Close");
    EXPECT_EQ(State(), GameState::Game);
}

TEST_F(Growth, ThePauseMenuOfAHandheldLeadsToPhotoMode) {
    // Set before StartShop, so that the game starts with these arguments.
    arguments = {"--device", "mobile"};
    StartShop().Press("Escape").Click("Pause/Photo").Step(2);
    EXPECT_EQ(State(), GameState::PhotoMode);
    player.Click("Viewfinder/Close");
    EXPECT_EQ(State(), GameState::Game);
}

TEST_F(Growth, ACarriedPieceSurvivesTheScreens) {
    StartShop();
    const Handle<Furniture> table = Goods::Stand("WoodenTable", {16, 16});
    player.Click("Inventory/Furniture").Click(*table);
    player.Click("HUD/Research").Press("Escape").Click("HUD/Photo");
    EXPECT_FALSE(Player::Sees("FurnitureBin"));
    // A click on the floor in photo mode must not drop the carried table. Leaving the mode brings
    // the bin back with the piece still in the hand, and only then can it be placed.
    player.ClickAtWorld({0, 17}).Press("Escape");
    EXPECT_TRUE(Player::Sees("FurnitureBin"));
    ASSERT_EQ(State(), GameState::FurniturePlacement);
    CarryTo({17, 17}).Click();
    EXPECT_EQ(table->cell, (Vec2i{17, 17}));
    EXPECT_EQ(State(), GameState::Game);
}

using ShotsOfGrowth = GrowthTest;

TEST_F(ShotsOfGrowth, Research) {
    StartShop();
    // Eight stamps, so the track stands at three fifths. The one given for the second picture is
    // the ninth, which brings no bonus popup to cover the board.
    Grant("TableManners", 4);
    Grant("HomeComforts", 2);
    Grant("GreenThumb", 1);
    Grant("Underfoot", 1);
    Shop().CheatSetCommunityPoints(340);
    player.Use(Hands::Gamepad).Click("HUD/Research").Wait(1);
    ShootAll("research");
    Stamp("GreenThumb").Wait(1.5f);
    ShootAll("research_unlocked");
    Acknowledge().Click("ResearchBoard/Close");
    Game().uiManager->ShowEventReward(Card("Keepsakes").levels[1]);
    player.Wait(0.6f);
    ShootAll("event_reward");
}

TEST_F(ShotsOfGrowth, ResearchWithTooFewHearts) {
    StartShop();
    Grant("ShelfLife", 1);
    Shop().CheatSetCommunityPoints(56);
    player.Click("HUD/Research").Wait(1);
    // The refused click comes first to bring up the message, and the pointer then rests on the
    // stamp so that the hover note is in the same picture.
    Stamp("Underfoot").PointAt("Cards/Underfoot/Button").Wait(0.5f);
    ShootAll("research_too_few_hearts");
}

TEST_F(ShotsOfGrowth, TheNoteOfAStampAboveTheLoyaltyTrack) {
    StartShop();
    player.Click("HUD/Research").Wait(1).PointAt("Cards/Underfoot/Button").Wait(0.5f);
    ShootAll("research_note_above_the_track");
    // Granted while the board is open, so the board is closed and opened again to show it. The
    // pointer then rests on the card's second stamp.
    Grant("Wallflowers", 1);
    Back().Click("HUD/Research").Wait(1).PointAt("Cards/Wallflowers/Button").Wait(0.5f);
    ShootAll("research_note_beside_the_track");
}

TEST_F(ShotsOfGrowth, RoomAndPhotos) {
    StartShop();
    Goods::Fill(Goods::Stand("WoodenTable", {16, 15}), "Toys");
    Goods::Stand("Easel", {20, 20});
    Furniture& cookies = Goods::Stand("CookieStand", {12, 18});
    player.Step().RightClick(cookies.Object()).Wait(0.3f);
    ShootAll("cookie_stand");
    OfferRoom("Gallery");
    ShootAll("room_expansion");
    // The till is kept aside while it is set 30 coins short for the refusal, and put back so that
    // the photo pictures show the usual sum.
    const int money = Game().shopManager->Money();
    Game().shopManager->CheatSetMoney(Game().progressionManager->NextRoomPrice() - 30);
    // The earlier offer is closed first, so that the next one opens with the short till.
    player.Click("RoomExpansion/Cancel");
    OfferRoom("Gallery").Click("RoomExpansion/Buy");
    ShootAll("room_expansion_too_little_money");
    Game().shopManager->CheatSetMoney(money);
    player.Click("RoomExpansion/Cancel").Click("HUD/Photo").Wait(0.3f);
    ShootAll("photo_mode");
    player.Click("Viewfinder/Shutter");
    ShootAll("photo_made");
    player.Click("PhotoMade/Save");
    ShootAll("photo_saved");
}

TEST_F(ShotsOfGrowth, StorageBoxWithAShortTill) {
    StartShop();
    ShopManager& shop = *Game().shopManager;
    // Leaves the till 40 coins below the next box's price, which is worked out for a shop that has
    // one storage box, as this new one is taken to have.
    shop.RemoveMoney(shop.Money() - (Game().progressionManager->NextStorageBoxPrice(1) - 40));
    player.Click("Inventory/Storage").PointAt("NewBox").Step();
    ShootAll("storage_buy_note");
    player.Click("NewBox").Click("StorageExpansion/Buy").Wait(0.3f);
    ShootAll("storage_expansion_too_little_money");
}

} // namespace
} // namespace gleanwick
