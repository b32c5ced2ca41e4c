#pragma once

#include "engine/scene/component.h"

#include <map>
#include <set>
#include <string>

namespace gleanwick {

class ShopManager;

/// Counts the player's goods every frame, and fails the test when their number changes for another reason than a
/// delivery, a sale or the bin, or when a shop loads with another number than it was saved with.
class GoodsLedger : public Component {
public:
    /// The number of goods in each save file. It outlasts the runs of the application.
    using SavedCounts = std::map<std::string, int>;

    explicit GoodsLedger(SavedCounts& savedCounts) : savedCounts(savedCounts) {}

private:
    void LateUpdate() override;
    void OpenBooks();
    int Delivered();
    int Sold();
    bool BinWasUsed();

    SavedCounts& savedCounts;
    Handle<ShopManager> shop;
    int expected = 0;
    std::set<std::uint32_t> knownBoxes;
    std::set<std::uint32_t> paidCustomers;
    int binSounds = 0;
};

} // namespace gleanwick
