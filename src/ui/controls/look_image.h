#pragma once

#include "customers/looks/npc_visual_layer.h"
#include "engine/canvas/graphic.h"

#include <span>

namespace gleanwick {

class NpcVisualDefinition;

/// Which part of a person a picture shows, in world units. Tied to a joint, it suits every body type.
struct LookView {
    LookJoint joint = LookJoint::Root;
    Vec2 centre{0, 1.75f}; ///< From the joint.
    float height = 3.8f;

    void Describe(Members& members);
};

/// A person on a screen, cut off at the element's edges. Give the element a size.
class LookImage : public Graphic {
public:
    explicit LookImage(LookView shown = {}) : view(shown) {}

    /// With `activeLayers`, only those are drawn. A look that resolves to nothing leaves the picture as it was.
    void ApplyLookState(const NpcVisualDefinition& look, CustomerLookLayerState pose,
                        std::span<NpcVisualLayer* const> activeLayers = {});

    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

    LookView view;

private:
    std::vector<NpcVisualLayerResult> layers;
    CustomerLookLayerState shownPose = CustomerLookLayerState::Normal;
    NpcBodyType bodyType = NpcBodyType::Neutral;
};

} // namespace gleanwick
