/*
 * Plays the shop as a person would, mostly by clicking through the screens and now and then by
 * calling a manager directly. A day runs through Prepare, Open, WorkUntil and GoToBed, in that
 * order. Prepare spends hearts and money by the lists in ShopPlan, while WorkUntil alternates
 * between serving and waiting. Nearly every step ends in ReturnToShop, which works through
 * dialogues and pop-ups until the game is back in its normal state, because the next click counts
 * on that. When the game does not behave as planned, it mostly throws, so that a run does not
 * hang.
 */
#include "play/campaign/shopkeeper.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_manager.h"
#include "customers/stories/story_request.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/room_style_change_button.h"
#include "floor/rooms/room_style_changer.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"
#include "ui/hud/bin.h"
#include "ui/screens/furniture_goods.h"
#include "ui/screens/research/progression_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr int DaysBetweenEvents = 3;
/// Kept back for the day's boxes.
constexpr int ReservePerRoom = 50;
/// Goods are not crammed: it stops buying when this share of the slots is taken.
constexpr float ComfortableFill = 0.75f;

ShopManager& Shop() {
    return *Game().shopManager;
}

GameState State() {
    return Game().stateManager->CurrentGameState();
}

// Grows with the shop: with three rooms unlocked, 150 is kept back.
int Reserve() {
    return ReservePerRoom * Room::GetUnlockedRoomCount();
}

Room* NextRoom() {
    for (const std::string_view name : ShopPlan::Rooms) {
        if (Room& room = FloorTest::RoomNamed(name); !room.unlocked) return &room;
    }
    return nullptr;
}

ProgressionData* CardWithCheapestStamp() {
    ProgressionData* cheapest = nullptr;
    // Needs a card that has a next level, so the loop must sort out the others before it asks for
    // a price.
    const auto price = [](ProgressionData* card) { return card->TryGetNextLevel()->communityPoints; };
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        if (!card->HasProgressionCard() || !card->TryGetNextLevel()) continue;
        if (!cheapest || price(card) < price(cheapest)) cheapest = card;
    }
    return cheapest;
}

bool IsStillMissing(const ShopPlan::Piece& wish, FurnitureType type) {
    const RoomCellData& cell = Game().gridManager->GetCell(wish.cell);
    // Carpets can lie under furniture, so they are looked for by their own counter. An invalid
    // cell is not missing anything yet, which passes over wishes that have no floor.
    return !cell.invalid && (type == FurnitureType::Carpet ? cell.carpetsCounter == 0 : !cell.isBlocked);
}

RoomStyleChanger& SegmentOf(const ShopPlan::Paint& wish) {
    for (const Handle<RoomStyleChanger>& segment : FloorTest::RoomNamed(wish.room).roomStyles) {
        if (segment->Object().name == wish.segment) return *segment;
    }
    throw std::runtime_error(fmt::format("{} has no segment {}", wish.room, wish.segment));
}

int SlotsOn(const Furniture& piece) {
    int slots = 0;
    for (const auto& grid : piece.grids) {
        // Two grids of 4 by 2 make 16 slots; a piece without grids has none.
        slots += grid->width * grid->height;
    }
    return slots;
}

bool HasRoomForGoods() {
    int slots = 0;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        slots += SlotsOn(*piece);
    }
    // With 40 slots, 29 goods still leave room and 30 do not. Without any slots the answer is no.
    return float(Stage::Wares().size()) < ComfortableFill * float(slots);
}

bool IsWanted(const ItemBox& box) {
    // Boxes may use up the reserve that the other purchases leave. A bought box is never wanted
    // again, which lets the loop in BuyBoxes come to an end.
    if (box.wasBought || !Shop().HasMoney(box.price)) return false;
    const auto mayMeet = [&](const StoryRequest* request) {
        const auto meets = [request](const Item* item) { return request->CheckIsItemWhatRequestNeeds(item); };
        // Judged by the first tag alone: it is enough that one item with that tag would meet the
        // request, whether or not the box holds it.
        return !box.tags.empty() && std::ranges::any_of(box.tags.front()->GetItemsWithTag(false), meets);
    };
    // A story box, or one that may meet an open request, is bought even when the shelves are
    // comfortably full.
    return box.IsStoryBox() || HasRoomForGoods() || std::ranges::any_of(Game().storyManager->OpenRequests(), mayMeet);
}

/// Every other slot first, so that the goods can be seen.
std::optional<ItemPlace> FindSlot(Furniture& piece, const Item& item) {
    // Spacing 2 allows only cells whose x + y is even, like the squares of one colour on a
    // chessboard; spacing 1 allows all. All grids of the piece are tried with gaps before any is
    // filled up.
    for (const int spacing : {2, 1}) {
        for (std::size_t index = 0; index < piece.grids.size(); ++index) {
            FurniturePlacementGrid& grid = *piece.grids[index];
            if (!grid.IsItemAllowed(item) || grid.maxHeight < item.itemHeight) continue;
            for (int slot = 0; slot < grid.width * grid.height; ++slot) {
                // Slots are counted row by row: on a grid 4 wide, slot 6 is cell (2, 1).
                const Vec2i cell{slot % grid.width, slot / grid.width};
                if (grid.IsCellBlocked(cell) || (cell.x + cell.y) % spacing != 0) continue;
                const Vec2 aim = GridSettings::Items().CellToWorldCenter(cell, grid.Object());
                // A free cell is not enough for an item that covers several, so the grid has the
                // last word and the search goes on if it refuses.
                if (const auto place = grid.TryGetItemPlacePosition(aim, item.normalCells)) return place;
            }
        }
    }
    return std::nullopt;
}

/// Like goes with like, but no piece is left bare.
float Appeal(const Furniture& piece, const Item& item) {
    const std::vector<Item*> goods = piece.GetAllItems();
    const auto alike = std::ranges::count_if(goods, [&](const Item* other) { return other->HasTag(item.tags.at(0)); });
    // The first part rewards goods that share the item's first tag, the second punishes a full
    // piece. With 8 slots an empty piece scores 0.5; with 3 goods, 2 of them alike, it is 3/5 -
    // 4.5/9 = 0.1. The added constants keep both divisors above zero.
    return (float(alike) + 1) / float(goods.size() + 2) - 1.5f * float(goods.size()) / float(SlotsOn(piece) + 1);
}

std::optional<ItemPlace> FindPlace(const Item& item) {
    std::optional<ItemPlace> best;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        // Pieces that cannot beat the best are skipped before the longer search for a slot. On a
        // tie the earlier piece stays.
        if (best && Appeal(*piece, item) <= Appeal(*best->grid->parent, item)) continue;
        if (const auto place = FindSlot(*piece, item)) best = place;
    }
    return best;
}

bool HasMoreToOffer(GameEvent& event) {
    return event.unlockableFurniture->TryGetNextLevel() ||
           !std::ranges::all_of(event.stories, &CustomerStory::IsStoryDone);
}

} // namespace

// The order matters. A new room comes first, so that its floor can be furnished the same morning;
// furniture for goods comes before the boxes, whose items need the slots. Ornaments and paint get
// what is left.
void Shopkeeper::Prepare() {
    Research();
    BuyRoom();
    Furnish(true);
    BuyBoxes();
    Furnish(false);
    Redecorate();
    PlanEvent();
}

void Shopkeeper::Research() {
    // Looks at the cheapest stamp alone and is asked again after each purchase, since that changes
    // both the hearts and the next price. The first call keeps the board closed when there is
    // nothing to buy.
    const auto affordableCard = [] {
        ProgressionData* card = CardWithCheapestStamp();
        return card && card->TryGetNextLevel()->CanUnlock() ? card : nullptr;
    };
    if (!affordableCard()) return;

    player.Click("HUD/Research");
    while (const ProgressionData* card = affordableCard()) {
        player.Click("Cards/" + card->name + "/Button");
        while (Game().uiManager->progressionUI->IsBusy()) {
            Player::Sees("Unlocked/Close") ? player.Click("Unlocked/Close") : player.Step();
        }
    }
    player.Click("ResearchBoard/Close");
    ReturnToShop();
}

void Shopkeeper::BuyRoom() {
    Room* room = NextRoom();
    // One room a morning at most, and only if the reserve is left over. With two rooms unlocked, a
    // price of 1000 needs 1100.
    if (!room || !Shop().HasMoney(Game().progressionManager->NextRoomPrice() + Reserve())) return;
    (*std::ranges::find_if(room->roomConnections, [](const auto& button) { return button->IsShown(); }))->Click({});
    player.Click("RoomExpansion/Buy");
    ReturnToShop();
}

// Answers whether one is in stock, buying it if need be. Something already owned is used up first
// and costs nothing; the reserve is what must remain after paying.
bool Shopkeeper::Obtain(const FurnitureGoods& goods, std::string_view category, int reserve) {
    if (goods.Owned() > 0) return true;
    if (!goods.IsUnlocked() || !Shop().HasMoney(goods.IngamePrice() + reserve)) return false;
    player.Click("HUD/FurnitureShop").Click(fmt::format("Categories/{}", category)).Click("Offers/" + goods.Name());
    player.Click("FurnitureShop/Close");
    ReturnToShop();
    return goods.Owned() > 0;
}

void Shopkeeper::Furnish(bool forGoods) {
    for (const ShopPlan::Piece& wish : ShopPlan::Pieces) {
        FurnitureID* type = FurnitureID::GetFromID(wish.type);
        // The first check picks the half of the list for this pass: pieces with grids if forGoods,
        // otherwise those without. The latter must leave twice the reserve.
        if (type->furnitureTemplate->grids.empty() == forGoods || !IsStillMissing(wish, type->furnitureType)) continue;
        if (Obtain({.furnitureID = type}, type->category->name, forGoods ? Reserve() : 2 * Reserve())) Place(wish);
    }
}

void Shopkeeper::Place(const ShopPlan::Piece& wish) {
    FurnitureID* type = FurnitureID::GetFromID(wish.type);
    Furniture* piece = Game().furnitureManager->StartPlaceInWorld(type);
    // ASSERT_TRUE leaves only this method, not the test, and needs a method that returns nothing.
    ASSERT_TRUE(piece) << wish.type;
    // Takes the piece out of stock, so that the next wish for the same type buys a new one.
    FurnitureGoods{.furnitureID = type}.AddOwned(-1);
    // Flipped before the check, so that the place is tested for the piece as it will stand.
    if (wish.isFlipped) piece->Flip();
    const auto place = piece->CanPlaceAt(GridSettings::Furniture().CellToWorldCenter(wish.cell), piece->furnitureType);
    // Any place will not do: IsStillMissing looks at the planned cell, and a piece that stood
    // elsewhere would be bought again.
    if (!place || piece->cell != wish.cell) {
        throw std::runtime_error(fmt::format("{} does not fit at {}, {}", wish.type, wish.cell.x, wish.cell.y));
    }
    piece->PlaceAt(*place);
    player.Step();
}

void Shopkeeper::Redecorate() {
    for (const ShopPlan::Paint& wish : ShopPlan::Paints) {
        RoomStyle* style = RoomStyle::Parse(wish.style);
        RoomStyleChanger& segment = SegmentOf(wish);
        if (!FloorTest::RoomNamed(wish.room).unlocked || !segment.Object().IsActiveInHierarchy()) continue;
        if (segment.currentStyle == style) continue;
        if (!Obtain({.roomStyle = style, .colorIndex = wish.color}, style->furnitureCategory->name, 2 * Reserve())) {
            continue;
        }
        Shop().StartPaintModeWith(style, wish.color, style->categoryType);
        // A button may stand for several segments, so the one to click is found by the segment it
        // paints.
        for (auto* button : FloorTest::RoomNamed(wish.room).Object().GetAllInChildren<RoomStyleChangeButton>()) {
            if (std::ranges::count(button->roomStyleChangers, Handle(&segment)) > 0) button->Click({});
        }
        ReturnToShop();
    }
}

void Shopkeeper::BuyBoxes() {
    const auto& boxes = Game().boxManager->itemBoxes;
    while (std::ranges::any_of(boxes, [](const auto& box) { return IsWanted(*box); })) {
        // The phone sorts the offers as it opens.
        player.Click("HUD/Phone");
        // A new request opens the phone on the requests.
        if (!Player::Sees("Phone/Reroll")) player.Click("Phone/Boxes");
        // Searched only now, because opening the phone has changed the order.
        const auto wanted = std::ranges::find_if(boxes, [](const auto& box) { return IsWanted(*box); });
        // The offers are numbered from 1 and leave out bought boxes: with two unbought boxes above
        // the wanted one, it is Offer3.
        const auto above = std::count_if(boxes.begin(), wanted, [](const auto& box) { return !box->wasBought; });
        // A copy, since buying sorts the list again. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::shared_ptr<ItemBox> box = *wanted;
        player.Click(fmt::format("Offer{}", above + 1)).Click("Buy");
        ReturnToShop();
        // Without this check the loop would try the same box forever.
        if (!box->wasBought) throw std::runtime_error("A box could not be bought");
        Unpack(*box);
    }
}

void Shopkeeper::Unpack(ItemBox& box) {
    while (!box.items.empty()) {
        // Each click brings one item to the hand, which must be placed or recycled before the
        // next.
        box.renderer->Click({});
        ItemRenderer* carried = ItemRenderer::GetDraggedItem();
        if (!carried) throw std::runtime_error("Nothing came out of a box");
        if (const std::optional<ItemPlace> place = FindPlace(*carried->item)) {
            carried->PlaceHere(*place->grid, place->cell, place->pos);
        } else {
            Game().uiManager->binUI->DeleteItem();
            if (State() == GameState::DeletePopup) Game().uiManager->binUI->Yes();
            ++recycled;
        }
        player.Step();
    }
}

void Shopkeeper::PlanEvent() {
    GameEventManager& calendar = *Game().gameEventManager;
    const int tomorrow = Shop().day + 1;
    // Looks at today and yesterday: on day 10 an event on day 9 or 10 rules out one on day 11.
    // Events planned here are thus at least three days apart.
    for (int day = tomorrow - DaysBetweenEvents + 1; day < tomorrow; ++day) {
        if (calendar.HasEventOn(day)) return;
    }
    std::vector<GameEvent*> events = GameEvent::All();
    std::erase_if(events, [](GameEvent* event) { return !event->IsUnlocked() || !HasMoreToOffer(*event); });
    // The event held least often comes next, the first of them on a tie. The list must not be
    // empty for min.
    if (!events.empty()) calendar.ScheduleEvent(tomorrow, std::ranges::min(events, {}, &GameEvent::TimesHeld));
}

void Shopkeeper::Open() {
    player.Click("HUD/OpenShop").WaitUntil([] { return Shop().ShopIsOpen(); }, 5, "the shop to open");
    ReturnToShop();
}

void Shopkeeper::WorkUntil(const std::function<bool()>& condition) {
    Shop().SetGameSpeed(4);
    // Twice a second is about as often as a person would look.
    constexpr float Glance = 0.5f;
    // The condition is checked before the first glance, so nothing is done if it already holds.
    // Only the glances are added up, not the time that ReturnToShop spends on dialogues.
    for (float waited = 0; !condition(); waited += Glance) {
        if (waited > Shop().shopOpenTime) throw std::runtime_error("The day does not end");
        Serve();
        player.Wait(Glance);
        ReturnToShop();
    }
}

void Shopkeeper::Serve() {
    // One customer of each kind per glance; others wait for the next.
    for (const CustomerState state : {CustomerState::Buying, CustomerState::HeroWaitToTalk}) {
        if (CustomerRenderer* customer = Stage::CustomerIn(state)) customer->Click({});
    }
    for (const Handle<Room>& room : Room::GetRooms()) {
        const std::vector<TrashRenderer*> trash = Game().trashManager->GetTrashIn(*room);
        // Ends the glance after a single piece of trash, in the first room that has any.
        if (!trash.empty()) return trash.front()->Click({});
    }
}

void Shopkeeper::GoToBed() {
    player.Click("HUD/EndDay").Click("EndOfDay/Continue");
    ReturnToShop();
}

void Shopkeeper::ReturnToShop() {
    // Does nothing if the game is already in its normal state. The limit turns a screen that
    // nobody closes into an error.
    for (int turns = 0; State() != GameState::Game; ++turns) {
        if (turns > 2000) throw std::runtime_error("The game is stuck in the state " + EnumName(State()));
        if (State() == GameState::Messages) Game().uiManager->ShowBoxesUI(false);
        // Takes the first and second options in turn, counted over all dialogues, so that both
        // branches get played.
        if (Player::Sees("Dialogue/Option1")) player.Click(fmt::format("Dialogue/Option{}", 1 + choicesMade++ % 2));
        for (const char* button : {"Dialogue/Keep", "Dialogue/Next", "EventReward/Close"}) {
            if (!Player::Sees(button)) continue;
            player.Click(button);
            // One button a turn, since a click can change what is on the screen.
            break;
        }
        player.Wait(0.4f);
    }
}

} // namespace gleanwick
