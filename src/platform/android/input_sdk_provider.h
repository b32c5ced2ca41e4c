#pragma once

#include "platform/android/input_mapping_service.h"

namespace gleanwick {

/// Describes the game's keys to the PC environment. It is only a description: nothing may be remapped there.
class InputSDKProvider : public InputMappingService::Provider {
public:
    static constexpr const char* INPUT_MAP_VERSION = "1.0.0";

    enum InputEvents {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        ZOOM_IN,
        ZOOM_OUT,
        INTERACT,
        GAME_SPEED_0,
        GAME_SPEED_1,
        GAME_SPEED_2,
        GAME_SPEED_3,
        BACK,
        OPTIONS,
        DELETE,
        TOGGLE_INVENTORY_MODE,
        CHEATS,
        CHEATS_HIDE,
        CHEATS_ITEMS,
        SELECT,
    };
    enum class InputGroups { CAMERA_CONTROL, GAME, MOUSEINPUTS, CHEATS };
    enum class InputMaps { INPUT_MAP };

    /// Registers the listener, the provider and its context with the service.
    static void Register();

    const InputMap& OnProvideInputMap() const override;
};

/// The service wants a listener even when nothing can be remapped.
class InputSDKRemappingListener : public InputMappingService::RemappingListener {
public:
    void OnInputMapChanged(const InputMap& /*map*/) override {}
};

} // namespace gleanwick
