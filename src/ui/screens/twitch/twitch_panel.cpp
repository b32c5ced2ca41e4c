/*
 * Builds the settings for three viewer commands and ties each switch and number field to one
 * member of the stored Twitch settings. Each of these controls adds a loader that copies its
 * setting into it. A change by the player writes the member, saves the settings and runs all
 * loaders again, so that whatever depends on it follows at once. Enabling or opening the panel
 * runs them too. The game's Twitch manager must exist by then, since the box counts come from it.
 */
#include "ui/screens/twitch/twitch_panel.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "engine/canvas/toggle.h"
#include "localisation/terms/locale.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/screens/settings/settings_ui_int_field.h"
#include "ui/screens/twitch/twitch_indicator.h"

namespace gleanwick {
namespace {

const SoundEvent OpenSound = "menu/chat_open";
const SoundEvent CloseSound = "menu/chat_close";

TwitchSettings& Settings() {
    return GameSettings::Instance().twitchSettings;
}

} // namespace

void TwitchPanel::OnAttach() {
    using Twitch = TwitchSettings;
    // Both info captions are built here, but UpdatePickInfo shows just the one that fits how boxes
    // are picked.
    const Widget boxes =
        Command("box", "Settings/TwitchAllowBox", &Twitch::enableCommandBox,
                Column(Limit("BoxesPerDay", "Settings/TwitchChatBoxesPerDay", &Twitch::maxBoxesPerDay, 5),
                       Option("PickRandom", "Settings/TwitchChatBoxesRandom", &Twitch::chatBoxesRandom),
                       Caption("Settings/TwitchRandomInfo").Named("RandomInfo").As(randomInfo),
                       Caption("Settings/TwitchFIFOInfo").Named("FIFOInfo").As(FIFOInfo)));
    const Widget visits =
        Command("visit", "Settings/TwitchAllowVisit", &Twitch::enableCommandVisit,
                Column(Limit("VisitsPerDay", "Settings/TwitchVisitorsPerDay", &Twitch::maxViewersInStore, 20),
                       Caption("Settings/TwitchVisitInfo")));
    const Widget trash =
        Command("trash", "Settings/TwitchAllowTrash", &Twitch::enableCommandTrash,
                Column(Limit("TrashPerDay", "Settings/TwitchTrashPerDay", &Twitch::maxTrashInStore, 99),
                       Option("OnlyOneTrash", "Settings/TwitchTrashMultiple", &Twitch::oneTrashPerPerson),
                       Option("OnlyWhenOpen", "Settings/TrashOnlyWhenShopOpen", &Twitch::trashOnlyWhenShopOpen)));
    const Widget tags = Well(Column(Caption("Settings/TwitchTagsInfo"), Wrap().Gap(Theme::SmallGap).As(tagHolder)))
                            .Named("TagPanel")
                            .Padding(20)
                            .As(tagPanel)
                            .Hidden();

    Dialog("TwitchPanel", Column(Header(), Grid(3, boxes, visits, trash).Gap(Theme::Gap), tags).Width(1500))
        .OnBack(this, [this] { ToggleTwitchPanel(false); })
        .OnCanvas(CanvasOrder::Screens + 1)
        .As(panel)
        .Hidden()
        .Build(Object());
}

Widget TwitchPanel::Header() {
    // The close button is silent because ToggleTwitchPanel plays the closing sound itself.
    return Row(Icon("ui/chat", 72), Title("Settings/TwitchPanelTitle"), Widget("Status").Add<TwitchIndicator>(),
               Spacer(), Button("Tags", "Settings/TwitchShowTags").OnClick(this, &TwitchPanel::ToggleTagPanel),
               CloseButton().Silent().OnClick(this, [this] { ToggleTwitchPanel(false); }));
}

Widget TwitchPanel::Command(std::string name, std::string term, bool TwitchSettings::* isAllowed, Widget options) {
    // The options show while their command is allowed. The loader keeps a reference to the object,
    // which must therefore live as long as the loaders do.
    options.Then([this, isAllowed](SceneObject& object) {
        loaders.emplace_back([&object, isAllowed] { object.SetActive(Settings().*isAllowed); });
    });
    // The name doubles as the heading, so "box" shows as "!box". The Allow switch lies outside the
    // options and stays in reach while they are hidden.
    return Well(Column(Heading()
                           .Showing("!" + name)
                           .OnPlate(Palette::Lighter(Palette::Lilac), PlateShape::Pill())
                           .Padding({24, 4})
                           .AlignSelf(Align::Start),
                       Option("Allow", std::move(term), isAllowed), std::move(options)))
        .Named(name)
        .Padding(20);
}

Widget TwitchPanel::Option(std::string name, std::string term, bool TwitchSettings::* setting) {
    return Switch(std::move(name), std::move(term)).Edit<Toggle>([this, setting](Toggle& toggle) {
        // Set without notice: OnSettingChanged runs this loader, so a notice would write and save
        // the setting again from within its own reload.
        loaders.emplace_back([&toggle, setting] { toggle.SetIsOnWithoutNotify(Settings().*setting); });
        toggle.onValueChanged.Add(this, [this, setting](bool isOn) {
            Settings().*setting = isOn;
            OnSettingChanged();
        });
    });
}

Widget TwitchPanel::Limit(std::string name, std::string term, int TwitchSettings::* setting, int max) {
    Widget number = SettingsUIIntField::Create(std::move(name), 1, max, 1);
    number.Edit<SettingsUIIntField>([this, setting](SettingsUIIntField& field) {
        loaders.emplace_back([&field, setting] { field.Show(Settings().*setting); });
        field.OnIntValueChanged.Add(this, [this, setting](int value) {
            // The exchange stores the new number and returns the old one. With 5 stored, a report
            // of 4 saves and reloads; a second report of 4 does nothing more.
            if (std::exchange(Settings().*setting, value) != value) OnSettingChanged();
        });
    });
    return Column(Label(std::move(term)), std::move(number)).Gap(Theme::SmallGap);
}

void TwitchPanel::GameStart(BrinSaveGame& /*save*/) {
    Game().twitchManager->onBoxOrdered.Add(this, &TwitchPanel::UpdatePickInfo);
}

void TwitchPanel::OnEnable() {
    LoadSettings();
    FillTagList();
}

void TwitchPanel::ToggleTwitchPanel(bool silent) {
    // Read before anything changes, since it decides the sound, the reload and the new state
    // alike.
    const bool opens = !IsTwitchPanelOpen();
    if (!silent) AudioExtensions::PlayOnce(opens ? OpenSound : CloseSound);
    if (opens) LoadSettings();
    panel->SetActive(opens);
}

bool TwitchPanel::IsTwitchPanelOpen() const {
    return panel->IsActiveSelf();
}

void TwitchPanel::ToggleTagPanel() {
    tagPanel->SetActive(!tagPanel->IsActiveSelf());
}

void TwitchPanel::OnSettingChanged() {
    GameSettings::Instance().SettingsChanged();
    LoadSettings();
}

void TwitchPanel::LoadSettings() {
    for (const auto& load : loaders) {
        load();
    }
    // The captions depend on two settings and the waiting boxes, not on one member, so they are
    // refreshed after the loaders.
    UpdatePickInfo();
}

void TwitchPanel::UpdatePickInfo() {
    const int waiting = static_cast<int>(Game().twitchManager->itemBoxes.size());
    const int perDay = Settings().maxBoxesPerDay;
    randomInfo->Object().SetActive(Settings().chatBoxesRandom);
    randomInfo->SetParameterAndTranslate("count", std::to_string(waiting));
    FIFOInfo->Object().SetActive(!Settings().chatBoxesRandom);
    // With 8 boxes waiting and 5 allowed a day this says 5 of 5, with 3 waiting 3 of 5; the random
    // caption gets the full 8. The translation waits for the second parameter, so that both are in
    // place.
    FIFOInfo->SetParameter("count", std::to_string(std::min(waiting, perDay)))
        .SetParameterAndTranslate("max", std::to_string(perDay));
}

void TwitchPanel::FillTagList() {
    // The list is filled at each enabling, so the earlier chips go first, or the tags would show
    // twice.
    tagHolder->DestroyChildren();
    for (ItemTag* tag : TwitchManager::OrderableTags()) {
        ItemInfoTag& chip = ItemInfoTag::Create(*tagHolder);
        chip.Initialize(*tag);
        chip.ShowTomorrowsUp();
    }
}

} // namespace gleanwick
