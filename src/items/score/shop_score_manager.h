#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "core/shop/shop_state.h"
#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"
#include "items/score/score_chain.h"

#include <deque>
#include <vector>

namespace gleanwick {

class Members;

/// A chain's level, and how far it has come towards the next, in 0..1.
struct ChainScore {
    int level = 0;
    float fill = 0;
};

/// Rewards keeping items of one tag together. The chains depend only on what stands where: every change marks its
/// tags, and their chains are rebuilt at the end of the frame.
class ShopScoreManager : public BrinBehaviour {
public:
    /// Every tag has an entry, which is null while none of its items is placed.
    OrderedMap<ItemTag*, const ScoreChain*> longestChains;
    /// Level i needs a chain of `scoreLevels[i - 1]` items.
    std::vector<int> scoreLevels;
    /// From the number of decorations and carpets to the bonus in percent.
    Curve decoScoreCurve;
    int furnitureSearchCells = 4;

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void Describe(Members& members);

    void ItemWasPlacedInShop(ItemRenderer& renderer);
    void ItemWasRemovedFromShop(ItemRenderer& renderer);
    void LoopOverDirties();

    int GetScoreLevelFormChainLength(int chainLength) const;
    float GetFillLevelFromChainLength(int chainLength) const;
    int GetLongestChainLength(ItemTag* tag) const;
    int GetScoreForTag(ItemTag* tag) const;
    int GetScoreForTag(const ItemTag* tag, const ItemRenderer& renderer) const;
    float GetScoreFillForTag(const ItemTag* tag, const ItemRenderer& renderer) const;
    /// What the dragged item would reach on the grid under it.
    ChainScore CalculateScoreForDraggedTag(ItemTag* tag);

    /// The sum of level + 1 over the tags that have a chain of two or more.
    float CalculateOrganizedScore() const;
    float CalculateDecoScore() const;
    void DumpCountsNeededForEachLevel() const;

protected:
    void LateUpdate() override;

private:
    void MarkDirty(const ItemRenderer& renderer);
    void RebuildChains(ItemTag* tag, std::vector<std::vector<Handle<ItemRenderer>>> groups);
    void OnShopOpened(ShopState state);

    OrderedMap<ItemTag*, std::deque<ScoreChain>> shopChains;
    std::vector<ItemTag*> dirtyTags;
    std::uint64_t IdCounter = 0;
};

} // namespace gleanwick
