#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

class SpriteRenderer;

/// A sign that pops up over somebody's head and bobs there, in front of all furniture. It starts hidden.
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

    Handle<SpriteRenderer> renderer;
};

} // namespace gleanwick
