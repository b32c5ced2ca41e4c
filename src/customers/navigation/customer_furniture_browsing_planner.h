#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gleanwick {

class Customer;
class CustomerRenderer;
class Furniture;
struct CustomerSettings;

/// Leads a customer from piece to piece and from room to room. Its progress lives in the customer's record.
class CustomerFurnitureBrowsingPlanner {
public:
    /// A piece, or the reason why the customer has nothing more to look at.
    struct Choice {
        Furniture* furniture = nullptr;
        std::string_view reason;
    };

    explicit CustomerFurnitureBrowsingPlanner(const CustomerSettings& designed) : settings(designed) {}

    Choice TryChooseNextFurniture(const CustomerRenderer& figure);
    static void RecordFurnitureViewed(Customer& customer, uint32_t furnitureID);
    bool HasBrowsableFurnitureInRoom(const CustomerRenderer& figure, bool useEvent, int roomIndex);

private:
    struct Wish {
        int roomIndex;
        bool useEvent;
        bool requireAnyItem;
    };

    Choice Browse(const CustomerRenderer& figure, bool useEvent);
    void EnsureBrowsingInitialized(const CustomerRenderer& figure);
    bool TryChooseAdjacentRoom(const CustomerRenderer& figure, bool useEvent);
    Furniture* TryChooseFurnitureForRoom(const CustomerRenderer& figure, int roomIndex, bool useEvent);
    void TryAddFurnitureCandidate(const CustomerRenderer& figure, Furniture& furniture, Wish wish);

    const CustomerSettings& settings;
    std::vector<int> candidateRooms;
    std::vector<Furniture*> candidateFurnitures;
};

} // namespace gleanwick
