/*
 * Hangs the clickable pinboard on the shop's wall. OnAttach makes two sprites, the board and a
 * highlight that starts hidden; hovering shows the highlight and plays a sound, and a click opens
 * the pinboard screen. GameStart registers the board for selection and needs the renderer from
 * OnAttach.
 */
#include "ui/screens/pinboard/pinboard.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"
#include "input/selection/selection_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

// Its lower left corner, on the first room's left wall.
constexpr Vec2 WallCell{15.4f, 25};
constexpr float HeightOnWall = 2.45f;
constexpr Vec2 HighlightMargin{0.06f, 0.05f};
constexpr int HighlightOrder = 3;

// Stretches the picture by the margin on both sides and shifts it back by one margin, so it stays
// centred on the unstretched one. At a size of 2 by 1, the highlight's margin gives factors of
// 1.06 and 1.1, hence 2.12 by 1.1.
SpriteRenderer& HangOnWall(SceneObject& object, const Sprite& picture, int order, Vec2 margin = {}) {
    const Vec2 alongWall = GridSettings::Furniture().Cell2World(Vec2i{1, 0});
    const Vec2 size = picture.Bounds().Size();
    const Vec2 stretch = (size + margin * 2) / size;
    object.SetLocalPosition(-alongWall * margin.x - Vec2{0, margin.y});
    auto& renderer = object.Add<SpriteRenderer>(picture, order, SortingLayer::Walls);
    renderer.SetPlane({alongWall * stretch.x, {0, stretch.y}, size, {}});
    return renderer;
}

} // namespace

void Pinboard::OnAttach() {
    Object().SetPosition(GridSettings::Furniture().Cell2World(WallCell, {0, HeightOnWall}));
    // One order above the highlight, so that only the highlight's margin shows around the board.
    spriteRenderer = HangOnWall(Object().AddChild("Board"), Sprite("rooms/pinboard"), HighlightOrder + 1);
    highlight =
        HangOnWall(Object().AddChild("Highlight"), Sprite("rooms/pinboard_highlight"), HighlightOrder, HighlightMargin);
    highlight->SetVisible(false);
}

void Pinboard::GameStart(BrinSaveGame& /*save*/) {
    // The sprite and the selection manager must get the same colour, as it is what ties the
    // picture to this object.
    const Color32 color = Game().selectionManager->GetNextID();
    spriteRenderer->SetPick(color);
    Game().selectionManager->Set(color, this);
}

void Pinboard::Click(Vec2 /*clickPos*/) {
    Game().uiManager->ShowPinboardUI(true);
}

void Pinboard::MouseEnter() {
    highlight->SetVisible(true);
    AudioExtensions::PlayAt(Game().audioManager->hoverIngameElementSFX, Object());
}

void Pinboard::MouseExit() {
    highlight->SetVisible(false);
}

} // namespace gleanwick
