#pragma once

#include <vector>

namespace gleanwick {

class Item;

/// The running day's figures, for the end-of-day screen. They are not saved.
struct DayStats {
    void AddItemSold(Item* item) { itemList.push_back(item); }

    int customers = 0;
    int itemsSold = 0;
    int moneyReceived = 0;
    int moneySpent = 0;
    int netRevenue = 0;
    int communityPointsSpent = 0;
    int communityPointsReceived = 0;
    std::vector<Item*> itemList;
};

} // namespace gleanwick
