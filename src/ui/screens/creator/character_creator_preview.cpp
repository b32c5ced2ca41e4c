/*
 * Builds a figure over a stretched background, together with an animator whose one trigger
 * squashes the figure and lets it spring back. OnAttach fills both handles, so it must have run
 * before UpdatePreview uses them.
 */
#include "ui/screens/creator/character_creator_preview.h"

#include "engine/render/animator.h"
#include "ui/controls/look_image.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void CharacterCreatorPreview::OnAttach() {
    constexpr LookView wholeFigure{.centre = {0, 1.7f}, .height = 4.4f};
    // The figure scales about this point near its lower edge, so the feet stay put while the rest
    // bounces.
    constexpr Vec2 feet{0.5f, 0.11f};
    Stack(Art("ui/creator/fitting_room").Fill().Edit<Image>([](Image& room) { room.fit = ImageFit::Stretch; }),
          Widget("Figure").Add<LookImage>(wholeFigure).As(image).Fill().Pivot(feet).MayOverlap())
        .BuildInto(Object());

    animator = Object().Add<Animator>();
    animator->AddTrigger("change",
                         Clip().Scale(image->Object(), {{0, {1.05f, 0.94f}}, {0.3f, {1, 1}, Tween::Overshoot}}));
}

void CharacterCreatorPreview::UpdatePreview(const NpcVisualDefinition& look) {
    image->ApplyLookState(look, CustomerLookLayerState::Normal);
    animator->SetTrigger("change");
}

} // namespace gleanwick
