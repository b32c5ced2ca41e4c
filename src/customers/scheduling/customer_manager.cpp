/*
 * Decides when customers enter the shop and keeps their records from loading to leaving. While the
 * shop is open, a timer triggers a spawn: a regular is picked or a newcomer made, given its
 * wishes, then a time slot and a figure. A record moves from `disabledCustomers` to
 * `activeCustomers` on the way in, and `Despawn` moves it back only if the customer will return.
 * Time slots are fractions of the day, so `OnNextDay` has to start them again.
 */
#include "customers/scheduling/customer_manager.h"

#include "core/collections/brindlewood_optimized_list.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event_manager.h"
#include "customers/looks/customer_look.h"
#include "customers/looks/npc_visual_layer.h"
#include "customers/navigation/customer_furniture_browsing_planner.h"
#include "customers/navigation/customer_path_planner.h"
#include "customers/navigation/shop_walk_map.h"
#include "customers/stories/story_character.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room.h"
#include "input/selection/selection_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

/// A story character needs this long before the late hour to find what it came for.
constexpr float HeroShoppingSeconds = 20;

// The first room is covered by the base settings: with three rooms unlocked, two count as extra.
int ExtraRooms() {
    return Room::GetUnlockedRoomCount() - 1;
}

// The added one makes `range.y` itself a possible result: (1, 3) gives 1, 2 or 3. Saturating keeps
// the largest int from overflowing.
int RandomIncluding(Vec2i range) {
    return Random::Range(range.x, SaturatingAdd(range.y, 1));
}

// A `Scheduled` customer does count, although it is still hidden. Otherwise the timer could go on
// adding customers while earlier ones wait for their slots.
bool CountsAgainstCap(const CustomerManager::ActiveCustomer& active) {
    using enum CustomerState;
    const CustomerState state = active.customer->state;
    return state != Despawning && state != EventParticipant && state != TutorialConversation && state != TutorialIdle;
}

/// Without any look layer a customer could not be seen, so none is let in.
bool LooksAreAvailable() {
    return !NpcVisualLayer::GetVisualLayers().empty();
}

/// A story character brings its own look. Answers whether the customer can be seen.
bool EnsureLook(Customer& customer) {
    if (customer.visuals || customer.storyCharacter) return true;
    if (!LooksAreAvailable()) return false;
    customer.visuals = NpcVisualDefinition::Create();
    return true;
}

// The answer of `EnsureLook` can be ignored here, because `AddCustomerToWorld` asks again and
// turns away a customer that still has no look.
void Repair(Customer& customer) {
    if (customer.gameID == 0) customer.gameID = Game().selectionManager->GetGameID();
    EnsureLook(customer);
}

} // namespace

// The planners are given `settings`, which must therefore stay declared before them in the class:
// members are initialised in the order of declaration.
CustomerManager::CustomerManager()
    : occupancyService(std::make_unique<CustomerOccupancyService>()),
      pathPlanner(std::make_unique<CustomerPathPlanner>(std::make_unique<ShopWalkMap>(), settings)),
      furnitureBrowsingPlanner(std::make_unique<CustomerFurnitureBrowsingPlanner>(settings)) {}

// Defined here because the header only declares the services, and a `unique_ptr` needs the
// complete type to delete its object.
CustomerManager::~CustomerManager() = default;

void CustomerManager::SceneAwake() {
    Game().customerManager = this;
}

void CustomerManager::BeforeGameStart(BrinSaveGame& /*save*/) {
    CustomerLook::Init();
    Game().shopManager->onNextDay.Add(this, &CustomerManager::OnNextDay);
}

void CustomerManager::GameStart(BrinSaveGame& save) {
    // Saved furniture has been put back since the rooms last raised the version.
    RefreshStoreLayoutVersion();

    disabledCustomers = save.disabledCustomers;
    std::erase(disabledCustomers, nullptr);
    for (auto customer = disabledCustomers.rbegin(); customer != disabledCustomers.rend(); ++customer) {
        Repair(**customer);
    }
    for (const std::shared_ptr<Customer>& customer : save.activeCustomers) {
        if (!customer) continue;
        Repair(*customer);
        // A saved cell may no longer exist in the grid. It is replaced before the figure is made,
        // because the figure is set up from the record.
        if (Game().gridManager->GetCell(customer->cell).invalid) customer->cell = Game().furnitureManager->exitCell;
        AddCustomerToWorld(customer);
    }
}

void CustomerManager::AfterGameStart(BrinSaveGame& /*save*/) {
    for (StoryCharacter* character : StoryCharacter::GetAllCharacters()) {
        character->InitCustomer();
    }
}

// Only the shared records go into the save. The figures are left out and are made again by
// `GameStart`.
void CustomerManager::SaveGame(BrinSaveGame& save) {
    save.disabledCustomers = disabledCustomers;
    save.activeCustomers.clear();
    for (const ActiveCustomer& active : activeCustomers) {
        save.activeCustomers.push_back(active.customer);
    }
}

void CustomerManager::QuitGame() {
    for (const ActiveCustomer& active : activeCustomers) {
        active.figure->CleanUp();
    }
    BrinBehaviour::QuitGame();
}

void CustomerManager::OnNextDay() {
    // The last slot of a day may lie close to 1. Carried over, it would leave the new day few
    // slots or none.
    normalCustomerLastPercentage = 0;
    eventCustomersWalkingAround = 0;
}

// The spawn timer is counted down only through `CheckSpawn`, so it stands still while the shop is
// closed, late in the day or in another game state.
void CustomerManager::Update() {
    if (!GameManager::GameIsRunning) return;
    const ShopManager& shop = *Game().shopManager;
    if (shop.ShopIsOpen() && !shop.IsLateInTheDay() && Game().stateManager->CurrentGameState() == GameState::Game) {
        CheckSpawn();
    }
}

void CustomerManager::CheckSpawn() {
    // Leaves the timer as it is, so the wait goes on where it stopped once an item is on show and
    // the pause is over.
    if (ShopManager::IsPaused() || ItemRenderer::AllActiveRenderers().empty()) return;
    if (std::ranges::count_if(activeCustomers, CountsAgainstCap) < GetMaxCustomersCount()) {
        // The spawn comes with the first check that finds the timer used up, not with the one that
        // uses it up.
        if (customerSpawnTimer > 0) {
            customerSpawnTimer -= ShopManager::GameDeltaTime();
            return;
        }
        if (!Game().furnitureManager->instancedFurniture.empty()) SpawnNewCustomer();
    }
    // Also while the shop is full, so that a freed place is followed by a whole interval.
    RestartSpawnTimer();
}

void CustomerManager::RestartSpawnTimer() {
    customerSpawnTimer = Random::Range(MinTimeToWait(), MaxTimeToWait());
}

void CustomerManager::SpawnNewCustomer() {
    RestartSpawnTimer();
    const std::shared_ptr<Customer> customer = GetAvailableDisabledCustomer();
    if (!customer) {
        LogWarn("Cant spawn new customer. Max customers reached.");
        return;
    }
    const int wanted = CalculateCustomerWantedCount(*customer, false);
    // Has to come before `AddCustomerToWorld`, which makes the state `Scheduled`. After that,
    // `AboutToBeSpawned` would no longer clear what a regular remembers of its last visit.
    customer->AboutToBeSpawned(wanted, ChooseDiscountedItem());
    AddCustomerToWorld(customer);
}

/// Every few customers one comes for a bargain. It is not reserved, so somebody else may get there first.
uint32_t CustomerManager::ChooseDiscountedItem() {
    // Drawn as 5, the counter sends four customers in without a bargain and has the fifth look for
    // one. It starts at 0, so the very first customer looks too. A new number is drawn even when
    // nothing was found.
    if (--customersUntilDiscountCheck > 0) return 0;
    const ItemRenderer* bargain = Game().furnitureManager->FindDiscountedItemRenderer();
    Log(bargain ? "Customer spawns with wanting a discounted item."
                : "Customer wanted a discounted item, but there is none available.");
    customersUntilDiscountCheck = RandomIncluding(settings.discountedItemsPerXCustomer);
    return bargain ? bargain->gameID : 0;
}

// One draw settles two things: whether a regular is looked for and, if none is due, whether the
// newcomer becomes one. That is how the pool of regulars grows. Customers of story characters are
// never picked here. Null means that no look is available.
std::shared_ptr<Customer> CustomerManager::GetAvailableDisabledCustomer() const {
    const bool wantsRegular = Random::Value() <= settings.oldCustomersPercentage;
    if (wantsRegular) {
        std::vector<std::shared_ptr<Customer>> due;
        for (const std::shared_ptr<Customer>& customer : disabledCustomers) {
            if (!customer->storyCharacter && customer->delayedUnil <= Game().shopManager->day) due.push_back(customer);
        }
        if (!due.empty()) return Random::Pick(due);
    }
    if (!LooksAreAvailable()) return nullptr;
    std::shared_ptr<Customer> newcomer = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    newcomer->customerWillComeBack = wantsRegular;
    return newcomer;
}

// `forceBuyItems` only skips the chance of a customer that just looks; the number still comes from
// the range.
int CustomerManager::CalculateCustomerWantedCount(const Customer& /*customer*/, bool forceBuyItems) const {
    if (!forceBuyItems && Random::Value() < settings.lookOnlyCustomerPercentage) return 0;
    Vec2i range = settings.wantedItemsPerCustomer;
    if (Game().gameEventManager->HasEventToday()) range += settings.ItemsWantedMoreDuringEvent;
    range += settings.ItemsWantedMorePerRoom * ExtraRooms();
    return RandomIncluding(range);
}

CustomerRenderer* CustomerManager::AddCustomerToWorld(std::shared_ptr<Customer> customer) {
    // Taken out first, so that a record is never in both lists. If it already has a figure, that
    // one is returned and no second slot is used.
    const bool wasDisabled = std::erase(disabledCustomers, customer) > 0;
    if (CustomerRenderer* figure = GetCustomerRenderer(*customer)) return figure;

    // Checked before the slot is taken, since handing out an ordinary slot moves
    // `normalCustomerLastPercentage` on.
    if (!EnsureLook(*customer)) {
        LogWarn("Cant spawn new customer. No looks available. Removed the customer.");
        return nullptr;
    }
    if (!TryGetCustomerScheduled(*customer)) {
        LogWarn("Customer could not be scheduled to arrive today. Skipping and trying tomorrow.");
        if (wasDisabled) disabledCustomers.push_back(customer);
        return nullptr;
    }

    auto& figure =
        Object().AddChild("Customer " + std::to_string(customer->gameID)).Add<CustomerRenderer>(settings.figure);
    figure.InitWithCustomer(customer);
    // The figure is listed only after it has been set up, so `GetCustomerRenderer` does not find
    // it during `InitWithCustomer`.
    activeCustomers.push_back({customer, figure});
    ++Game().shopManager->stats.customers;
    return &figure;
}

// A customer loaded in the middle of its visit keeps its state and needs no slot. `Spawning` is
// excepted because `IsOnTheFloor` counts it as inside. On failure the record is unchanged.
bool CustomerManager::TryGetCustomerScheduled(Customer& customer) {
    if (customer.IsOnTheFloor() && customer.state != CustomerState::Spawning) return true;
    const std::optional<float> slot = customer.storyCharacter ? TryGetTimeSlotForHero() : TryGetTimeSlotForCustomer();
    if (!slot) return false;
    customer.state = CustomerState::Scheduled;
    customer.scheduledSpawn = *slot;
    return true;
}

// Slots follow each other by a fixed step: after 0.50, a step of 0.02 gives 0.52. The remembered
// value is kept from falling behind the clock. Once it has passed 1, calls are refused until
// `OnNextDay` resets it.
std::optional<float> CustomerManager::TryGetTimeSlotForCustomer() {
    const ShopManager& shop = *Game().shopManager;
    const float slot = normalCustomerLastPercentage + settings.minutesToWaitForCustomer / (shop.shopOpenTime * 60);
    normalCustomerLastPercentage = std::max(slot, shop.TimeInPercent());
    return normalCustomerLastPercentage <= 1 ? std::optional(slot) : std::nullopt;
}

// Works in seconds and returns a fraction of the opening time. With the timer at 100, the late
// hour at 300 and 400 seconds of opening, the slot lies between 100.5 / 400 and 280 / 400, about
// 0.25 to 0.7. With the timer at 280 there is none.
std::optional<float> CustomerManager::TryGetTimeSlotForHero() const {
    const ShopManager& shop = *Game().shopManager;
    const float earliest = shop.ShopTimer() + 0.5f;
    const float latest = shop.lateTime - HeroShoppingSeconds;
    if (earliest > latest) return std::nullopt;
    return Random::Range(earliest, latest) / shop.shopOpenTime;
}

void CustomerManager::Despawn(CustomerRenderer& figure) {
    // This copy keeps the record alive after the list and the figure have let go of it.
    const std::shared_ptr<Customer> customer = figure.customer;
    occupancyService->ReleaseAll(figure);
    std::erase_if(activeCustomers, [&](const ActiveCustomer& active) { return active.customer == customer; });
    if (customer->customerWillComeBack) {
        // The wait is at least one day. Leaving on day 4 with a draw of 2, the customer is due
        // again from day 6.
        customer->delayedUnil = SaturatingAdd(Game().shopManager->day, Random::Range(1, settings.maxCustomerWaitDays));
        disabledCustomers.push_back(customer);
    }
    figure.Object().Destroy();
    // Customers still waiting for their slot are in the list too, so they hold this call back.
    if (activeCustomers.empty()) Game().uiManager->CustomersLeft();
}

// `character` must not be null: ordinary records hold a null `storyCharacter` and would match.
std::shared_ptr<Customer> CustomerManager::TryGetHeroCustomer(const StoryCharacter* character) const {
    for (const std::shared_ptr<Customer>& customer : disabledCustomers) {
        if (customer->storyCharacter == character) return customer;
    }
    for (const ActiveCustomer& active : activeCustomers) {
        if (active.customer->storyCharacter == character) return active.customer;
    }
    return nullptr;
}

// A record already in either list is left alone, so registering it again adds no duplicate.
void CustomerManager::RegisterHeroCustomer(const std::shared_ptr<Customer>& customer) {
    if (std::ranges::count(disabledCustomers, customer) == 0 && !GetCustomerRenderer(*customer)) {
        disabledCustomers.push_back(customer);
    }
}

// Counts every unlocked room, the first included. With a base of 5 and 2 more per room, three
// rooms allow 11.
int CustomerManager::GetMaxCustomersCount() const {
    return settings.maxCustomersInShop + Room::GetUnlockedRoomCount() * settings.maxCustomersMorePerRoomUnlocked;
}

// With a base of 10 and a decrease of 1, three rooms give a shortest wait of 8, as only the two
// extra rooms count.
float CustomerManager::MinTimeToWait() const {
    return settings.timeForNextCustomer.x - settings.timeDecreasePerRoom.x * static_cast<float>(ExtraRooms());
}

float CustomerManager::MaxTimeToWait() const {
    return settings.timeForNextCustomer.y - settings.timeDecreasePerRoom.y * static_cast<float>(ExtraRooms());
}

} // namespace gleanwick
