#pragma once

#include <string>

namespace gleanwick {

class Members;

/// How hard an item is to come by.
class RarityLevel {
public:
    std::string title;
    /// The chance that an item is accepted when it is drawn for a box.
    float itemRarity = 1;

    static RarityLevel* Default();

    const std::string& AssetName() const { return title; }
    std::string LocaID() const { return "Game/Rarity" + title; }
    void Describe(Members& members);
};

} // namespace gleanwick
