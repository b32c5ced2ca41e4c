#pragma once

namespace gleanwick {

class Members;

/// What one game knows about a kind of item: how many of a decoration item the player has in stock.
struct ItemData {
    int inventory = 0;

    bool ContainsData() const { return inventory > 0; }
    void Describe(Members& members);
};

} // namespace gleanwick
