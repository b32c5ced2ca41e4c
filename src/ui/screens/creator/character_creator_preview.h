#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;
class LookImage;
class NpcVisualDefinition;

/// The large picture of the look that is being edited, in a fitting room. It bounces at every change.
class CharacterCreatorPreview : public Component {
public:
    void UpdatePreview(const NpcVisualDefinition& look);

private:
    void OnAttach() override;

    Handle<LookImage> image;
    Handle<Animator> animator;
};

} // namespace gleanwick
