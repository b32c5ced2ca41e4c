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
class SpriteRenderer;

/// A bouncing marker that fades in, and destroys itself once it has faded out.
class ContributionAnimator : public Component {
public:
    void Despawn() { despawn = true; }
    void SpawnAgain() { despawn = false; }

private:
    void OnAttach() override;
    void Update() override;

    Handle<SpriteRenderer> image;
    float timer = 0;
    float alpha = 0;
    bool despawn = false;
};

/// Can mark the nearby items that share a tag with one that is being placed.
class ContributionsInfoView : public BrinBehaviour {
public:
    void SceneAwake() override;

    void VisualizePosition(const ItemRenderer& dragged, Vec2i cell, const FurniturePlacementGrid& grid);
    void Hide(bool wasPlaced);

private:
    void DespawnAll();
    void Mark(const ItemRenderer& contributor);

    /// By the marked item's id.
    std::map<std::uint32_t, Handle<ContributionAnimator>> animators;
    /// The item, piece and cell that the markers are for.
    std::optional<std::tuple<std::uint32_t, std::uint32_t, Vec2i>> last;
};

} // namespace gleanwick
