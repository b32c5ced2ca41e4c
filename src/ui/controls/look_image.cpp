/*
 * Resolves a look into layers once, when it is applied, and draws the kept layers each time the
 * picture is painted. The body type is kept with them because the view is centred on a joint whose
 * place depends on it.
 */
#include "ui/controls/look_image.h"

#include "customers/looks/look_assets.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/canvas/painter.h"
#include "engine/io/members.h"
#include "engine/render/draw_list.h"

namespace gleanwick {

void LookView::Describe(Members& members) {
    members("joint", joint);
    members("centre", centre);
    members("height", height);
    // Draw divides by the height.
    members.Check(height > 0, "height", "must be above 0");
}

void LookImage::ApplyLookState(const NpcVisualDefinition& look, CustomerLookLayerState pose,
                               std::span<NpcVisualLayer* const> activeLayers) {
    std::vector<NpcVisualLayerResult> resolved = look.GetLayers(activeLayers);
    // Leaves before anything is assigned, so layers, pose and body type stay in step.
    if (resolved.empty()) return;
    layers = std::move(resolved);
    shownPose = pose;
    bodyType = look.bodyType;
}

void LookImage::Draw(Painter& painter, const Rect& /*area*/, const Rect& content) {
    // Pixels to a world unit: a content 380 high with a view of 3.8 gives 100.
    const float scale = content.Height() / view.height;
    const Vec2 centre = LookAssets::Get().PlacementOf(bodyType, view.joint).position + view.centre;
    // Shifting by the scaled centre puts that point of the figure in the middle of the content.
    const Affine figure = painter.transform * Affine::From(content.Center() - centre * scale, 0, {scale, scale});

    painter.list.PushClip(painter.transform.Bounds(content));
    for (const NpcVisualLayerResult& layer : layers) {
        painter.list.SetTransform(figure * Affine::From(layer.placement.position, 0, layer.placement.scale));
        painter.list.AddSprite(layer.value->SpriteFor(shownPose), Color::White().WithAlpha(painter.ContentAlpha()),
                               painter.Tone(layer.material));
    }
    painter.list.PopClip();
}

} // namespace gleanwick
