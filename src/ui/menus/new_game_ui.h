#pragma once

#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class BrindlewoodButton;
class Dropdown;
class TextField;
class Toggle;
class Widget;

/// Asks for the shop's name, the player's name and pronouns, and starts a new shop. Nothing is written to disk here.
class NewGameUI : public Component {
public:
    int minLength = 3;

    void RandomizePlayerName();
    void RandomizeShopName();
    void StartGame();
    void Back();

protected:
    void OnAttach() override;
    void OnEnable() override;

private:
    Widget NameField(const std::string& name, Handle<TextField>& input, void (NewGameUI::*randomize)());
    void ValidateInputFields();

    Handle<TextField> shopNameInput;
    Handle<TextField> playerNameInput;
    Handle<Dropdown> pronounsDropdown;
    Handle<Toggle> tutorialToggle;
    Handle<BrindlewoodButton> NewGameButton;
};

} // namespace gleanwick
