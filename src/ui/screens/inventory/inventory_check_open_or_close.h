#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"

namespace gleanwick {

class InventoryPanel;
class PhoneUIRescaler;
enum class IDMode;

/// Sounds the inventory's opening and closing, and switches between its panels by key and by gamepad.
class InventoryCheckOpenOrClose : public Component {
public:
    Handle<InventoryPanel> itemInventoryUI;
    Handle<InventoryPanel> furnitureInventoryUI;
    Handle<PhoneUIRescaler> uiRescaler;

    SoundEvent openSfx = "inventory/open";
    SoundEvent closeSfx = "inventory/close";
    SoundEvent switchOnly = "inventory/switch";

    /// Opens the panel that goes with the selection mode.
    void OpenInventory();
    /// Every panel, the paint panel with the furniture inventory.
    void CloseInventory();

private:
    void LateUpdate() override;

    void WatchPanels();
    void SwitchByKey();
    void SwitchByGamepad();

    bool isOpen = false;
};

} // namespace gleanwick
