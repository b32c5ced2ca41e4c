/*
 * Keeps one list of boxes, itemBoxes, and runs it through delivery, sale, placement and removal. A
 * new day, raised by the shop manager, clears out old boxes, retries bought ones that have no
 * piece, then adds free, event, paid and story request boxes. Buying marks a box and asks
 * BoxRenderer for a piece on the floor; the box and its piece then point at each other. The list
 * is loaded before the game starts and pieces are restored after that, so the later step can rely
 * on it. Items put back go through PutBack, which lists the box again if needed.
 */
#include "items/boxes/box_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/story_conversation.h"
#include "customers/stories/story_manager.h"
#include "customers/stories/story_request.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room_manager.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

namespace {

/// A shop that starts with fewer boxes gets a delivery at once.
constexpr std::size_t MinBoxesAtStart = 2;

// Looks the lid up by name, so a box picture called "crate" needs a second picture called
// "crate_lid".
Sprite LidOf(const Sprite& box) {
    return Sprite::Find(std::string(box.Name()) + "_lid");
}

// True for an empty list too, which is why Describe tests sprites for emptiness separately while
// heroSprites may stay empty.
bool HaveLids(const std::vector<Sprite>& boxes) {
    return std::ranges::all_of(boxes, [](const Sprite& box) { return static_cast<bool>(LidOf(box)); });
}

/// One delivery that fails must not cost the player the others.
void RepeatGuarded(int count, const std::function<void()>& step) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i) {
        Contain(step);
    }
}

// A box without a piece on the floor counts as not being there.
bool StandsInStoreArea(const std::shared_ptr<ItemBox>& box) {
    return box->renderer && box->renderer->IsInStoreArea();
}

} // namespace

// lastBox and TakingItemBlocked are static and do not belong to this object, so they are reset
// here; otherwise a box or a tutorial block from an earlier scene could still apply.
void BoxManager::SceneAwake() {
    Game().boxManager = this;
    lastBox = nullptr;
    BoxRenderer::TakingItemBlocked = false;
}

// A new game keeps the list this object already has. Null entries are dropped at once because the
// loops over itemBoxes dereference each box without a check.
void BoxManager::BeforeGameStart(BrinSaveGame& save) {
    if (!save.metaData.isNew) itemBoxes = save.boxes;
    std::erase(itemBoxes, nullptr);
    Game().shopManager->onNextDay.Add(this, &BoxManager::OnNextDay);
}

// With the minimum of two, a list of zero or one box triggers a delivery. OnNextDay still does its
// own tutorial check, so this can end without any new box.
void BoxManager::AfterGameStart(BrinSaveGame& /*save*/) {
    RestoreMissingPieces();
    if (itemBoxes.size() < MinBoxesAtStart) OnNextDay();
}

void BoxManager::SaveGame(BrinSaveGame& save) {
    save.boxes = itemBoxes;
}

// Undoes the subscription made in BeforeGameStart, so that the shop manager does not call into
// this object after the game has ended.
void BoxManager::QuitGame() {
    BrinBehaviour::QuitGame();
    Game().shopManager->onNextDay.Remove(this);
}

// The lid checks matter because GetVisualSprite builds the lid name without looking whether it
// exists. A positive maxTagsPerBox guarantees at least one theme per draw, which SpawnRequestBox
// relies on when it writes to the front of the list.
void BoxManager::Describe(Members& members) {
    members("sprites", sprites);
    members.Check(!sprites.empty() && HaveLids(sprites), "sprites", "needs pictures, each with a lid");
    members("heroSprites", heroSprites);
    members.Check(HaveLids(heroSprites), "heroSprites", "each picture needs a lid");
    members("twitchBox", twitchBox);
    members.Check(HaveLids({twitchBox}), "twitchBox", "needs a picture with a lid");
    members("stepWhenBoxesAreNormal", stepWhenBoxesAreNormal, Required);
    members("otherBoxesPerDay", otherBoxesPerDay);
    members("additionalBoxesPerRoom", additionalBoxesPerRoom);
    members("freeBoxesPerDay", freeBoxesPerDay);
    members("chanceOfTotalRandomBox", chanceOfTotalRandomBox);
    members("extraEventBoxesMin", extraEventBoxesMin);
    members("extraEventBoxesMax", extraEventBoxesMax);
    members("maxTagsPerBox", maxTagsPerBox);
    members.Check(maxTagsPerBox > 0, "maxTagsPerBox", "must be positive");
    members("maxBoxesInShop", maxBoxesInShop);
    members("minItems", minItems);
    members("maxItems", maxItems);
    members("minTwitchBoxItems", minTwitchBoxItems);
    members("maxTwitchBoxItems", maxTwitchBoxItems);
    members("minPricePercentage", minPricePercentage);
    members("maxPricePercentage", maxPricePercentage);
    members("pittyDays", pittyDays);
    members("chanceForBoxWithTags", chanceForBoxWithTags);
    members("chanceForBoxHasItem", chanceForBoxHasItem);
}

// Deliveries

void BoxManager::OnNextDay() {
    // Leaves before anything is changed, so old boxes are not deleted either while the tutorial is
    // still short of this step.
    if (!Game().tutorialManager->CheckStepDone(stepWhenBoxesAreNormal)) return;
    // Old boxes go first: the cells they free can then be used by bought boxes that are still
    // waiting for a piece.
    DeleteOldBoxes();
    RestoreMissingPieces();

    // Range leaves out its upper end for integers, hence the added one: {1, 2} becomes Range(1, 3)
    // and gives one or two boxes.
    RepeatGuarded(Random::Range(freeBoxesPerDay.x, freeBoxesPerDay.y + 1), [this] { SpawnNewBox(true, false); });
    if (Game().gameEventManager->HasEventToday()) {
        // No one is added here, so the defaults 1 and 3 give one or two event boxes.
        RepeatGuarded(Random::Range(extraEventBoxesMin, extraEventBoxesMax), [this] { SpawnNewBox(false, true); });
    }

    // The first room is covered by otherBoxesPerDay. With three unlocked rooms and the defaults,
    // {1, 3} plus {1, 1} times two is {3, 5}, so three to five paid boxes arrive.
    const int extraRooms = Game().roomManager->GetUnlockedRoomCount() - 1;
    const Vec2i paidBoxes = otherBoxesPerDay + additionalBoxesPerRoom * extraRooms;
    RepeatGuarded(Random::Range(paidBoxes.x, paidBoxes.y + 1), [this] { SpawnPaidBox(); });
    // One more try for a request after the paid boxes. Requests already looked at by SpawnPaidBox
    // today are skipped, so this reaches those that are left.
    Contain([this] {
        if (const StoryRequest* request = TryGetUnsatisfiedRequest()) SpawnRequestBox(*request);
    });
}

void BoxManager::DeleteOldBoxes() {
    // Walks a reversed copy, since the body erases from itemBoxes and would otherwise invalidate
    // the loop. The copy also shares ownership, which keeps the box alive until its turn is over.
    for (const std::shared_ptr<ItemBox>& box : std::vector(itemBoxes.rbegin(), itemBoxes.rend())) {
        Contain([&] {
            if (!box->ShouldBeDeleted()) return;
            // The piece is taken off the floor while its box is still listed; only then is the box
            // dropped.
            if (box->renderer) box->renderer->CancelPlacement(false, false, false);
            std::erase(itemBoxes, box);
        });
    }
}

// Replaces the boxes on offer with as many new ones. Bought boxes and story boxes stay. Boxes are
// counted by price while they are erased, and spawned only afterwards, so the new ones are not
// swept up in the same pass.
void BoxManager::RerollBoxes() {
    int paidBoxes = 0;
    int freeBoxes = 0;
    std::erase_if(itemBoxes, [&](const std::shared_ptr<ItemBox>& box) {
        if (box->wasBought || box->IsStoryBox()) return false;
        ++(box->price > 0 ? paidBoxes : freeBoxes);
        return true;
    });
    RepeatGuarded(freeBoxes, [this] { SpawnNewBox(true, false); });
    RepeatGuarded(paidBoxes, [this] { SpawnPaidBox(); });
}

// An open request takes the place of an ordinary paid box and does not add to the number.
void BoxManager::SpawnPaidBox() {
    if (const StoryRequest* request = TryGetUnsatisfiedRequest()) return SpawnRequestBox(*request);
    SpawnNewBox(false, false);
}

// Returns the first open request that passes today's roll, or null. It writes to the requests
// although it is const itself: asking twice on one day gives different answers.
StoryRequest* BoxManager::TryGetUnsatisfiedRequest() const {
    for (StoryRequest* request : Game().storyManager->OpenRequests()) {
        if (request->CheckedToday()) continue;
        // Marked before the two tests below, so a request whose items are in the shop, or whose
        // roll fails, has also used up its day.
        request->lastCheck = Game().shopManager->day;
        if (request->AreItemsInTheShop()) continue;
        // A request that has waited long enough gets a chance of 1 and passes. Otherwise, with the
        // default 0.5, a roll of 0.7 moves on to the next request and 0.3 picks this one.
        if (Random::Value() > (request->IsPitty(pittyDays) ? 1 : chanceForBoxWithTags)) continue;
        Log::Info("Next box will have the request tag for request {}", request->conversation->name);
        return request;
    }
    return nullptr;
}

// Makes a paid box that carries the wanted tag, and usually the wanted item as well. The tag may
// be set even when the item is not.
void BoxManager::SpawnRequestBox(const StoryRequest& request) {
    std::vector<ItemTag*> tags = DrawThemes(false);
    // Overwrites the first theme and does not append, so the number of tags stays as drawn.
    // Nothing changes if the tag came up by itself or the request has none.
    if (ItemTag* wanted = request.GetTag(); wanted && std::ranges::count(tags, wanted) == 0) tags.front() = wanted;
    // The reference is to the box itself, not to its slot in the list, so later changes to the
    // list do not move it.
    ItemBox& box = **itemBoxes.insert(itemBoxes.begin(), MakeThemedBox(tags, false));
    // With the default 0.8, a roll of 0.85 stops here and 0.5 goes on. A request that has waited
    // long enough skips the roll.
    if (!request.IsPitty(pittyDays) && Random::Value() >= chanceForBoxHasItem) {
        return Log::Info("No pitty pull for request today.");
    }
    Log::Info("Next box will have the request item for request {}.", request.conversation->name);
    if (Item* item = request.GetItemForBox()) {
        // The first item makes way for the wanted one, which keeps the item count the same; an
        // empty box simply gains it.
        if (!box.items.empty()) box.items.erase(box.items.begin());
        box.items.push_back(item);
    }
}

// A low roll gives a box without themes, whichever flags were passed, and puts it at the end of
// the list. Themed boxes go to the front.
void BoxManager::SpawnNewBox(bool isFree, bool isEventBox) {
    if (Random::Value() < chanceOfTotalRandomBox) {
        itemBoxes.push_back(std::make_shared<ItemBox>(minItems, maxItems, 0, GetRandomBoxVisual()));
    } else {
        itemBoxes.insert(itemBoxes.begin(), MakeThemedBox(DrawThemes(isEventBox), isFree));
    }
}

std::vector<ItemTag*> BoxManager::DrawThemes(bool isEventBox) const {
    return GetItemTags(isEventBox, Random::Range(1, maxTagsPerBox + 1), true);
}

// Brings the list to exactly tagCount entries. With a count of two, four event tags lose two at
// random, while a single one is joined by a random tag. A negative count is treated as zero when
// trimming.
std::vector<ItemTag*> BoxManager::GetItemTags(bool eventOnly, int tagCount, bool weighted) const {
    std::vector<ItemTag*> tags;
    if (eventOnly) tags = Game().gameEventManager->TagsOfToday();
    while (std::ssize(tags) > std::max(tagCount, 0)) {
        tags.erase(tags.begin() + Random::Range(0, static_cast<int>(tags.size())));
    }
    while (std::ssize(tags) < tagCount) {
        tags.push_back(ItemTag::GetRandom(weighted));
    }
    return tags;
}

std::shared_ptr<ItemBox> BoxManager::MakeThemedBox(const std::vector<ItemTag*>& tags, bool isFree) const {
    // Picture and price share are drawn into locals one after the other, because C++ leaves the
    // order of evaluating function arguments open.
    const std::string picture = GetRandomBoxVisual();
    const float share = isFree ? 0 : Random::Range(minPricePercentage, maxPricePercentage);
    return std::make_shared<ItemBox>(minItems, maxItems, tags, share, picture);
}

// Surplus tags are cut from the end, so the caller's first ones win. Without tags the box is made
// by the constructor that takes no themes.
std::shared_ptr<ItemBox> BoxManager::MakeTwitchBox(std::vector<ItemTag*> tags) const {
    const std::string picture(twitchBox.Name());
    if (std::ssize(tags) > maxTagsPerBox) tags.resize(static_cast<std::size_t>(maxTagsPerBox));
    if (tags.empty()) return std::make_shared<ItemBox>(minTwitchBoxItems, maxTwitchBoxItems, 0, picture);
    return std::make_shared<ItemBox>(minTwitchBoxItems, maxTwitchBoxItems, tags, 0.0f, picture);
}

std::shared_ptr<ItemBox> BoxManager::MakeCheatBox(ItemTag* tag) const {
    return std::make_shared<ItemBox>(minTwitchBoxItems, maxTwitchBoxItems, std::vector{tag}, 0.0f,
                                     GetRandomBoxVisual());
}

std::shared_ptr<ItemBox> BoxManager::MakeCheatBox(ItemTag* first, ItemTag* second) const {
    return std::make_shared<ItemBox>(minTwitchBoxItems, maxTwitchBoxItems, std::vector{first, second}, 0.0f,
                                     GetRandomBoxVisual());
}

std::shared_ptr<ItemBox> BoxManager::MakeCheatBox(Item* item) const {
    return std::make_shared<ItemBox>(std::vector{item}, GetRandomBoxVisual());
}

// Picks an entry of the group, then lets that entry choose a random item of its type.
std::shared_ptr<ItemBox> BoxManager::MakeCheatBox(ItemGroup* group) const {
    return MakeCheatBox(Random::Pick(group->items)->GetRandomOfItemType());
}

// Boxes on the floor

bool BoxManager::BuyBox(const std::shared_ptr<ItemBox>& box, bool noSound) {
    if (!CheckForBoxSpaceLeft()) return false;
    ShopManager& shop = *Game().shopManager;
    if (!CanBuyBox(*box)) {
        shop.onCantBuy.Raise();
        return false;
    }

    shop.RemoveMoney(box->price);
    // Set before the piece is made: should no piece result, RestoreMissingPieces finds the box by
    // this mark and tries again.
    box->wasBought = true;
    BoxRenderer::CreateNewFrom(box);
    const AudioManager& audio = *Game().audioManager;
    if (!noSound) AudioExtensions::PlayOnce(box->price == 0 ? audio.buyBoxesFreeSfx : audio.buyBoxesSfx);
    shop.onCanBuy.Raise();
    return true;
}

bool BoxManager::CanBuyBox(const ItemBox& box) const {
    return !box.wasBought && Game().shopManager->HasMoney(box.price);
}

// A bought box still waiting for a cell has no piece and does not count towards the limit.
bool BoxManager::ReachedMaxBoxesInShop() const {
    const auto isOnFloor = [](const auto& box) { return box->wasBought && !box->items.empty() && box->renderer; };
    return std::ranges::count_if(itemBoxes, isOnFloor) >= maxBoxesInShop;
}

bool BoxManager::CheckForBoxSpaceLeft() {
    if (!ReachedMaxBoxesInShop() && BoxRenderer::FindFreeCell(Game().gridManager->boxSpawnPosition)) return true;
    if (maxBoxesReachedPopup) maxBoxesReachedPopup->SetActive(true);
    return false;
}

bool BoxManager::HasBoxesInStoreArea() const {
    return std::ranges::any_of(itemBoxes, StandsInStoreArea);
}

// Hiding runs over the same boxes as showing, so a box moved out of the area in between is not
// touched here.
void BoxManager::ShowBoxesInStoreArea(bool show, bool focusFirst) {
    for (const std::shared_ptr<ItemBox>& box : itemBoxes) {
        if (!StandsInStoreArea(box)) continue;
        if (!show) {
            box->renderer->StopUIHighlight();
            continue;
        }
        // The exchange clears the flag on first use, so the camera goes to the first box found and
        // stays there.
        if (std::exchange(focusFirst, false)) Game().cameraMovement->Focus(box->renderer->cell);
        box->renderer->BeginUIHighlight();
    }
}

std::shared_ptr<ItemBox> BoxManager::GetBoxWithID(std::uint32_t id) const {
    const auto found = std::ranges::find(itemBoxes, id, &ItemBox::gameID);
    return found == itemBoxes.end() ? nullptr : *found;
}

// Tries three homes in turn: the box with this ID if it is still listed, then lastBox, then a new
// empty box. The first and last use the position furniture last had, lastBox the delivery spot.
void BoxManager::ReturnItem(Item& item, std::uint32_t boxID) {
    if (std::shared_ptr<ItemBox> box = GetBoxWithID(boxID)) return PutBack(item, box, Furniture::lastPosition);
    if (*lastBox) {
        RespawnLastBox(item);
        return;
    }
    PutBack(item, std::make_shared<ItemBox>(std::vector<Item*>{}, GetRandomBoxVisual()), Furniture::lastPosition);
}

// Needs lastBox to be set, as PutBack dereferences it; ReturnItem checks this first. The local
// copy holds the box even if lastBox is reassigned on the way.
std::shared_ptr<ItemBox> BoxManager::RespawnLastBox(Item& item) {
    std::shared_ptr<ItemBox> box = lastBox;
    PutBack(item, box, Game().gridManager->boxSpawnPosition);
    return box;
}

void BoxManager::PutBack(Item& item, const std::shared_ptr<ItemBox>& box, Vec2i cell) {
    // In this order: a piece removes itself unless it finds its box listed and filled.
    if (std::ranges::find(itemBoxes, box) == itemBoxes.end()) itemBoxes.push_back(box);
    box->wasBought = true;
    box->closed = false;
    box->PutBackItem(item);
    if (box->renderer) return;
    // Without a free cell there is no piece and no sound, but the box stays listed with its item
    // and is retried by RestoreMissingPieces.
    if (const BoxRenderer* piece = BoxRenderer::CreateNewFrom(box, cell)) piece->PlayPutBackSound();
}

/// A bought box for which no cell was free gets its piece as soon as one is.
void BoxManager::RestoreMissingPieces() {
    for (const std::shared_ptr<ItemBox>& box : itemBoxes) {
        if (box->wasBought && !box->items.empty() && !box->renderer) Contain([&] { BoxRenderer::CreateNewFrom(box); });
    }
}

// Searches the twitch picture, then the hero pictures, then the ordinary ones. An unknown name,
// perhaps from a save, falls back to the first ordinary picture, so sprites must not be empty.
BoxPictures BoxManager::GetVisualSprite(std::string_view pictureName) const {
    const auto withLid = [](const Sprite& box) { return BoxPictures{box, LidOf(box)}; };
    if (pictureName == twitchBox.Name()) return withLid(twitchBox);
    for (const std::vector<Sprite>* pictures : {&heroSprites, &sprites}) {
        const auto found = std::ranges::find(*pictures, pictureName, &Sprite::Name);
        if (found != pictures->end()) return withLid(*found);
    }
    return withLid(sprites.front());
}

std::string BoxManager::GetRandomBoxVisual() const {
    return std::string(Random::Pick(sprites).Name());
}

} // namespace gleanwick
