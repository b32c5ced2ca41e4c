#include "ui/screens/pause_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/locale.h"
#include "platform/android/mobile_platform_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/settings/settings_ui_manager.h"
#include "ui/screens/twitch/twitch_indicator.h"
#include "ui/tutorial/tutorial_hint.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr const char* quitGameSfx = "menu/pause";
constexpr float SavedNoteSeconds = 2.5f;
/// Long enough to read a sentence, and to be seen after a screen that hid it has closed.
constexpr float SaveFailedNoteSeconds = 8;
/// Below the shop's name.
constexpr float SavedNoteTop = 100;

Widget Entry(std::string name, std::string icon, std::string term) {
    return Button(std::move(name), Row(Icon(std::move(icon)), Label(std::move(term)).Bold().Grow()))
        .AlignX(Align::Stretch)
        .Height(76);
}

/// The sentence that tells why a save failed.
const char* FailureTerm(FileIOStatus status) {
    switch (status) {
    case FileIOStatus::FailDiskSpace: return "Game/SaveFailedNoSpace";
    case FileIOStatus::FailAccess: return "Game/SaveFailedNoPermission";
    case FileIOStatus::FailDirectory: return "Game/SaveFailedNoFolder";
    default: return "Game/PauseSaveFailed";
    }
}

/// A short note below the top edge that the pointer passes through, over the HUD and over a talk's window, since a
/// save may be made in the middle of a talk.
Widget Note(std::string name, Widget content) {
    return Pill(std::move(content))
        .Named(std::move(name))
        .Padding({24, 10})
        .At(Anchors::Top, {0, -SavedNoteTop})
        .IgnoresPointer()
        .Appears(Entrance::FromTop)
        .OnCanvas(CanvasOrder::Tutorial - 1)
        .Hidden();
}

} // namespace

void PauseUI::OnAttach() {
    Menu().OnCanvas(CanvasOrder::Pause).As(panel).Hidden().Build(Object());
    QuitQuestion().OnCanvas(CanvasOrder::Pause + 1).As(quitPopup).Hidden().Build(Object());
    Note("SavedNote", Row(Icon("ui/tick", 34), Label("Game/PauseSaved").Bold()).Gap(Theme::SmallGap))
        .As(savedText)
        .Build(Object());
    Note("SaveFailedNote", Row(Icon("ui/close", 30), Label("Game/PauseSaveFailed").Bold().As(saveFailedNoteText).Grow())
                               .Gap(Theme::SmallGap))
        .Width(760)
        .As(saveFailedNote)
        .Build(Object());
    settingsUIManager = Object().AddChild("Settings").Add<SettingsUIManager>(SettingsScreenType::GameOnly);
    Game().saveManager->onSaveFailed.Add(this, &PauseUI::TellSaveFailed);
}

Widget PauseUI::Menu() {
    return Dialog("PauseMenu",
                  Column(Art("ui/pause_tea").Height(150), Title("Game/PauseTitle").Centered(),
                         Entry("Resume", "ui/speed1", "Game/PauseResume")
                             .Primary()
                             .SelectedFirst()
                             .OnClick(this, &PauseUI::Close),
                         Entry("Save", "ui/ledger", "Game/PauseSave").OnClick(this, &PauseUI::SaveGame),
                         Paragraph("Game/PauseSaveFailed")
                             .Named("SaveFailed")
                             .TextColor(Theme::WarningTextColor)
                             .Centered()
                             .As(saveFailedReason)
                             .As(saveFailedText),

                         Entry("Photo", "ui/camera", "Game/PausePhoto")
                             .As(photoModeButton)
                             .OnClick(this, &PauseUI::OpenPhotoMode),
                         Entry("Settings", "ui/gear", "Game/PauseSettings").OnClick(this, &PauseUI::OpenSettings),
                         Entry("Quit", "ui/door", "Game/PauseQuit").OnClick(this, &PauseUI::OpenQuitPopup),
                         Widget("ChatStatus")
                             .Add<TwitchIndicator>(/*hidesWhenNotAuthenticated=*/true)
                             .AlignSelf(Align::Center))
                      .Gap(14)
                      .Width(440))
        .OnBack(this, &PauseUI::HandleBackButton);
}

Widget PauseUI::QuitQuestion() {
    return Dialog("QuitPopup",
                  Column(Title("Game/QuitTitle").Centered(),
                         Paragraph("Game/QuitText").Named("Text").Centered().As(quitText),
                         Row(Button("Cancel", "Game/QuitStay").SelectedFirst().OnClick(this, &PauseUI::CloseQuitPopup),
                             Button("Confirm", "Game/QuitLeave").Danger().OnClick(this, &PauseUI::QuitToMenu))
                             .AlignX(Align::Stretch))
                      .Width(620))
        .OnBack(this, &PauseUI::HandleBackButton);
}

void PauseUI::Open() {
    AudioExtensions::PlayOnce(quitGameSfx);
    // A PC has the HUD's button for it.
    photoModeButton->Object().SetActive(!MobilePlatformManager::HasSystemFeature());
    photoModeButton->SetInteractable(Game().stateManager->CurrentGameState() == GameState::Game);
    saveFailedText->SetActive(false);
    panel->SetActive(true);
    Game().stateManager->gameState.Push(GameState::Pause);
}

// Escape comes as the back key. A gamepad has a pause button of its own, which also closes the menu.
void PauseUI::Update() {
    if (panel->IsActiveSelf() && BrinInput::IsGamePad() && BrinInput::KeyDown("Interface/Pause")) Close();
}

void PauseUI::Close() {
    if (!settingsUIManager->IsOpen() && !quitPopup->IsActiveSelf()) StartRoutine(CloseNextFrame());
}

// A frame later, so that the press that closes the menu neither opens it again nor reaches the shop.
Routine PauseUI::CloseNextFrame() {
    BrinInput::ConsumeKeyDown("Interface/Pause");
    co_await NextFrame();
    panel->SetActive(false);
    Game().stateManager->gameState.Remove(GameState::Pause);
    Game().shopManager->UpdateShopName();
}

void PauseUI::HandleBackButton() {
    BrinInput::ConsumeKeyDown("Interface/Pause");
    BrinInput::ConsumeKeyDown("Interface/Cancel");
    if (quitPopup->IsActiveSelf()) {
        CloseQuitPopup();
    } else {
        Close();
    }
}

void PauseUI::SaveGame() {
    isSavingFromMenu = true;
    const bool saved = Game().saveManager->Save();
    isSavingFromMenu = false;
    if (saved) {
        Close();
        savedNote.Stop();
        savedNote = StartRoutine(ShowSavedNote());
    }
}

// The menu tells of its own save; the shop of those that the game makes by itself, each once, for a while.
void PauseUI::TellSaveFailed(FileIOStatus status) {
    if (isSavingFromMenu) {
        saveFailedReason->SetTerm(FailureTerm(status));
        saveFailedText->SetActive(true);
        AudioManager::ImpossibleSound();
        return;
    }
    saveFailedNoteText->SetTerm(FailureTerm(status));
    saveFailedNoteRoutine.Stop();
    saveFailedNoteRoutine = StartRoutine(ShowSaveFailedNote());
}

Routine PauseUI::ShowSaveFailedNote() {
    saveFailedNote->SetActive(true);
    for (float shown = 0; shown < SaveFailedNoteSeconds; shown += Time::DeltaTime()) {
        co_await NextFrame();
    }
    saveFailedNote->SetActive(false);
}

// The menu closes, so the shop says it instead, for a moment, and below the host's note, which would hide it.
Routine PauseUI::ShowSavedNote() {
    savedText->SetActive(true);
    for (float shown = 0; shown < SavedNoteSeconds; shown += Time::DeltaTime()) {
        Element& note = Element::Of(*savedText);
        const float unitsPerPixel = 1 / savedText->GetInParents<Canvas>()->ScaleFactor();
        const float top = std::max(SavedNoteTop, TutorialHint::CoveredFromTop() * unitsPerPixel + Theme::SmallGap);
        if (note.AnchoredPosition().y != -top) note.SetAnchoredPosition({note.AnchoredPosition().x, -top});
        co_await NextFrame();
    }
    savedText->SetActive(false);
}

bool PauseUI::ShowsASaveNote() const {
    return (savedText && savedText->IsActiveSelf()) || (saveFailedNote && saveFailedNote->IsActiveSelf());
}

void PauseUI::OpenSettings() {
    settingsUIManager->Open();
}

void PauseUI::OpenCharacterCreatorFromSettings() {
    settingsUIManager->FullExit();
    Close();
    Game().uiManager->OpenCharacterCreator();
}

void PauseUI::OpenPhotoMode() {
    Close();
    Game().uiManager->OpenPhotoMode(true);
}

void PauseUI::OpenQuitPopup() {
    // What would be lost is what has happened since the last save, and the player may just have made one.
    const std::optional<WallClock::TimePoint> saved = Game().saveManager->LastSaved();
    const double minutes = saved ? std::chrono::duration<double>(WallClock::Now() - *saved).count() / 60 : Infinity;
    if (minutes < 2) {
        quitText->SetTerm("Game/QuitTextJustSaved");
    } else if (minutes < 60) {
        quitText->SetTermWithParameter("Game/QuitTextSavedMinutesAgo", "Minutes", std::to_string(FloorToInt(minutes)));
    } else {
        quitText->SetTerm("Game/QuitText");
    }
    quitPopup->SetActive(true);
}

void PauseUI::CloseQuitPopup() {
    quitPopup->SetActive(false);
}

void PauseUI::QuitToMenu() {
    Game().QuitGame();
    AudioExtensions::PlayOnce(quitGameSfx, true);
}

} // namespace gleanwick
