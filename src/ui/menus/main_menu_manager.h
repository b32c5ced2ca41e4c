#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class LoadGamesUI;
class Locale;
class SaveSlotUI;
class SettingsUIManager;
class Text;
class Widget;

/// The main menu and the screens that open from it, of which one is shown at a time.
class MainMenuManager : public Component {
public:
    /// Empty outside the menu scene.
    static Handle<MainMenuManager> Instance();

    /// Shows Continue and Load exactly when there is a save, with the newest one on Continue.
    void SetContinueButton();
    void ReloadAll();

    void ContinueGame();
    /// Says that the save of this shop cannot be loaded, or, when it is gone, that it is no longer there.
    void ShowDamaged(const std::string& shopName, bool isGone = false);
    void NewGame() { Leave(*newGameUI); }
    void LoadGames();
    void StartCredits() { Leave(*creditsObject); }
    void OpenSettings();
    void BackToMainMenu();

    void TriggerFeedbackForm();
    void MoreBWG();
    void QuitApplication();

protected:
    void OnAttach() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Widget Buttons();
    Widget Links();
    void Leave(SceneObject& screen);

    Handle<SceneObject> buttonContainer;
    Handle<SceneObject> loadGamesButton;
    Handle<SceneObject> newGameButton;
    Handle<SaveSlotUI> continueSlotUI;
    Handle<SceneObject> newGameUI;
    Handle<LoadGamesUI> loadGamesUI;
    Handle<SceneObject> creditsObject;
    Handle<SettingsUIManager> settingsUIManager;
    Handle<SceneObject> damagedPopup;
    Handle<Text> damagedShopName;
    Handle<Locale> damagedTitle;
    Handle<Locale> damagedText;
    Handle<SceneObject> folderPopup;
    Handle<Locale> folderText;
    Handle<SceneObject> settingsFilePopup;
    Handle<Locale> settingsFileText;
};

} // namespace gleanwick
