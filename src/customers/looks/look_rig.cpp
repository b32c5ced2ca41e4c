/*
 * Builds a small tree of joints under its object and hangs one sprite renderer on them for each
 * resolved layer of a look. Dressing removes the old pieces and adds new ones from back to front,
 * while the joints stay, so whatever animates them can keep its references. The current pose and
 * pick colour outlive a change of clothes and are applied to new pieces. Pieces keep pointers to
 * their sprite sets, which must therefore live as long as they are worn.
 */
#include "customers/looks/look_rig.h"

#include "customers/looks/npc_visual_definition.h"
#include "customers/looks/npc_visual_layer.h"
#include "engine/base/enum_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void LookRig::OnAttach() {
    // Each joint is two nodes: the outer one takes the body's proportions, the inner one is animated.
    for (const auto& [joint, name] : EnumEntries<LookJoint>()) {
        // The other joints hang on the inner node of Root, so Root has to be created first; moving
        // it carries the whole person. The head, for one, ends up at Root, Moving, Head, Moving.
        SceneObject& parent = joint == LookJoint::Root ? Object() : Joint(LookJoint::Root);
        joints[static_cast<size_t>(joint)] = parent.AddChild(std::string(name)).AddChild("Moving");
    }
}

void LookRig::Dress(const NpcVisualDefinition& look) {
    // Resolved before undressing, so that an empty result can still leave the old pieces in place.
    const std::vector<NpcVisualLayerResult> layers = look.GetLayers();
    if (layers.empty()) return;
    Undress();
    for (const NpcVisualLayerResult& layer : layers) {
        AddPiece(*layer.value, layer.material, layer.info->joint, layer.placement);
    }
}

void LookRig::Dress(const CustomerLookLayer& sprites) {
    Undress();
    AddPiece(sprites, {}, LookJoint::Root, {});
}

void LookRig::ApplyLookState(CustomerLookLayerState pose) {
    // Stores the new pose even when nothing is worn yet; AddPiece reads it for pieces that come
    // later.
    if (std::exchange(currentPose, pose) == pose) return;
    for (const Piece& piece : pieces) {
        piece.renderer->SetSprite(piece.sprites->SpriteFor(pose));
    }
}

void LookRig::SetPick(Color32 id) {
    pickColor = id;
    for (const Piece& piece : pieces) {
        piece.renderer->SetPick(id);
    }
}

void LookRig::Undress() {
    for (const Piece& piece : pieces) {
        piece.renderer->Object().Destroy();
    }
    pieces.clear();
    // AddPiece only ever raises the height, so it has to start from zero for the next look.
    height = 0;
}

void LookRig::AddPiece(const CustomerLookLayer& sprites, const Material& material, LookJoint joint,
                       const JointPlacement& placement) {
    SceneObject& moving = Joint(joint);
    // Joint gives the animated inner node; the proportions go to its parent, where animation does
    // not overwrite them.
    moving.Parent()->SetLocalPosition(placement.position);
    moving.Parent()->SetLocalScale(placement.scale);

    // The number of pieces so far is the sorting order, so the order of the calls decides what
    // covers what.
    const auto order = static_cast<int>(pieces.size());
    auto& renderer = moving.AddChild("Layer").Add<SpriteRenderer>(sprites.SpriteFor(currentPose), order);
    renderer.SetMaterial(material);
    renderer.SetLayer(drawLayer);
    if (pickColor != Color32{}) renderer.SetPick(pickColor);
    pieces.push_back({&sprites, renderer});
    // Measured on the normal picture, so a change of pose does not alter the height. A joint at
    // 1.5 with scale 1.2 and paint up to 0.5 reaches 1.5 + 0.5 * 1.2 = 2.1.
    height = std::max(height, placement.position.y + sprites.normal.PaintedBounds().max.y * placement.scale.y);
}

} // namespace gleanwick
