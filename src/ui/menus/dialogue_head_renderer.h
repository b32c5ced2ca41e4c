#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Camera;
class LookRig;
class NpcVisualDefinition;

/// A little photo booth: it takes the head-and-shoulders portrait that a save game shows of its shopkeeper.
class DialogueHeadRenderer : public Component {
public:
    /// The empty sprite for no look.
    Sprite MakeTextureFromLook(const NpcVisualDefinition* look);
    void UpdateCurrentSavegame();

private:
    void OnAttach() override;

    Handle<Camera> renderCamera;
    Handle<LookRig> sitter;
};

} // namespace gleanwick
