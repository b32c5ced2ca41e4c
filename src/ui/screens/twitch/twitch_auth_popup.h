#pragma once

#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class Locale;

/// Asks the player to finish the login in the browser, and tells them when it has failed.
class TwitchAuthPopup : public Component {
public:
    /// That of the current scene, if it has one.
    static Handle<TwitchAuthPopup> Instance();

    void Show();
    void Close();
    void Error(const std::string& message);

protected:
    void OnAttach() override;

private:
    Handle<SceneObject> dialog;
    Handle<Locale> localeElement;
};

} // namespace gleanwick
