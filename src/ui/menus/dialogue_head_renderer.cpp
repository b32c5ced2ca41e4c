/*
 * Photographs a look into a sprite, using a rig and a camera of its own. Both use the portrait
 * layer, so the camera draws what is on that layer and the result goes to a texture instead of the
 * screen. The object stays inactive except while a portrait is taken.
 */
#include "ui/menus/dialogue_head_renderer.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/looks/look_assets.h"
#include "customers/looks/look_rig.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr int PortraitPixels = 256;
// As a sprite the portrait measures 256 / 16 = 16 units a side, whatever height the camera takes
// in.
constexpr float PortraitPixelsPerUnit = 16;
/// Room for the tallest hair above and the collar below.
constexpr float ViewHeight = 2.2f;
constexpr Vec2 ViewAboveNeck{0, 0.6f};

} // namespace

void DialogueHeadRenderer::OnAttach() {
    Object().SetActive(false);
    SceneObject& seat = Object().AddChild("Sitter");
    seat.Add<SortingGroup>();
    sitter = seat.Add<LookRig>();
    sitter->drawLayer = Layers::Portrait;

    renderCamera = Object().AddChild("Camera").Add<Camera>();
    renderCamera->drawsToScreen = false;
    renderCamera->cullingMask = Layers::Portrait;
    renderCamera->backgroundColor = Color::Clear();
    renderCamera->orthographicSize = ViewHeight / 2;
}

Sprite DialogueHeadRenderer::MakeTextureFromLook(const NpcVisualDefinition* look) {
    if (!look) return {};
    Object().SetActive(true);
    // Switches the booth off on every way out, and only after the returned sprite has been
    // rendered.
    const ScopeExit switchOff([this] { Object().SetActive(false); });

    // The head sits differently on each body type, so the camera is placed from the neck. With a
    // height of 2.2 centred 0.6 above it, the view runs from 0.5 below the neck to 1.7 above.
    const Vec2 neck = LookAssets::Get().PlacementOf(look->bodyType, LookJoint::Head).position;
    renderCamera->Object().SetLocalPosition(neck + ViewAboveNeck);
    sitter->Dress(*look);
    return Sprite(renderCamera->Render(PortraitPixels, PortraitPixels), {0, 0}, PortraitPixelsPerUnit);
}

void DialogueHeadRenderer::UpdateCurrentSavegame() {
    Game().saveManager->Savegame()->metaData.GetSprite(true);
}

} // namespace gleanwick
