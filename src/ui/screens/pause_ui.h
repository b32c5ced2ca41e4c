#pragma once

#include "core/persistence/file_io_result.h"
#include "engine/scene/component.h"

namespace gleanwick {

class BrindlewoodButton;
class Locale;
class SettingsUIManager;
class Widget;

/// The menu inside a game: save, settings, photo mode, and the way back to the main menu. Only `SaveGame` saves, and
/// it says whether that worked: the menu shows a failure, and the shop a success once the menu has closed. A save
/// that the game makes by itself and that fails is told of on the shop floor, with its reason.
class PauseUI : public Component {
public:
    void Open();
    /// Refused while the settings or the question about quitting are shown.
    void Close();
    void HandleBackButton();

    void SaveGame();
    void OpenPhotoMode();
    void OpenSettings();
    void OpenCharacterCreatorFromSettings();

    void OpenQuitPopup();
    void CloseQuitPopup();
    void QuitToMenu();

    /// Whether the shop floor shows that a save worked or failed, below the shop's name.
    bool ShowsASaveNote() const;

protected:
    void OnAttach() override;
    void Update() override;

private:
    Widget Menu();
    Widget QuitQuestion();
    Routine CloseNextFrame();
    Routine ShowSavedNote();
    void TellSaveFailed(FileIOStatus status);
    Routine ShowSaveFailedNote();

    Handle<SceneObject> panel;
    Handle<SceneObject> saveFailedText;
    Handle<Locale> saveFailedReason;
    Handle<SceneObject> saveFailedNote;
    Handle<Locale> saveFailedNoteText;
    RoutineHandle saveFailedNoteRoutine;
    bool isSavingFromMenu = false;
    Handle<SceneObject> savedText;
    Handle<Locale> quitText;
    RoutineHandle savedNote;
    Handle<SceneObject> quitPopup;
    Handle<SettingsUIManager> settingsUIManager;
    Handle<BrindlewoodButton> photoModeButton;
};

} // namespace gleanwick
