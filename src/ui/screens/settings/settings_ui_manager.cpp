#include "ui/screens/settings/settings_ui_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/state/state_manager.h"
#include "engine/canvas/scroll_view.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/version_info.h"
#include "ui/controls/widgets.h"
#include "ui/screens/settings/settings_rows.h"
#include "ui/screens/twitch/twitch_auth_popup.h"
#include "ui/screens/twitch/twitch_settings_ui.h"

namespace gleanwick {
namespace {

constexpr const char* onBackSFX = "ui/back";
constexpr const char* onForwardSFX = "ui/forward";
/// Of Done and of the place of the way back beside it.
constexpr float SideWidth = 220;

} // namespace

void SettingsUIManager::OnAttach() {
    Dialog("Settings",
           Column(Title().As(titleElement), Divider(),
                  Scroll(Column().Named("Page").Gap(14).As(container)).As(scrollRect).MinHeight(320).Grow(), Divider(),
                  // The way back has a place as wide as Done, so the version stays in the middle whether or not
                  // there is one, and a long development version wraps between the two instead of running under them.
                  Row(Row(BackButton().As(backButton).Silent().OnClick(this, &SettingsUIManager::Back))
                          .Named("BackPlace")
                          .Width(SideWidth),
                      Caption().Named("Version").Centered().Grow().Add<VersionInfo>(false),
                      Button("Done", "General/Done")
                          .Primary()
                          .Width(SideWidth)
                          .As(doneLabel)
                          .OnClick(this, &SettingsUIManager::Save)))
               .Width(880))
        .OnCanvas(CanvasOrder::Settings)
        .Add<ZoomOnHandheld>()
        .As(navigationGroup)
        .OnBack(this,
                [this] {
                    // Leaving by the back key sounds as going back from a sub-page does; Done has its click.
                    if (currentClass.size() < 2) AudioExtensions::PlayOnce(onBackSFX);
                    Back();
                })
        .Hidden()
        .BuildInto(Object());
    // The buttons below the page come after its controls, so they join the group with each page.
    navigationGroup->selectableElements.clear();

    customePefabs["TwitchAccount"] = [](SceneObject& section) { section.Add<TwitchSettingsUI>(); };
    Object().AddChild("TwitchLogin").Add<TwitchAuthPopup>();
}

void SettingsUIManager::Open() {
    currentClass.clear();
    Object().SetActive(true);
}

void SettingsUIManager::OnEnable() {
    BrinInput::AddInputTypeChangeListener(this, &SettingsUIManager::InputTypeChanged);
    Game().stateManager->gameState.Push(GameState::Settings);
    ShowSettingsForObject(GameSettings::Instance());
}

void SettingsUIManager::OnDisable() {
    BrinInput::RemoveInputTypeChangeListener(this);
    Game().stateManager->gameState.Remove(GameState::Settings);
}

void SettingsUIManager::Back() {
    if (currentClass.size() < 2) return FullExit();
    currentClass.pop_back();
    AudioExtensions::PlayOnce(onBackSFX);
    ShowSettingsForObject(*currentClass.back());
    GameSettings::Instance().SettingsChanged();
}

void SettingsUIManager::FullExit() {
    GameSettings::Instance().SettingsChanged();
    Object().SetActive(false);
    onClosed.Raise();
}

void SettingsUIManager::ShowSettingsForObject(SettingsGroup& page) {
    Log::Info("Show settings for: {0} => {1}", Object().name, page.TypeName());
    if (currentClass.empty() || currentClass.back() != &page) currentClass.push_back(&page);
    backButton->SetActive(currentClass.size() > 1);
    // Done saves and goes one page up, as Back does: below the top page it says so rather than promise to close.
    doneLabel->SetTerm(currentClass.size() > 1 ? "General/Save" : "General/Done");
    titleElement->SetTerm("Settings/" + page.TypeName());

    container->DestroyChildren();
    for (const SettingsField& field : page.Fields())
        AddField(field);
    scrollRect->ScrollToTop();
    RefreshNavigation();
}

void SettingsUIManager::AddField(const SettingsField& field) {
    if (const auto custom = customePefabs.find(field.attribute.customDrawer); custom != customePefabs.end()) {
        container->Instantiate(custom->first, custom->second).Add<FingerSized>();
    }
    if (!field.IsShownOn(screen)) return;

    if (field.attribute.isSubClass) {
        const auto openPage = [this, page = std::get<SettingsGroup*>(field.value)] {
            AudioExtensions::PlayOnce(onForwardSFX);
            ShowSettingsForObject(*page);
        };
        SettingsButton(field).Silent().OnClick(this, openPage).Build(*container);
    } else if (std::optional<Widget> row = SettingsRowFor(field)) {
        row->Add<FingerSized>().Build(*container);
    }
}

void SettingsUIManager::RefreshNavigation() {
    navigationGroup->UpdateDynamicButtons(Object().GetAllInChildren<Selectable>());
    navigationGroup->CacheLastSelected(nullptr);
    navigationGroup->SetupVerticalExplicitNavigation();
    // Controls that stand side by side are linked that way as well.
    Selectable* before = nullptr;
    for (Selectable* control : Object().GetAllInChildren<Selectable>()) {
        const SceneObject* line = control->Object().Parent();
        const bool isBeside = before && line != container.Get() && before->Object().Parent() == line;
        control->navigation.selectOnLeft = isBeside ? before : nullptr;
        if (isBeside) before->navigation.selectOnRight = control;
        before = control;
    }
    navigationGroup->TryRefreshSelection();
}

void SettingsUIManager::InputTypeChanged(InputType type) {
    if (type == InputType::Gamepad) navigationGroup->SelectElement(container->GetInChildren<Selectable>());
}

} // namespace gleanwick
