#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <vector>

namespace gleanwick {

class CustomerRenderer;
class Members;

/// Lines customers up at the counter. The first place is the counter cell and each further one lies beside an earlier
/// one. Whoever is nearly there is let ahead of those who still have far to go.
class ShopQueue : public Component {
public:
    /// How far a customer has still to go.
    struct Progress {
        bool isWalking;
        size_t cellsLeft;
    };

    static bool ShouldOvertake(Progress ahead, Progress behind);

    void EnqueueToShopQueue(CustomerRenderer& renderer);
    void DequeueFromShopQueue(const CustomerRenderer& renderer);

    /// The preferred place if it is free, else the first free one behind it, else somewhere beside the queue.
    std::optional<Vec2i> TryGetAvailableQueueCell(const CustomerRenderer& customer, int preferredIndex,
                                                  Vec2i preferredCell) const;

    const std::vector<Handle<CustomerRenderer>>& Customers() const { return customerQueue; }
    const std::vector<Vec2i>& Places() const { return queuePositions; }

    void Describe(Members& members);

    /// The steps from a place to the candidates for the next one, the preferred direction first.
    std::vector<Vec2i> possiblePositions;

private:
    void Update() override;
    void UpdateCustomerQueue();
    Routine HandOutPlaces();
    void SortCustomerQueue();
    void AssignPlace(size_t index);

    bool IsPlace(Vec2i cell) const;
    bool CanUseQueueCell(const CustomerRenderer& customer, Vec2i cell) const;
    std::optional<Vec2i> TryGetTemporaryQueuePoint(const CustomerRenderer& customer) const;
    Vec2i GetNewQueuePoint() const;
    std::optional<Vec2i> TryGetQueuePoint(const std::function<bool(Vec2i)>& canUsePosition) const;

    std::vector<Handle<CustomerRenderer>> customerQueue; ///< In order of service.
    std::vector<Vec2i> queuePositions;                   ///< Shorter than the queue while places are being handed out.
    float timer = 0;                                     ///< Real seconds since the queue was made.
};

} // namespace gleanwick
