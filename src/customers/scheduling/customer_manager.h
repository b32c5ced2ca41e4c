#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "customers/scheduling/customer_settings.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace gleanwick {

class Customer;
class CustomerFurnitureBrowsingPlanner;
class CustomerOccupancyService;
class CustomerPathPlanner;
class CustomerRenderer;
class ShopQueue;
class StoryCharacter;
class TeleportParticlePool;

/// Where the customers stand at one moment, for the heat of many cells at once: it reads each record once, not once
/// for every cell.
class CustomerHeat {
public:
    void Add(Vec2i cell, Vec2i nextCell) { spots.push_back({cell, nextCell}); }
    float On(Vec2i heatMapPosition) const;
    /// The heat of each cell of a block, columns outermost. Each cell gets the sums that `On` gives it, in the same
    /// order, but a customer is visited once for the block and only the cells within its reach.
    void OnBlock(Vec2i corner, Vec2i size, std::span<float> heats) const;

private:
    struct Spot {
        Vec2i cell;
        Vec2i nextCell;
    };
    std::vector<Spot> spots;
};

/// Owns the customers: who is in the shop and who will come back, when the next one enters, and the navigation
/// services that their figures share.
class CustomerManager : public BrinBehaviour {
public:
    /// A record with its figure on the floor.
    struct ActiveCustomer {
        std::shared_ptr<Customer> customer;
        Handle<CustomerRenderer> figure;
    };

    CustomerManager();
    ~CustomerManager() override;

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;

    // Scheduling and registry

    /// Schedules the customer for today and gives it a figure. Null when the day has no slot left.
    CustomerRenderer* AddCustomerToWorld(std::shared_ptr<Customer> customer);
    /// Removes a figure for good. Only the figure's own `Despawn` calls this.
    void Despawn(CustomerRenderer& figure);
    int CalculateCustomerWantedCount(const Customer& customer, bool forceBuyItems) const;
    bool TryGetCustomerScheduled(Customer& customer);
    std::optional<float> TryGetTimeSlotForCustomer();
    std::optional<float> TryGetTimeSlotForHero() const;
    std::shared_ptr<Customer> TryGetHeroCustomer(const StoryCharacter* character) const;
    void RegisterHeroCustomer(const std::shared_ptr<Customer>& customer);

    int GetMaxCustomersCount() const;
    float MinTimeToWait() const;
    float MaxTimeToWait() const;

    // Who is where

    std::span<const ActiveCustomer> ActiveCustomers() const { return activeCustomers; }
    CustomerRenderer* GetCustomerRenderer(const Customer& customer) const;
    Customer* GetCustomerByID(uint32_t gameID) const;
    bool CustomersInStore() const;
    Customer* GetClosestCustomer(Vec2i cell, int lookRange) const;
    float GetCustomersHeatOnCell(Vec2i heatMapPosition) const { return HeatNow().On(heatMapPosition); }
    CustomerHeat HeatNow() const;
    bool OtherCustomerTargetsCell(Vec2i cell, const CustomerRenderer* me) const;
    bool CouldLeaveEventSpace() const { return eventCustomersWalkingAround < settings.maxEventPeopleWalkingInStore; }
    void UpdateSortingForCustomers();

    // Navigation

    /// Rises whenever the walkable floor may have changed; everything cached about reachability compares it.
    int NavigationLayoutVersion() const;
    void RefreshStoreLayoutVersion();
    bool HasPath(Vec2i start, Vec2i end);
    bool GetPath(Vec2i start, Vec2i end, std::vector<Vec2i>& path);
    bool IsWalkingBlocked(Vec2i pos) const;
    /// The nearest walk cell on which someone could walk; (0, 0) when there is none.
    Vec2i GetNearestCell(Vec2i pos) const;
    std::optional<Vec2i> TryGetNearestAvailableNavigationCell(Vec2i originCell, const CustomerRenderer* customer) const;
    bool IsTeleportStep(Vec2i fromCell, Vec2i toCell) const;
    void PlayTeleportParticle(Vec2 position);

    // Claims on walk cells

    bool TryRegisterOccupiedCell(CustomerRenderer& customer, Vec2i cell);
    bool TryReserveCell(CustomerRenderer& customer, Vec2i fromCell, Vec2i targetCell);
    bool CommitCustomerMove(CustomerRenderer& customer, Vec2i fromCell, Vec2i targetCell);
    /// Whether anyone but `me` (which may be null) stands on the cell or has reserved it.
    bool OtherCustomerClaimsCell(Vec2i cell, const CustomerRenderer* me) const;
    /// Whether anyone but `me` stands on the cell; reservations do not count.
    bool OtherCustomerOnCell(Vec2i cell, const CustomerRenderer* me = nullptr) const;
    void ReleaseCustomerNavigationState(CustomerRenderer& customer);

    const CustomerOccupancyService& Occupancy() const { return *occupancyService; }
    CustomerFurnitureBrowsingPlanner& FurnitureBrowsingPlanner() { return *furnitureBrowsingPlanner; }

    CustomerSettings settings;
    Handle<ShopQueue> shopQueue;
    Handle<TeleportParticlePool> teleportParticlePool;
    float customerSpawnTimer = 0; ///< Game seconds until the next spawn attempt.
    int eventCustomersWalkingAround = 0;

private:
    void Update() override;
    void OnNextDay();
    void CheckSpawn();
    void SpawnNewCustomer();
    void RestartSpawnTimer();
    uint32_t ChooseDiscountedItem();
    std::shared_ptr<Customer> GetAvailableDisabledCustomer() const;

    std::vector<ActiveCustomer> activeCustomers;
    std::vector<std::shared_ptr<Customer>> disabledCustomers;
    std::unique_ptr<CustomerOccupancyService> occupancyService;
    std::unique_ptr<CustomerPathPlanner> pathPlanner;
    std::unique_ptr<CustomerFurnitureBrowsingPlanner> furnitureBrowsingPlanner;
    static constexpr Vec2i one{1, 1}; ///< A customer's footprint.
    int customersUntilDiscountCheck = 0;
    float normalCustomerLastPercentage = 0; ///< The day fraction of the last ordinary slot handed out.
};

} // namespace gleanwick
