/*
 * Builds the form for a new shop, keeps its start button in step with what is typed, and turns the
 * entries into a new save. The controls are built once on attach, and enabling the screen fills in
 * fresh random names. Both text fields report changes to one validation, which cleans their text
 * and decides whether the start button can be pressed. Starting reads the fields without checking
 * them again, so that button is what holds back a bad name.
 */
#include "ui/menus/new_game_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/savegame_utils.h"
#include "engine/base/enum_names.h"
#include "engine/base/utf8.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "localisation/terms/brin_loca.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/typed_text.h"
#include "ui/controls/widgets.h"
#include "ui/menus/main_menu_manager.h"

#include <array>

namespace gleanwick {
namespace {

constexpr const char* clickSfx = "menu/start";
// The dropdown's entries and StartGame both go by this order, so a position picked in the list is
// an index here: 1 is NonBinary. The first entry is the one preselected in OnEnable.
constexpr std::array PronounChoices{PlayerPronouns::Female, PlayerPronouns::NonBinary, PlayerPronouns::Male};

std::vector<std::string> PronounTerms() {
    std::vector<std::string> terms;
    for (const PlayerPronouns pronouns : PronounChoices)
        terms.push_back(fmt::format("Settings/{0}", EnumName(pronouns)));
    return terms;
}

// Counts UTF-16 units, not bytes or characters. A character above 0xFFFF takes two, so one letter
// and one emoji give 1 + 2 = 3 and reach a minLength of 3.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : Utf8::Decode(text))
        length += character > 0xFFFF ? 2 : 1;
    return length;
}

Widget Captioned(std::string term, Widget control) {
    return Column(Caption(std::move(term)).Padding({6, 0}), std::move(control)).Gap(6);
}

} // namespace

void NewGameUI::OnAttach() {
    Widget form = Column(NameField("ShopName", shopNameInput, &NewGameUI::RandomizeShopName),
                         NameField("PlayerName", playerNameInput, &NewGameUI::RandomizePlayerName),
                         Captioned("General/Pronouns", DropdownList("Pronouns", PronounTerms()).As(pronounsDropdown)),
                         Switch("SkipTutorial", "Menu/SkipTutorial").As(tutorialToggle).Padding({6, 6, 0, 6}));
    Widget picture =
        Well(Column(Art("menu/keys").Width(270), Paragraph("Menu/NewGameText").Centered()).AlignY(Align::Center));

    Dialog("NewGame",
           Column(Title("Menu/NewGameTitle"),
                  Row(picture.Padding(24).Width(370), form.Gap(18).Width(560)).Gap(32).AlignY(Align::Stretch),
                  Row(BackButton().Silent().OnClick(this, &NewGameUI::Back), Spacer(),
                      Button("Start", "Menu/Start")
                          .Primary()
                          .MinWidth(320)
                          .As(NewGameButton)
                          .Silent()
                          .SelectedFirst()
                          .OnClick(this, &NewGameUI::StartGame)))
               .Gap(28))
        .OnBack(this, &NewGameUI::Back)
        .Hidden()
        .BuildInto(Object());
    // Must follow the build, which fills the two handles.
    shopNameInput->onValueChanged.Add(this, &NewGameUI::ValidateInputFields);
    playerNameInput->onValueChanged.Add(this, &NewGameUI::ValidateInputFields);
}

Widget NewGameUI::NameField(const std::string& name, Handle<TextField>& input, void (NewGameUI::*randomize)()) {
    return Captioned("General/" + name,
                     Row(InputField(name, SavegameUtils::LongestName).As(input).Grow(),
                         IconButton("Random" + name, "ui/dice").Tint(Palette::Sky).OnClick(this, randomize))
                         .Gap(12));
}

void NewGameUI::OnEnable() {
    RandomizePlayerName();
    RandomizeShopName();
    pronounsDropdown->SetValue(0);
    ValidateInputFields();
}

void NewGameUI::RandomizePlayerName() {
    playerNameInput->SetText(BrinLoca::CurrentLanguageInfo().nameGenerator.GetRandomName());
}

void NewGameUI::RandomizeShopName() {
    shopNameInput->SetText(BrinLoca::CurrentLanguageInfo().shopNameGenerator.GetRandomShopName());
}

void NewGameUI::ValidateInputFields() {
    bool areLongEnough = true;
    for (const Handle<TextField>& input : {shopNameInput, playerNameInput}) {
        // Runs for both fields even when the first is too short, since only the test below
        // short-circuits. Writing back without notifying keeps this handler from triggering
        // itself.
        input->SetTextWithoutNotify(StripSizeTags(input->GetText()));
        // A name of blanks and invisible characters would show nothing where the shop's name belongs.
        areLongEnough =
            areLongEnough && Utf16Length(input->GetText()) >= minLength && Utf8::IsVisible(input->GetText());
    }
    NewGameButton->SetInteractable(areLongEnough);
}

void NewGameUI::StartGame() {
    AudioExtensions::PlayOnce(clickSfx);
    const std::shared_ptr<BrinSaveGame> save = BrinSaveGame::New(shopNameInput->GetText(), playerNameInput->GetText());
    // The cast turns a negative value into a huge index, so at() throws for it just as for one
    // past the end.
    save->metaData.pronouns = PronounChoices.at(static_cast<size_t>(pronounsDropdown->Value()));
    // The switch asks to skip while the save stores whether the tutorial runs, hence the negation.
    save->tutorial.tutorialActive = !tutorialToggle->IsOn();
    Game().LoadGame(save);
}

void NewGameUI::Back() {
    AudioManager::BackSound();
    Object().SetActive(false);
    MainMenuManager::Instance()->BackToMainMenu();
}

} // namespace gleanwick
