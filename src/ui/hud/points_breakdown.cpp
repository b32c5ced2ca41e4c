/*
 * Splits a day's points into rows for its longest chains, one row for what remains, the decoration
 * bonus and the total, and builds the widgets for them. Of ranks the chains from the score manager
 * once, and PointsBreakdownView then works from that result alone.
 */
#include "ui/hud/points_breakdown.h"

#include "core/collections/string_extensions.h"
#include "items/catalogue/item_tag.h"
#include "items/score/shop_score_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

using StringExtensions::AsNiceRounded;

constexpr std::size_t ListedChains = 5;
constexpr int ShortestChain = 2;
constexpr int HighestLevel = 7;

// Indexed by level, so the order matters and a higher HighestLevel needs another colour here.
constexpr std::array<Color, HighestLevel + 1> LevelColors{
    Palette::Paper, Palette::Lighter(Palette::Sage),
    Palette::Sage,  Palette::Sky,
    Palette::Lilac, Palette::Rose,
    Palette::Coral, Palette::Gold,
};

Widget Line(Widget what, std::string amount) {
    return Row(std::move(what), Spacer(), Label().Showing(std::move(amount)).Bold());
}

Widget TagPoints(const PointsBreakdown::Chain& chain) {
    return Line(DemandTag(*chain.tag, chain.level), std::to_string(chain.Points()));
}

} // namespace

PointsBreakdown PointsBreakdown::Of(const ShopScoreManager& score, float organized, float decoScore) {
    std::vector<ItemTag*> tags;
    for (const auto& [tag, chain] : score.longestChains) {
        if (chain && chain->Length() >= ShortestChain) tags.push_back(tag);
    }
    // Longest first, and before the cut below, which keeps the front. Chains of equal length stay
    // in the order in which longestChains gave them.
    std::ranges::stable_sort(tags, std::greater(), [&](ItemTag* tag) { return score.GetLongestChainLength(tag); });
    // The minimum keeps a short list from growing: with three tags, a plain resize to five would
    // add two null ones.
    tags.resize(std::min(tags.size(), ListedChains));

    PointsBreakdown breakdown{.organized = organized, .decoScore = decoScore};
    for (ItemTag* tag : tags) {
        // A score of 9 is listed as level 7 and so brings 8 points; OtherPoints takes up any
        // difference.
        breakdown.chains.push_back({tag, std::min(score.GetScoreForTag(tag), HighestLevel)});
    }
    return breakdown;
}

// With 20 organized points and chains at levels 3 and 1, this leaves 20 - 4 - 2 = 14.
float PointsBreakdown::OtherPoints() const {
    float rest = organized;
    for (const Chain& chain : chains) {
        rest -= static_cast<float>(chain.Points());
    }
    return rest;
}

Widget PointsBreakdownView(const PointsBreakdown& breakdown) {
    std::vector<Widget> chips;
    std::ranges::transform(breakdown.chains, std::back_inserter(chips), TagPoints);
    const std::string bonus = breakdown.decoScore != 0 ? "+" + AsNiceRounded(breakdown.decoScore) + "%" : "-";
    return Column(chips, Line(Label("Game/PointsOtherTags"), AsNiceRounded(breakdown.OtherPoints())).Named("OtherTags"),
                  Line(Label("Game/PointsDecoration"), bonus).Named("Decoration"), Divider(),
                  Row(Heading("Game/PointsTotal"), Spacer(), Icon("ui/heart"),
                      Heading().Showing(AsNiceRounded(breakdown.Total())))
                      .Gap(Theme::SmallGap)
                      .Named("Total"))
        .Named("Breakdown")
        .Gap(Theme::SmallGap);
}

Widget DemandTag(const ItemTag& tag) {
    return Chip(tag.LocaID(), tag.color).TextColor(tag.textColor);
}

Widget DemandTag(const ItemTag& tag, int level) {
    // The clamp keeps the index inside the table for a level below 0 or above 7.
    return Chip(tag.LocaID(), LevelColors[Clamp(level, 0, HighestLevel)]);
}

} // namespace gleanwick
