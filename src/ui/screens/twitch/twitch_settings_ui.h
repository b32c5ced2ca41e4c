#pragma once

#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class BrindlewoodButton;
class Image;
class Locale;
class Text;
class TextField;
class Toggle;
class Widget;

/// The account section on the settings' Twitch page. The account's fields start hidden, since the page may be on air.
class TwitchSettingsUI : public Component {
public:
    void ClickAuthenticate();
    void ClickConnect();
    static void OpenGuide();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Widget Creator();
    Widget Buttons();
    Widget AccountFields();

    static void OnAuthenticated(bool success, const std::string& message);
    void UpdateButtons();
    void FillFields();
    Routine LoadPicture(std::string address);

    Handle<BrindlewoodButton> authenticateButton;
    Handle<BrindlewoodButton> connectbutton;
    Handle<Locale> connectLabel;
    Handle<Toggle> toggle;
    Handle<SceneObject> hiddenDataContainer;
    Handle<TextField> username;
    Handle<TextField> channelname;
    Handle<TextField> authtoken;
    Handle<Image> creatorImage;
    Handle<Text> creatorDisplayName;
};

} // namespace gleanwick
