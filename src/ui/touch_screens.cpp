/*
 * Adds the touch controls and the hold indicator under the UI root, then a rescaler that is handed
 * the HUD parts it works on and two layouts, one for phones and one for tablets.
 */
#include "ui/touch_screens.h"

#include "engine/canvas/element.h"
#include "engine/scene/scene_object.h"
#include "input/touch/handheld_helpers.h"
#include "input/touch/phone_ui_rescaler.h"
#include "ui/hud/bin.h"
#include "ui/hud/hover_info/hover_info_ui.h"
#include "ui/hud/ingame_ui.h"
#include "ui/hud/touch_controls.h"
#include "ui/screens/inventory/inventory_check_open_or_close.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void AddTouchScreens(UIManager& ui) {
    SceneObject& root = ui.Object();
    root.AddChild("TouchControls").Add<TouchScreenRotationUI>();
    root.AddChild("HoldIndicator").Add<HoldIndicator>();

    auto& rescaler = root.AddChild("PhoneUIRescaler").Add<PhoneUIRescaler>();
    rescaler.hudRoot = root.Parent();
    rescaler.hoverInfoUI = Element::Of(ui.hoverInfoUI->Object());
    rescaler.binUI = ui.binUI->holder;
    rescaler.checkOverlapsWith = {Element::Of(*ui.inventoryUI)};
    rescaler.inGameUIObjectsToMove = {ui.ingameUI->topButtons};
    // The link goes both ways: the inventory's open-or-close check gets the rescaler too. The
    // component must already be there, as the result is used unchecked.
    ui.inventoryUI->Get<InventoryCheckOpenOrClose>()->uiRescaler = rescaler;

    const auto addLayout = [&](std::string name, bool hasRoomForExtras) -> SceneObject& {
        SceneObject& layout = rescaler.Object().AddChild(std::move(name));
        // Switched off before its component is added, so both layouts start inactive. They differ
        // in whether the HUD's extras have room.
        layout.SetActive(false);
        layout.Add<PhoneActivityChange>(hasRoomForExtras, ui.ingameUI->extras);
        return layout;
    };
    rescaler.phoneOnly = addLayout("PhoneLayout", false);
    rescaler.tabletOnly = addLayout("TabletLayout", true);
}

} // namespace gleanwick
