#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace gleanwick {

class FurniturePlacementGrid;
class ItemRenderer;
class ItemTag;
class SpriteRenderer;
class ContributionsInfoView;

/// A bouncing marker that fades in, and destroys itself once it has faded out. Its item is outlined meanwhile.
class ContributionAnimator : public Component {
public:
    ContributionAnimator(ContributionsInfoView& owner, ItemRenderer& contributor);

    void Despawn();
    void SpawnAgain();

private:
    void OnAttach() override;
    void Update() override;

    Handle<SpriteRenderer> image;
    Handle<ContributionsInfoView> view;
    Handle<ItemRenderer> item;
    /// The id of the item that it marks.
    std::uint32_t neighbor;
    float timer = 0;
    float alpha = 0;
    bool despawn = false;
    bool destroyed = false;
};

/// Can mark the nearby items that share a tag with one that is being placed.
class ContributionsInfoView : public BrinBehaviour {
public:
    void SceneAwake() override;

    void VisualizePosition(const ItemRenderer& dragged, Vec2i cell, const FurniturePlacementGrid& grid);
    void Hide(bool wasPlaced);
    /// A marker has faded out.
    void Despawned(std::uint32_t contributor);

private:
    void Update() override;
    void DespawnAll();
    void Mark(ItemRenderer& contributor, const ItemTag& tag);

    /// By the marked item's id.
    std::map<std::uint32_t, Handle<ContributionAnimator>> animators;
    /// The item, piece and cell that the markers are for.
    std::optional<std::tuple<std::uint32_t, std::uint32_t, Vec2i>> last;
    /// Goes away once the last marker has faded.
    bool closing = false;
};

} // namespace gleanwick
