/*
 * Groups the shop's placed items into chains for each tag and turns chain lengths into levels,
 * fill fractions and the day's points. Placing or removing an item only marks its tags dirty.
 * LoopOverDirties later walks the shop once for all dirty tags, floods neighbouring pieces into
 * groups and replaces the chains of those tags. It runs from LateUpdate, and directly where a
 * score has to be current. Items and longestChains hold plain pointers into shopChains, so chains
 * may be dropped only together with those pointers.
 */
#include "items/score/shop_score_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/trash/trash_manager.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "platform/integration/platform_integration.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace gleanwick {

namespace {

/// A tag counts as maxed out above this level.
constexpr int MaxedAbove = 6;

using Renderers = std::vector<Handle<ItemRenderer>>;

/// A standing piece, by its place among the shop's pieces, with those of its items that carry one tag.
struct Display {
    const Furniture* piece = nullptr;
    std::size_t place = 0;
    Renderers items;
};

// One side listing the other is enough. For a piece and itself this asks whether it lists itself.
bool AreNeighbors(const Furniture& a, const Furniture& b) {
    return a.Lists(b) || b.Lists(a);
}

/// Whether two pieces are neighbours, each pair asked once however many tags they share.
class Neighborhood {
public:
    // One byte for each ordered pair of places. Among 5 pieces, the pair 1 and 3 has entries 8 and
    // 16, and the first question fills both.
    explicit Neighborhood(std::size_t pieces) : pieces(pieces), known(pieces * pieces, Unknown) {}

    bool AreNeighbors(const Display& a, const Display& b) {
        uint8_t& answer = known[a.place * pieces + b.place];
        if (answer == Unknown) {
            answer = gleanwick::AreNeighbors(*a.piece, *b.piece) ? 1 : 0;
            known[b.place * pieces + a.place] = answer;
        }
        return answer == 1;
    }

private:
    static constexpr uint8_t Unknown = 2;
    std::size_t pieces;
    std::vector<uint8_t> known;
};

/// A list for each of the tags, made in one walk through the shop.
std::vector<std::vector<Display>> DisplaysOf(const std::vector<ItemTag*>& tags) {
    // A list has the same index as its tag, which LoopOverDirties relies on when it pairs them
    // again.
    std::vector<std::vector<Display>> lists(tags.size());
    const auto enter = [&](const Furniture& piece, std::size_t place, const Handle<ItemRenderer>& renderer) {
        for (const ItemTag* tag : renderer->item->tags) {
            const auto wanted = std::ranges::find(tags, tag);
            if (wanted == tags.end()) continue;
            std::vector<Display>& displays = lists[static_cast<std::size_t>(wanted - tags.begin())];
            // The walk finishes one piece before the next, so a look at the last display tells
            // whether this piece already has one.
            if (displays.empty() || displays.back().piece != &piece) displays.push_back({&piece, place});
            Renderers& items = displays.back().items;
            // A colour may repeat a tag of its item.
            if (items.empty() || items.back() != renderer) items.push_back(renderer);
        }
    };
    const std::vector<Handle<Furniture>>& pieces = Game().furnitureManager->instancedFurniture;
    // The place is an index into instancedFurniture, and Neighborhood is sized by that same list.
    // Skipped pieces keep their number, so places stay within its table.
    for (std::size_t place = 0; place < pieces.size(); ++place) {
        const Furniture* piece = pieces[place].Get();
        if (!piece || piece->isDragging) continue;
        for (const auto& grid : piece->grids) {
            for (const Handle<ItemRenderer>& renderer : grid->itemRenderers) {
                if (renderer) enter(*piece, place, renderer);
            }
        }
    }
    return lists;
}

/// Floods the displays: those that a flood reaches are swapped forward, so each group ends up as one run.
std::vector<Renderers> ConnectedGroups(std::vector<Display> displays, Neighborhood& neighborhood) {
    std::vector<Renderers> groups;
    // From first to current the displays are expanded, from there to reached they wait, and the
    // rest are not connected so far. Take A, B, C, D with A next to C and C next to D: A pulls C
    // forward, C pulls D, and B is left to start the next group. Partitioning only swaps, so the
    // iterators stay valid.
    for (auto first = displays.begin(); first != displays.end();) {
        Renderers group;
        auto reached = first + 1;
        for (auto current = first; current != reached; ++current) {
            group.insert(group.end(), current->items.begin(), current->items.end());
            reached = std::partition(reached, displays.end(),
                                     [&](const Display& other) { return neighborhood.AreNeighbors(*current, other); });
        }

        // Only a piece that customers browse links its own items.
        if (reached != first + 1 || first->piece->Lists(*first->piece)) {
            groups.push_back(std::move(group));
        } else {
            // Three tagged items on such a lone piece become three chains of length 1, not one of
            // 3. A neighbouring piece with the same tag would have joined them all.
            for (const Handle<ItemRenderer>& single : group) {
                groups.push_back({single});
            }
        }
        first = reached;
    }
    return groups;
}

} // namespace

void ShopScoreManager::SceneAwake() {
    Game().shopScoreManager = this;
    for (ItemTag* tag : ItemTag::GetAll()) {
        longestChains[tag] = nullptr;
    }
}

void ShopScoreManager::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onStateChanged.Add(this, &ShopScoreManager::OnShopOpened);
}

void ShopScoreManager::AfterGameStart(BrinSaveGame& /*save*/) {
    const Stopwatch stopwatch;
    // With every tag dirty, the first pass builds all chains from the loaded shop.
    dirtyTags = ItemTag::GetAll();
    LoopOverDirties();
    Log::Info("[ShopScore] Generating score for savegame took: {:.2f}ms", stopwatch.Milliseconds());
}

void ShopScoreManager::Describe(Members& members) {
    members("scoreLevels", scoreLevels);
    // Equal neighbours are refused too. The searches by upper_bound need the order, and the fill
    // divides by the gap between two levels, which must not be 0.
    members.Check(!scoreLevels.empty() && scoreLevels.front() > 0 &&
                      std::ranges::adjacent_find(scoreLevels, std::greater_equal{}) == scoreLevels.end(),
                  "scoreLevels", "must be positive and ascending");
    members("decoScoreCurve", decoScoreCurve);
    members("furnitureSearchCells", furnitureSearchCells);
}

// Chains

void ShopScoreManager::ItemWasPlacedInShop(ItemRenderer& renderer) {
    MarkDirty(renderer);
}

void ShopScoreManager::ItemWasRemovedFromShop(ItemRenderer& renderer) {
    MarkDirty(renderer);
    // The item's own list is emptied and the chains shrink at once, but they split only in the
    // rebuild. Taking the middle out of a row of 5 leaves a chain of 4 until then, when it may
    // become two of 2.
    for (ScoreChain* chain : std::exchange(renderer.scoreChains, {})) {
        std::erase(chain->renderers, &renderer);
    }
}

void ShopScoreManager::MarkDirty(const ItemRenderer& renderer) {
    for (ItemTag* tag : renderer.item->tags) {
        // A tag may stand here only once. DisplaysOf fills the list of the first match, so a
        // second entry would get an empty list and its rebuild would wipe the chains just made.
        if (std::ranges::find(dirtyTags, tag) == dirtyTags.end()) dirtyTags.push_back(tag);
    }
}

void ShopScoreManager::LateUpdate() {
    if (dirtyTags.empty() || !GameManager::GameIsRunning) return;
    const GameState state = Game().stateManager->gameState.CurrentState();
    // In other states the tags stay dirty and wait. Several changes before a pass share one walk
    // through the shop.
    if (state == GameState::Game || state == GameState::ItemPlacement || state == GameState::FurniturePlacement) {
        LoopOverDirties();
    }
}

void ShopScoreManager::LoopOverDirties() {
    if (dirtyTags.empty()) return;
    const std::vector<ItemTag*> tags = std::exchange(dirtyTags, {});
    std::vector<std::vector<Display>> displays = DisplaysOf(tags);
    Neighborhood neighborhood(Game().furnitureManager->instancedFurniture.size());
    for (std::size_t index = 0; index < tags.size(); ++index) {
        RebuildChains(tags[index], ConnectedGroups(std::move(displays[index]), neighborhood));
    }
}

void ShopScoreManager::RebuildChains(ItemTag* tag, std::vector<Renderers> groups) {
    std::deque<ScoreChain>& chains = shopChains[tag];
    // Items must let go of the old chains before clear destroys them. A renderer that no longer
    // exists has nothing to unlink.
    for (ScoreChain& chain : chains) {
        for (const Handle<ItemRenderer>& renderer : chain.renderers) {
            if (renderer) std::erase(renderer->scoreChains, &chain);
        }
    }
    chains.clear();

    const ScoreChain*& longest = longestChains[tag] = nullptr;
    for (Renderers& group : groups) {
        // Items and longest keep the address of a chain while more are added. The deque allows
        // this, as growing at its end does not move its elements; a vector could.
        ScoreChain& chain = chains.emplace_back(tag, std::move(group), ++IdCounter);
        for (const Handle<ItemRenderer>& renderer : chain.renderers) {
            renderer->scoreChains.push_back(&chain);
        }
        // Among equally long chains the first stays. A tag without items keeps null, which reads
        // as length 0.
        if (!longest || chain.Length() > longest->Length()) longest = &chain;
    }
}

// Levels

int ShopScoreManager::GetScoreLevelFormChainLength(int chainLength) const {
    // The level is the number of thresholds reached. With 3, 5 and 8, a length of 2 gives level 0
    // and a length of 5 gives level 2.
    return static_cast<int>(std::ranges::upper_bound(scoreLevels, chainLength) - scoreLevels.begin());
}

// The share of the way from the last threshold reached to the next. With 3, 5 and 8, a length of 6
// gives (6 - 5) / (8 - 5), about 0.33. From 8 on there is no next one and the result is 0.
float ShopScoreManager::GetFillLevelFromChainLength(int chainLength) const {
    const auto next = std::ranges::upper_bound(scoreLevels, chainLength);
    if (next == scoreLevels.end()) return 0;
    const int previous = next == scoreLevels.begin() ? 0 : *std::prev(next);
    return static_cast<float>(chainLength - previous) / static_cast<float>(*next - previous);
}

int ShopScoreManager::GetLongestChainLength(ItemTag* tag) const {
    const ScoreChain* const* chain = longestChains.Find(tag);
    return chain && *chain ? (*chain)->Length() : 0;
}

int ShopScoreManager::GetScoreForTag(ItemTag* tag) const {
    return GetScoreLevelFormChainLength(GetLongestChainLength(tag));
}

// Uses the chain that this item is in, which can be shorter than the tag's longest one.
int ShopScoreManager::GetScoreForTag(const ItemTag* tag, const ItemRenderer& renderer) const {
    const ScoreChain* chain = renderer.ChainFor(tag);
    return chain ? GetScoreLevelFormChainLength(chain->Length()) : 0;
}

float ShopScoreManager::GetScoreFillForTag(const ItemTag* tag, const ItemRenderer& renderer) const {
    const ScoreChain* chain = renderer.ChainFor(tag);
    return chain ? GetFillLevelFromChainLength(chain->Length()) : 0;
}

ChainScore ShopScoreManager::CalculateScoreForDraggedTag(ItemTag* tag) {
    const FurniturePlacementGrid* grid = FurniturePlacementGrid::GetTemporaryGrid();
    if (!grid) return {};
    // Lifting the item may have split its chain, so the chains are brought up to date before they
    // are counted.
    LoopOverDirties();

    const auto isNear = [grid](const Handle<ItemRenderer>& renderer) {
        return AreNeighbors(*grid->parent, *renderer->parentGrid->parent);
    };
    // Starts with the dragged item itself. A chain adds its full length once, however many of its
    // items are near: chains of 3 and 2 next to the grid make 6.
    int length = 1;
    for (const ScoreChain& chain : shopChains[tag]) {
        if (std::ranges::any_of(chain.renderers, isNear)) length += chain.Length();
    }
    return {GetScoreLevelFormChainLength(length), GetFillLevelFromChainLength(length)};
}

void ShopScoreManager::DumpCountsNeededForEachLevel() const {
    for (std::size_t level = 0; level <= scoreLevels.size(); ++level) {
        // Numbers levels from 1, one higher than GetScoreLevelFormChainLength does. With
        // thresholds 3, 5 and 8, the third line says that level 3 needs 5 items.
        Log::Info("Level {} needs {} items", level + 1, level == 0 ? 0 : scoreLevels[level - 1]);
    }
}

// The day's points

float ShopScoreManager::CalculateOrganizedScore() const {
    int points = 0;
    for (ItemTag* tag : ItemTag::GetAll()) {
        // A single item earns nothing. A longer chain earns its level plus one, so even a pair at
        // level 0 brings a point.
        if (GetLongestChainLength(tag) > 1) points += GetScoreForTag(tag) + 1;
    }
    return static_cast<float>(points);
}

float ShopScoreManager::CalculateDecoScore() const {
    const auto decorates = [](const Handle<Furniture>& piece) {
        return piece &&
               (piece->furnitureType == FurnitureType::Decoration || piece->furnitureType == FurnitureType::Carpet);
    };
    const FurnitureManager& furniture = *Game().furnitureManager;
    const auto count = std::ranges::count_if(furniture.groundFurniture, decorates) +
                       std::ranges::count_if(furniture.instancedFurniture, decorates);
    return decoScoreCurve.Evaluate(static_cast<float>(count));
}

void ShopScoreManager::OnShopOpened(ShopState state) {
    // A day that is loaded in progress has been scored already.
    if (state != ShopState::Open || !GameManager::GameIsRunning) return;
    // A change since the last LateUpdate would otherwise be missing from the points.
    LoopOverDirties();

    const float organized = CalculateOrganizedScore();
    // More than MaxedAbove means that the longest chain has reached at least seven thresholds.
    const auto maxed =
        std::ranges::count_if(ItemTag::GetAll(), [this](ItemTag* tag) { return GetScoreForTag(tag) > MaxedAbove; });
    PlatformIntegration::Instance().SetStatistic("TagsMaxed", static_cast<int>(maxed));
    Log::Info("[ShopScore] Total score: {:.1f}, MaxLevels: {}", organized, maxed);
    Game().uiManager->ShowCommunityPoints(organized, CalculateDecoScore(),
                                          static_cast<float>(Game().trashManager->GetTrashScore()));
}

} // namespace gleanwick
