#pragma once

#include "engine/devices/input_action.h"

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace gleanwick {

/// The action set, read from data/input/actions.json.
class InputActions {
public:
    static InputActions& Instance();
    InputActions();

    /// Null for an unknown name.
    InputAction* Find(std::string_view name);
    /// Throws for an unknown name.
    InputAction& Get(std::string_view name);
    std::span<InputAction> All() { return actions; }
    void SetMapEnabled(std::string_view map, bool enabled);

    /// A processor changes the value of the bindings that name it.
    void RegisterProcessor(std::string name, std::function<Vec2(Vec2)> processor);
    Vec2 Process(const std::string& processor, Vec2 value) const;

    /// Reads the devices and raises the actions' events. The engine calls it.
    void Update();

private:
    std::vector<InputAction> actions;
    std::map<std::string, std::function<Vec2(Vec2)>> processors;
};

} // namespace gleanwick
