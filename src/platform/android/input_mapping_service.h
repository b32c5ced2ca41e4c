#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

// The PC environment lists a game's controls in an overlay of its own. This is how they are described to it.

struct InputIdentifier {
    std::string version;
    int id = 0;
};

/// Android key codes and mouse controls.
struct InputControls {
    std::vector<int> keyCodes;
    std::vector<int> mouseControls;
};

struct MappedAction {
    std::string label;
    InputControls controls;
    InputIdentifier identifier;
    bool canBeRemapped = false;
};

struct InputGroup {
    std::string label;
    std::vector<MappedAction> actions;
    InputIdentifier identifier;
    bool canBeRemapped = false;
};

struct InputMap {
    std::vector<InputGroup> groups;
    bool allowsMouseSensitivity = false;
    bool invertsMouse = false;
    InputIdentifier identifier;
    bool canBeRemapped = false;
    /// What the environment leaves to the game.
    std::vector<InputControls> reservedControls;
};

struct InputContext {
    std::string label;
    InputIdentifier identifier;
    std::vector<InputGroup> activeGroups;
};

/// Stands in for the environment's input-mapping service: it keeps what the game registers.
class InputMappingService {
public:
    class Provider {
    public:
        virtual ~Provider() = default;
        virtual const InputMap& OnProvideInputMap() const = 0;
    };

    class RemappingListener {
    public:
        virtual ~RemappingListener() = default;
        virtual void OnInputMapChanged(const InputMap& map) = 0;
    };

    static InputMappingService& Client();

    void RegisterRemappingListener(std::unique_ptr<RemappingListener> added) { listener = std::move(added); }
    /// The listener hears of the provider's map.
    void SetInputMappingProvider(std::unique_ptr<Provider> added);
    void SetInputContext(InputContext current) { context = std::move(current); }

    /// Null without a provider.
    const InputMap* Map() const { return provider ? &provider->OnProvideInputMap() : nullptr; }
    const std::optional<InputContext>& Context() const { return context; }

private:
    std::unique_ptr<Provider> provider;
    std::unique_ptr<RemappingListener> listener;
    std::optional<InputContext> context;
};

} // namespace gleanwick
