#pragma once

#include "customers/looks/look_skeleton.h"
#include "customers/looks/look_types.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace gleanwick {

class CustomerLookLayer;
class NpcVisualDefinition;
class SpriteRenderer;
struct Material;

/// Draws a person in the world as a cut-out puppet: the layers of a look, pinned to joints that can be moved.
/// A look is resolved once, when it is put on; a change of pose only swaps sprites.
class LookRig : public Component {
public:
    /// A look that resolves to nothing leaves the person as they were.
    void Dress(const NpcVisualDefinition& look);
    /// A main character's fixed pictures, with their pivot at the feet.
    void Dress(const CustomerLookLayer& sprites);
    void ApplyLookState(CustomerLookLayerState pose);
    CustomerLookLayerState Pose() const { return currentPose; }

    void SetPick(Color32 id);
    /// The node to animate. At rest it is neither moved nor turned.
    SceneObject& Joint(LookJoint joint) const { return *joints[static_cast<size_t>(joint)]; }
    /// From the feet to the top of the hair.
    float Height() const { return height; }

    LayerMask drawLayer = Layers::Default;

private:
    struct Piece {
        const CustomerLookLayer* sprites;
        Handle<SpriteRenderer> renderer;
    };

    void OnAttach() override;
    void Undress();
    void AddPiece(const CustomerLookLayer& sprites, const Material& material, LookJoint joint,
                  const JointPlacement& placement);

    std::array<Handle<SceneObject>, LookJointCount> joints;
    std::vector<Piece> pieces;
    CustomerLookLayerState currentPose = CustomerLookLayerState::Normal;
    Color32 pickColor;
    float height = 0;
};

} // namespace gleanwick
