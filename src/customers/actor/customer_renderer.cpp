/*
 * Builds a customer's figure, ties it to its record and lets the player point at it and click it.
 * Attaching creates the parts, InitWithCustomer dresses and places them, and Start takes a pick ID
 * from the selection manager, which OnDestroy gives back. From then on Update hands control to
 * Dispatch whenever the game runs unpaused and no task is running. A click on a buying customer
 * only sets a flag on the record, for which the payment routine waits. Despawn gives up cells,
 * queue place and reservation before it tells the customer manager.
 */
#include "customers/actor/customer_renderer.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/buy_display.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/speech_bubble.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/story_character.h"
#include "engine/base/enum_names.h"
#include "engine/base/math_format.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/markup.h"
#include "engine/text/world_text.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/trash/trash_spawner.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"

namespace gleanwick {
namespace {

// Both are offsets from the sprite container, so they shift with it when Dress places a main
// character differently.
constexpr Vec2 HandPosition{0, 1.2f};
constexpr Vec2 NamePlatePosition{0, -0.5f};
/// A visit shorter than this, in real seconds, has gone wrong somewhere.
constexpr double ShortestJourney = 2;
/// Someone who cannot reach the counter keeps trying, and logging, for as long as the player lets them.
constexpr size_t MaxLogLines = 200;
/// How far beyond the bubble over a waiting customer a click still reaches them, as a share of the bubble's height,
/// and at the least in screen pixels: serving is done many times a day, over the shopkeeper and the shelves.
constexpr float BubbleReachShare = 0.75f;
constexpr float LeastBubbleReach = 40;

} // namespace

// The order matters: person and hand hang under the sprite container, and both signs hang from the
// animation's overhead object, so the animation has to exist before them.
void CustomerRenderer::OnAttach() {
    sortingGroup = Object().Add<SortingGroup>();
    trashSpawner = Object().Add<TrashSpawner>();
    spriteContainer = Object().AddChild("Sprites");
    customerAnimation = spriteContainer->AddChild("Person").Add<CustomerAnimation>(settings.animation, this);
    pickupItemTarget = spriteContainer->AddChild("Hand");
    pickupItemTarget->SetLocalPosition(HandPosition);
    waitingForSaleElement = customerAnimation->Overhead().AddChild("Waiting").Add<SpeechBubble>();
    buyDisplay = customerAnimation->Overhead().AddChild("Purchase").Add<BuyDisplay>();
}

// Accepts a record at any stage of a visit. Browsing progress is reset only before the visit has
// begun; a record that is further along keeps its own and reappears on its own cell.
void CustomerRenderer::InitWithCustomer(std::shared_ptr<Customer> record) {
    using enum CustomerState;
    watch.Restart();
    customer = std::move(record);
    Dress();
    if (customer->twitchUser) ShowViewerName();
    if (customer->state == Scheduled || customer->state == Spawning) customer->ResetFurnitureBrowsing();

    // Taken before the state may change below. A scheduled story character arriving while the shop
    // is closed becomes Spawning, yet still starts at the exit, and is visible at once because it
    // is no longer Scheduled.
    bool startsAtExit = customer->state == Scheduled;
    if (customer->storyCharacter) {
        if (customer->state == Scheduled && !Game().shopManager->ShopIsOpen()) customer->state = Spawning;
        startsAtExit |= customer->state == EventParticipant || customer->state == WalkToTutorialSpot;
    }
    PlaceOnCell(startsAtExit ? Game().furnitureManager->exitCell : customer->cell);
    SetVisible(customer->state != Scheduled);
    trashSpawner->Init(*this);

    // PlaceOnCell claims nothing, so the claim is made here. If neither the record's cell nor a
    // substitute can be had, the customer stays in play without one and only the error is logged.
    if (customer->IsOnTheFloor() && !RegisterCurrentOrFallbackCellOccupancy()) {
        LogError(fmt::format("Failed to register current cell occupancy during initialization at {}.", customer->cell));
    }
}

// A story character's look wins over drawn visuals, which are then dropped from the record. Being
// a main character changes only the offset here.
void CustomerRenderer::Dress() {
    const StoryCharacter* character = customer->storyCharacter;
    const bool isHero = character && character->mainCharacter;
    spriteContainer->SetLocalPosition(isHero ? settings.storyCustomerOffset : settings.normalCustomerOffset);
    if (character) {
        customer->visuals.reset();
        customerAnimation->SetLook(*character);
    } else if (customer->visuals) {
        customerAnimation->SetLook(*customer->visuals);
    }
}

// Needs a Twitch user on the record. Each call adds another plate, so it belongs in the one-time
// setup.
void CustomerRenderer::ShowViewerName() {
    SceneObject& plate = spriteContainer->AddChild("ViewerName");
    plate.SetLocalPosition(NamePlatePosition);
    auto& twitchNameTag = plate.Add<WorldText>(customer->twitchUser->ColouredName());
    twitchNameTag.fontSize = 0.42f;
    twitchNameTag.SetSortingLayer(SortingLayer::UI);
    twitchNameTag.SetSortsAtRoot(true);
}

void CustomerRenderer::Start() {
    SelectionManager& selection = *Game().selectionManager;
    // Figure and bubble share one ID, so pointing at either finds this customer.
    ID = selection.GetNextID();
    selection.Set(ID, this);
    customerAnimation->ApplyCollisionID(ID);
    waitingForSaleElement->SetPick(ID);
    // Handed over as a function, not a fixed rectangle, because figure, bubble and camera can
    // move. It captures this object, so OnDestroy has to withdraw it.
    selection.SetReach(this, [this] { return BubbleReach(); });
}

// Yields nothing without a camera, a shown bubble or a visible figure.
std::optional<Rect> CustomerRenderer::BubbleReach() const {
    const Camera* camera = Camera::Main();
    if (!camera || !waitingForSaleElement->IsShown() || !spriteContainer->IsActiveSelf()) return std::nullopt;
    const Rect bubble = waitingForSaleElement->WorldBounds();
    const Vec2 corner = camera->WorldToScreenPoint(bubble.min);
    const Vec2 opposite = camera->WorldToScreenPoint(bubble.max);
    // Sorting the corners keeps the rectangle valid whichever way the screen axes run.
    const Rect onScreen{{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                        {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)}};
    // A bubble 80 pixels high grows by 60; one 40 pixels high would grow by only 30, so the least
    // reach of 40 applies.
    return onScreen.Grown(std::max(onScreen.Size().y * BubbleReachShare, LeastBubbleReach));
}

void CustomerRenderer::Update() {
    if (GameManager::GameIsRunning && !ShopManager::IsPaused() && !task.IsRunning()) Dispatch();
}

void CustomerRenderer::OnDestroy() {
    // At shutdown the game or its managers may already be gone, so each is tested before use.
    if (!GameManager::Exists()) return;
    if (Game().customerManager) ReleaseNavigationOccupancy();
    if (GameManager::GameIsRunning && Game().selectionManager) {
        Game().selectionManager->Unset(ID, this);
        Game().selectionManager->UnsetReach(this);
    }
}

void CustomerRenderer::Despawn() {
    ReleaseNavigationOccupancy();
    LeaveQueue();
    ReleaseWantedItem();
    customer->conversation = nullptr;
    customer->state = CustomerState::Despawning;
    Game().customerManager->Despawn(*this);
    if (watch.Seconds() < ShortestJourney) WriteJourneyReport();
}

void CustomerRenderer::WriteJourneyReport() const {
    std::vector<std::string_view> held;
    for (const ItemInHand& inHand : customer->itemsInHand) {
        held.push_back(inHand.item->name);
    }
    // The minutes are fixed text, since reports are written only for visits of under two seconds:
    // 1.5 prints as 0:00:01.500.
    Log::Info("Broken Journey of {}, Time Alive: 0:00:{:06.3f}\nWanted: {}, Items in hand: {}\n{}", Object().name,
              watch.Seconds(), customer->wantedItems, fmt::join(held, ", "), fmt::join(logs, "\r\n"));
}

// The animation runs routines of its own, which have to be stopped separately. Cells, queue place
// and reservation are not given up here; that is Despawn's work.
void CustomerRenderer::CleanUp() {
    StopAllRoutines();
    customerAnimation->StopAllRoutines();
    trashSpawner->Stop();
}

void CustomerRenderer::Click(Vec2 /*clickPos*/) {
    Log("Clicked on customer. not Implemented.");
    if (customer->state == CustomerState::Buying) {
        // WaitToBeServed is waiting for this flag. Further clicks change nothing until it is
        // cleared for the next sale.
        customer->wasPaid = true;
    } else if (customer->state == CustomerState::TutorialConversation) {
        ClickTutorialHost();
    } else if (customer->state == CustomerState::HeroWaitToTalk) {
        ClickWaitingHero();
    }
}

void CustomerRenderer::MouseEnter() {
    isHovered = true;
    const bool waitsToPay = customer->state == CustomerState::Buying && !customer->wasPaid;
    customerAnimation->SetOutline(waitsToPay || waitingForClick);
}

void CustomerRenderer::MouseExit() {
    isHovered = false;
    customerAnimation->SetOutline(false);
}

void CustomerRenderer::SetWaitingForClick(bool waiting) {
    waitingForClick = waiting;
    // The pointer may already rest on the figure when the waiting begins, and MouseEnter would not
    // come again.
    customerAnimation->SetOutline(waiting && isHovered);
}

void CustomerRenderer::Log(std::string_view message) {
    const std::tm now = WallClock::ToLocal(WallClock::Now());
    const std::string state = EnumName(customer->state);
    // Once full, the log keeps its first lines and drops later ones, which still reach the general
    // log.
    if (logs.size() < MaxLogLines) {
        logs.push_back(fmt::format("{:02}:{:02}:{:02}[{}] {}", now.tm_hour, now.tm_min, now.tm_sec, state, message));
    }
    // A viewer chooses their own name, and the developer overlay reads log lines as markup.
    Log::Info("{} [{}] {}", Literal(customer->Name), state, message);
}

void CustomerRenderer::LogError(std::string_view message) {
    const std::string line = fmt::format("[{}] {}", EnumName(customer->state), message);
    if (logs.size() < MaxLogLines) logs.push_back(line);
    Log::Error("{}", line);
    Log::Info("{} {}", Literal(customer->Name), line);
}

void CustomerRenderer::SetSortingOrder(int order) {
    sortingGroup->SetSortingOrder(order);
}

int CustomerRenderer::GetSortingOrder() const {
    return sortingGroup->SortingOrder();
}

void CustomerRenderer::SortForCell(Vec2i cell) {
    SetSortingOrder(Game().furnitureManager->FindSortingOrderForCell(cell));
}

// Hides the child that holds the pictures, not this object, so the customer's own component stays
// active.
void CustomerRenderer::SetVisible(bool visible) {
    spriteContainer->SetActive(visible);
}

void CustomerRenderer::RandomizeLook() {
    customer->visuals = NpcVisualDefinition::Create();
    customerAnimation->SetLook(*customer->visuals);
}

void CustomerRenderer::TestExcited() {
    customerAnimation->PlayBuyAnimation();
}

void CustomerRenderer::TestThinking() {
    customerAnimation->PlayLookAnimation();
}

void CustomerRenderer::PreviewLook() {
    customerAnimation->PreviewLook();
}

} // namespace gleanwick
