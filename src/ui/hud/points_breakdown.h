#pragma once

#include <vector>

namespace gleanwick {

class ItemTag;
class ShopScoreManager;
class Widget;

/// How a day's community points come about.
struct PointsBreakdown {
    struct Chain {
        ItemTag* tag = nullptr;
        int level = 0;

        int Points() const { return level + 1; }
    };

    static PointsBreakdown Of(const ShopScoreManager& score, float organized, float decoScore);

    /// What the chains beyond the listed ones bring.
    float OtherPoints() const;
    float Total() const { return organized * (decoScore / 100 + 1); }

    /// The five longest of two items or more.
    std::vector<Chain> chains;
    float organized = 0;
    /// The bonus in percent.
    float decoScore = 0;
};

/// The sum line by line, as the popup and the pinboard show it.
Widget PointsBreakdownView(const PointsBreakdown& breakdown);

/// A tag's name on a chip, in the tag's own colours or in those of a level.
Widget DemandTag(const ItemTag& tag);
Widget DemandTag(const ItemTag& tag, int level);

} // namespace gleanwick
