/*
 * Builds the main menu with its screens and popups, and switches between them. Opening a screen
 * hides the button container, and BackToMainMenu shows it again after bringing the continue button
 * up to date. The load screen and the credits come back through Instance, which Awake sets, while
 * the settings come back through their closing event. The menu's game state lasts from Start to
 * OnDestroy. The first Start of a run also warns of a data folder or settings file that cannot be
 * written.
 */
#include "ui/menus/main_menu_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/run_local.h"
#include "engine/canvas/text.h"
#include "engine/io/system.h"
#include "engine/text/markup.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/locale.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/version_info.h"
#include "ui/controls/widgets.h"
#include "ui/menus/credits_ui.h"
#include "ui/menus/load_games_ui.h"
#include "ui/menus/new_game_ui.h"
#include "ui/menus/save_slot_ui.h"
#include "ui/menus/title_picture.h"
#include "ui/screens/settings/settings_ui_manager.h"

#include <cerrno>
#include <cstring>

namespace gleanwick {
namespace {

// Kept outside the component, so that a menu created again in the same run does not repeat the
// check.
RunLocal<bool> folderIsChecked;

/// Why the data folder, or a file in it, cannot be written: a term where the cause is a common one, so that it follows
/// the player's language, else as the system says it.
std::string FolderReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "Menu/FolderReasonNoPermission";
    case EROFS: return "Menu/FolderReasonReadOnly";
    case ENOSPC:
    // A used-up quota is reported like a full disk, since the player can do the same about both.
    case EDQUOT: return "Menu/FolderReasonNoSpace";
    case ENOTDIR:
    case EEXIST: return "Menu/FolderReasonNotAFolder";
    // The system's wording is no term, so it is marked as literal text.
    default: return Literal(std::strerror(error));
    }
}

constexpr const char* clickSoundContinue = "menu/continue";
constexpr float SmallestEntryOnHandheld = 84;

RunLocal<Handle<MainMenuManager>> instance;

Widget Entry(std::string name, std::string icon, std::string term) {
    return Button(std::move(name), Row(Icon(std::move(icon), 48), Heading(std::move(term)).Grow()))
        .Tint(Palette::Cream)
        .AlignX(Align::Stretch)
        .MinHeight(80);
}

Widget SmallEntry(std::string name, std::string term) {
    return Button(std::move(name), std::move(term)).Tint(Palette::Cream);
}

void OpenInBrowser(const std::string& address) {
    PlatformIntegration::Instance().OpenURL(address);
}

/// A message on the popups' canvas: `body`, a column, ends with an Okay button, which closes it as back does.
Widget MessagePopup(MainMenuManager* owner, std::string name, Widget body, float width, Handle<SceneObject>& handle) {
    // The handle is captured by reference because it is still unset at this point; As fills it at
    // the end of the chain. It must therefore outlive the popup, which is why the callers pass
    // members of the menu and no local handles.
    const auto close = [&handle] { handle->SetActive(false); };
    return Dialog(std::move(name),
                  body.With(Button("Okay", "Menu/DamagedOkay").Primary().SelectedFirst().OnClick(owner, close))
                      .Gap(24)
                      .Width(width))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(owner, close)
        .Hidden()
        .As(handle);
}

} // namespace

Handle<MainMenuManager> MainMenuManager::Instance() {
    return *instance;
}

void MainMenuManager::OnAttach() {
    // The version goes with the buttons: the settings screen shows it itself.
    Stack(
        TitlePicture(),
        Stack(Column(GameTitle(), Buttons().Add<FingerSized>(SmallestEntryOnHandheld))
                  .Gap(36)
                  .Width(600)
                  .At({0.06f, 0.5f})
                  .Pivot(Anchors::Left)
                  .Add<GrowOnHandheld>()
                  .Appears(Entrance::FromLeft),
              Caption().Named("Version").Outlined().RightAligned().InCorner(Anchors::TopRight).Add<VersionInfo>(false),
              Links().Add<FingerSized>(FingerSized::InTallWindow).InCorner(Anchors::BottomRight))
            .Named("MainMenu")
            .Navigable()
            .As(buttonContainer)
            .Hidden())
        .OnCanvas(CanvasOrder::Hud)
        .Build(Object());

    newGameUI = Object().AddChild("NewGame").Add<NewGameUI>().Object();
    // Kept as the component and not just its object, because the continue slot is initialised with
    // this screen.
    loadGamesUI = Object().AddChild("LoadGames").Add<LoadGamesUI>();
    creditsObject = Object().AddChild("Credits").Add<CreditsUI>().Object();
    settingsUIManager = Object().AddChild("Settings").Add<SettingsUIManager>(SettingsScreenType::MenuOnly);
    // The settings screen reports its closing by an event, so it needs to know nothing of the main
    // menu.
    settingsUIManager->onClosed.Add(this, &MainMenuManager::BackToMainMenu);

    // The title and text set here are only the starting ones. ShowDamaged replaces both, along
    // with the shop name, before the popup appears.
    MessagePopup(this, "DamagedPopup",
                 Column(Title("Menu/DamagedTitle").As(damagedTitle),
                        Well(Heading().Named("ShopName").Centered().MaxLines(2).As(damagedShopName)),
                        Paragraph("Menu/DamagedText").Named("Text").Centered().As(damagedText)),
                 620, damagedPopup)
        .BuildInto(Object().AddChild("DamagedPopup"));
    MessagePopup(
        this, "FolderPopup",
        Column(Title("Menu/FolderProblemTitle"), Paragraph("Menu/FolderProblemText").Named("Text").As(folderText)), 720,
        folderPopup)
        .BuildInto(Object().AddChild("FolderPopup"));
    MessagePopup(this, "SettingsFilePopup",
                 Column(Title("Menu/SettingsFileProblemTitle"),
                        Paragraph("Menu/SettingsFileProblemText").Named("Text").As(settingsFileText)),
                 720, settingsFilePopup)
        .BuildInto(Object().AddChild("SettingsFilePopup"));
}

// Both terms are set on each call, since the one popup serves damaged and vanished saves and may
// still hold the texts of the other case.
void MainMenuManager::ShowDamaged(const std::string& shopName, bool isGone) {
    damagedTitle->SetTerm(isGone ? "Menu/GoneTitle" : "Menu/DamagedTitle");
    damagedText->SetTerm(isGone ? "Menu/GoneText" : "Menu/DamagedText");
    // The shop's name is shown as it stands and not looked up as a term.
    damagedShopName->SetLiteral(shopName);
    damagedPopup->SetActive(true);
}

Widget MainMenuManager::Buttons() {
    return Column(
               SaveSlotUI::ContinueButton().As(continueSlotUI).Silent().OnClick(this, &MainMenuManager::ContinueGame),
               Entry("NewGame", "ui/settings/shop", "Menu/NewGame")
                   .As(newGameButton)
                   .OnClick(this, &MainMenuManager::NewGame),
               Entry("Load", "ui/folder", "Menu/Load").As(loadGamesButton).OnClick(this, &MainMenuManager::LoadGames),
               Entry("Settings", "ui/gear", "Menu/Settings").OnClick(this, &MainMenuManager::OpenSettings),
               Row(SmallEntry("Credits", "Menu/Credits").OnClick(this, &MainMenuManager::StartCredits),
                   SmallEntry("Quit", "Menu/Quit").OnClick(this, &MainMenuManager::QuitApplication))
                   .AlignX(Align::Stretch))
        .Gap(18)
        .Width(500);
}

/// A link without an address is left out.
Widget MainMenuManager::Links() {
    const ServiceSettings::Links& links = ServiceSettings::Instance().links;
    Widget row = Row().Named("Links");
    // The name of a social link is used both for the button and, as literal text, for its label.
    for (const auto& [name, address] : links.social) {
        if (address.empty()) continue;
        // The address is captured by value, so the click does not depend on the loop's variables.
        row.With(Button(name, Label().Showing(Literal(name))).Tint(Palette::Sky).OnClick(this, [address] {
            OpenInBrowser(address);
        }));
    }
    // The feedback and website links have terms of their own, so unlike the social links their
    // labels are translated.
    if (!links.feedback.empty())
        row.With(SmallEntry("Feedback", "Menu/Feedback").OnClick(this, &MainMenuManager::TriggerFeedbackForm));
    if (!links.website.empty())
        row.With(SmallEntry("Website", "Menu/Website").OnClick(this, &MainMenuManager::MoreBWG));
    return row;
}

void MainMenuManager::Awake() {
    *instance = this;
}

void MainMenuManager::Start() {
    // Paired with the removal in OnDestroy. Without that, the menu's state would stay on the stack
    // after the menu has gone.
    Game().stateManager->gameState.Push(GameState::Menu);
    // The button container is built hidden, so this is also what shows it for the first time.
    BackToMainMenu();
    // Once a run, at the start: what the player makes would otherwise be lost without a word. A folder that cannot be
    // written keeps the settings as well, so it says enough.
    if (std::exchange(*folderIsChecked, true)) return;
    // Zero means that there is no error. Only then is the settings file looked at, so at most one
    // of the two popups opens.
    if (const int error = System::DataFolderError(); error != 0) {
        // The log gets the system's own wording, while the popup gets a translated reason where
        // there is one.
        Log::Warning("[App] The data folder {} cannot be written: {}", System::DataFolder(), std::strerror(error));
        folderText->SetTerm("Menu/FolderProblemText",
                            {{"Folder", Literal(System::DataFolder())}, {"Reason", FolderReason(error)}});
        folderPopup->SetActive(true);
    } else if (const int settingsError = GameSettings::Instance().UnmovableFileError(); settingsError != 0) {
        settingsFileText->SetTerm("Menu/SettingsFileProblemText", {{"File", Literal(GameSettings::FilePath())},
                                                                   {"Reason", FolderReason(settingsError)}});
        settingsFilePopup->SetActive(true);
    }
}

void MainMenuManager::OnDestroy() {
    Game().stateManager->gameState.Remove(GameState::Menu);
}

void MainMenuManager::SetContinueButton() {
    // This one lookup decides whether continuing and loading are offered and how the new-game
    // button looks, so the three cannot disagree.
    const std::optional<BrinSaveGameMetaData> newest = Game().saveManager->GetNewestSavegame();
    // The slot is filled before it is shown. Without a save it keeps its old content, but is
    // hidden below.
    if (newest) continueSlotUI->Init(*newest, *loadGamesUI);
    continueSlotUI->Object().SetActive(newest.has_value());
    loadGamesButton->SetActive(newest.has_value());
    // Without a save there is nothing to continue, so the new-game button takes the primary
    // colour; otherwise it looks like the other entries.
    newGameButton->Get<Plate>()->color = newest ? Palette::Cream : Theme::Primary;
}

void MainMenuManager::ReloadAll() {
    Log::Info("Resetting main menu.");
    SetContinueButton();
}

void MainMenuManager::ContinueGame() {
    // The continue button is built silent, so that this sound is not doubled by the usual click.
    AudioExtensions::PlayOnce(clickSoundContinue, true);
    // The slot shows what it loads, so that it can show a save that turns out to be damaged as such.
    if (std::optional<BrinSaveGameMetaData> newest = Game().saveManager->GetNewestSavegame()) {
        // The newest save is asked for again at the click, and the slot is filled with it before
        // loading. If there is none by then, nothing happens beyond the sound.
        continueSlotUI->Init(std::move(*newest), *loadGamesUI);
        continueSlotUI->LoadGame();
    }
}

void MainMenuManager::LoadGames() {
    Leave(loadGamesUI->Object());
}

void MainMenuManager::OpenSettings() {
    // Only the hiding half of Leave is needed here, as the settings screen is shown through its
    // own Open.
    buttonContainer->SetActive(false);
    settingsUIManager->Open();
}

// Whatever is opened this way has to call BackToMainMenu when it closes, or the buttons stay
// hidden.
void MainMenuManager::Leave(SceneObject& screen) {
    buttonContainer->SetActive(false);
    screen.SetActive(true);
}

void MainMenuManager::BackToMainMenu() {
    // Saves may have been deleted or added while another screen was open, so the buttons are
    // worked out again on each return.
    SetContinueButton();
    buttonContainer->SetActive(true);
}

void MainMenuManager::TriggerFeedbackForm() {
    // On a console this does nothing at all: no page is opened, and the click is not recorded
    // either.
    if (PlatformIntegration::Instance().IsConsole()) return;
    GameSettings::Instance().FeedbackFormClicked = true;
    // The click is recorded and announced before the browser is asked to open, so it counts
    // whether or not the page appears.
    GameSettings::Instance().SettingsChanged();
    OpenInBrowser(ServiceSettings::Instance().links.feedback);
}

void MainMenuManager::MoreBWG() {
    OpenInBrowser(ServiceSettings::Instance().links.website);
}

void MainMenuManager::QuitApplication() {
    Game().QuitApplication();
}

} // namespace gleanwick
