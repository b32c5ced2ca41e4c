#include "floor/furniture/cycling_decoration.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/change_sprite_on_click.h"
#include "floor/furniture/furniture_tooltip.h"
#include "input/actions/brin_input.h"

namespace gleanwick {

void CyclingDecoration::Build(const FurnitureTemplate& design) {
    Furniture::Build(design);
    hintTerm = "Game/Use" + design.name;
    picture = spriteRenderers.back()->Object().Add<ChangeSpriteOnClick>(design.name, *design.cycle);
}

// Furniture is made after the game has started, and so is not among those that are asked to save themselves.
SerializedFurniture CyclingDecoration::Serialize() {
    picture->SaveGame(*Game().saveManager->Savegame());
    return Furniture::Serialize();
}

void CyclingDecoration::RightClick(Vec2 /*clickPos*/) {
    if (!isDragging && !ShopManager::IsPaused()) picture->NextIndex();
}

void CyclingDecoration::MouseEnter() {
    Furniture::MouseEnter();
    if (!isDragging && !BrinInput::IsTouchscreen()) Tooltip().ShowRemarks(hintTerm);
}

void CyclingDecoration::MouseExit() {
    Furniture::MouseExit();
    HideTooltips();
}

} // namespace gleanwick
