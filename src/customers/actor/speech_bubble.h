#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Animator;
class SpriteRenderer;

/// A sign that pops up over somebody's head and bobs there, in front of all furniture. It starts hidden. The bobbing
/// holds still while `ShopManager::HoldsStill`, as the sky does.
class SpeechBubble : public Component {
public:
    void Show(Sprite picture);
    void Hide();
    bool IsShown() const;
    /// The picture's, where it floats now.
    Rect WorldBounds() const;

    void SetMirrored(bool mirrored);
    /// A click on the bubble counts as a click on its owner.
    void SetPick(Color32 id);

private:
    void OnAttach() override;
    void Update() override;

    Handle<SpriteRenderer> renderer;
    Handle<Animator> bobbing;
};

} // namespace gleanwick
