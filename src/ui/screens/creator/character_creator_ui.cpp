/*
 * Builds the creator's dialog from a JSON design and keeps one look under edit, which the tabs
 * change through Look(). After a change CharacterHasChanged redraws the preview and raises
 * onDefinitionUpdated, to which the panels listen. Open and Close frame a session: they push and
 * remove the game state and switch the game's action map off and on. Until CloseAndSave stores it
 * in the save's header, a random look lives only here.
 */
#include "ui/screens/creator/character_creator_ui.h"

#include "core/collections/collection_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/store_person.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/base/random.h"
#include "engine/io/asset_files.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/widgets.h"
#include "ui/menus/dialogue_head_renderer.h"
#include "ui/screens/creator/character_creator_preview.h"
#include "ui/screens/creator/creator_body_panel.h"
#include "ui/screens/creator/creator_category.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr float SmallestControlOnHandheld = 80;

// Returns the header's pointer itself by reference, so that CloseAndSave can replace the look by
// assigning to it.
std::shared_ptr<NpcVisualDefinition>& HeaderLook() {
    return Game().saveManager->Savegame()->metaData.look;
}

// Fills a layer only if the look has nothing there, so clothes that were already chosen survive.
// The check for an empty layer also keeps the random pick from indexing into nothing.
void DressAtRandom(NpcVisualDefinition& look, NpcVisualLayer& layer) {
    if (look.TryGetLayer(layer) || layer.IsEmpty()) return;
    const auto index = static_cast<std::ptrdiff_t>(Random::Index(layer.entries.size()));
    const auto& [key, entry] = *std::next(layer.entries.begin(), index);
    look.SetLayer(layer, key, entry.GetRandomColor());
}

} // namespace

// The design has to be read first, because Wardrobe makes one tab for each of its categories.
void CharacterCreatorUI::OnAttach() {
    AssetFiles::Read("data/scene/character_creator.json", design);
    Dialog(
        "CharacterCreator",
        Column(
            Title("Game/CreatorTitle").MinHeight(Theme::ControlHeight),
            Row(Mirror(), Wardrobe()).Gap(28).AlignY(Align::Stretch),
            CloseButton().As(closeButton).OnClick(this, &CharacterCreatorUI::Close).At(Anchors::TopRight).MayOverlap())
            .Add<FingerSized>(SmallestControlOnHandheld))
        .As(navigationGroup)
        .OnBack(this, &CharacterCreatorUI::Back)
        .OnCanvas(CanvasOrder::Screens)
        .Hidden()
        .BuildInto(Object());
}

Widget CharacterCreatorUI::Mirror() {
    return Column(Widget("Preview").Add<CharacterCreatorPreview>().As(preview).Grow(),
                  Button("Random", Row(Icon("ui/dice"), Label("Game/CreatorRandom")))
                      .Shortcut("Interface/Randomize")
                      .OnClick(this, &CharacterCreatorUI::RandomizeLook),
                  Button("Done", Row(Icon("ui/tick"), Label("Game/CreatorDone")))
                      .Primary()
                      .OnClick(this, &CharacterCreatorUI::CloseAndSave))
        .Width(420);
}

Widget CharacterCreatorUI::Wardrobe() {
    std::vector<Widget> tabs;
    std::vector<Widget> panels;
    // The widgets point into this list, so it must not move.
    creatorCategories.reserve(design.categories.size() + 1);
    // The index is taken before the category is added, so it is the new category's own place. The
    // click handler captures it by value, since the local is gone by the time a tab is clicked.
    const auto add = [&](const std::string& name, std::string_view icon, std::string title, Widget panel) {
        const size_t index = creatorCategories.size();
        Category& category = creatorCategories.emplace_back(Category{std::move(title), {}, {}});
        tabs.push_back(Tab(name + "Tab", Icon(std::string(icon), 58))
                           .Padding({0, 10, 0, 8})
                           .Width(IsHandheld() ? 120 : 86)
                           .As(category.tab)
                           .Add<GamepadExecuteClickOnSelect>()
                           .OnClick(this, [this, index] { ShowCategory(index); }));
        panels.push_back(panel.Named(name).As(category.panel).Grow().Hidden());
    };

    // The body tab is added first and so has index 0, the one that Open shows. It is also the
    // extra place in the reserve above: five designed categories make six tabs.
    add("Body", "ui/creator/body", "Game/CreatorBody", Column().Add<CreatorBodyPanel>(this));
    for (const CreatorCategoryDesign& category : design.categories) {
        add(category.layer->name, category.icon.Name(), category.title, Column().Add<CreatorCategory>(this, &category));
    }
    tabs.front().SelectedFirst();

    return Column(
               Row(GamepadHint("Interface/PreviousTab"), tabs, GamepadHint("Interface/NextTab")).Gap(6).Centered(),
               Panel(Column(Heading().As(categoryTitle).Centered(), panels)).Size(WardrobeSize().x, WardrobeSize().y))
        .Gap(0);
}

void CharacterCreatorUI::BeforeGameStart(BrinSaveGame& save) {
    Game().uiManager->characterCreator = this;
    // Before the shopkeeper, who would otherwise pick any look at all.
    if (save.metaData.isNew && !save.metaData.look) save.metaData.look = RandomLook();
}

// In a new shop the creator opens by itself and can't be cancelled: the close button is hidden
// here and Back does nothing, which leaves Done as the player's way out.
void CharacterCreatorUI::AfterGameStart(BrinSaveGame& save) {
    firstTimeOpened = save.metaData.isNew;
    closeButton->SetActive(!firstTimeOpened);
    if (firstTimeOpened) Open();
}

void CharacterCreatorUI::Open() {
    Game().stateManager->gameState.Push(GameState::CharacterCreator);
    // A look from the header is shared, not copied, so edits reach the save's metadata at once.
    // Only a random look is a separate object that Close can drop.
    currenDefinition = HeaderLook() ? HeaderLook() : RandomLook();
    CompleteOutfit(*currenDefinition);
    Object().SetActive(true);
    preview->UpdatePreview(*currenDefinition);
    ShowCategory(0);
    BrinInput::DisableGameActionMap();
}

// The outfit is completed before the glasses layer is emptied. The empty key with colour -1 stands
// for nothing worn, as it does for the tile "None".
std::shared_ptr<NpcVisualDefinition> CharacterCreatorUI::RandomLook() const {
    auto look = std::make_shared<NpcVisualDefinition>(NpcVisualDefinition::Create());
    CompleteOutfit(*look);
    look->SetLayer(*design.brilleLayer, "", -1);
    return look;
}

/// Someone in a one-piece who is given a top must have something to go with it.
void CharacterCreatorUI::CompleteOutfit(NpcVisualDefinition& look) const {
    // Looks of another set type are left as they are. For a full-body look the top and bottom are
    // filled in underneath, ready for when PutOn changes the set type.
    if (look.setType != VisualSetType::FullBody) return;
    DressAtRandom(look, *design.topLayer);
    DressAtRandom(look, *design.bottomLayer);
}

// Points to a new object instead of changing the old one, so the header's look is untouched until
// CloseAndSave.
void CharacterCreatorUI::RandomizeLook() {
    currenDefinition = RandomLook();
    CharacterHasChanged();
}

void CharacterCreatorUI::CharacterHasChanged() {
    preview->UpdatePreview(*currenDefinition);
    onDefinitionUpdated.Raise();
}

// The header gets the look before the shopkeeper and the dialogue heads are told to update. For a
// look that came from the header the assignment changes nothing, but after RandomizeLook it is
// what keeps the new one.
void CharacterCreatorUI::CloseAndSave() {
    HeaderLook() = currenDefinition;
    Close();
    Game().shopManager->storePerson->LoadLooks();
    Game().dialogueHeadRenderer->UpdateCurrentSavegame();
}

void CharacterCreatorUI::Close() {
    BrinInput::EnableGameActionMap();
    // The exchange clears the flag as it is read, so the music, the first tutorial step and the
    // camera move happen once, and Back works from then on.
    if (std::exchange(firstTimeOpened, false)) {
        Game().audioManager->SetGameMusicToDefault();
        Game().tutorialManager->NextStep(Game().tutorialManager->startStep);
        Game().cameraMovement->Focus(Game().cameraMovement->startPosition, true);
    }
    Game().stateManager->gameState.Remove(GameState::CharacterCreator);
    Object().SetActive(false);
    // AfterGameStart hid the button for the first session; later ones may be closed without Done.
    closeButton->SetActive(true);
}

void CharacterCreatorUI::Back() {
    if (!firstTimeOpened) Close();
}

void CharacterCreatorUI::Update() {
    if (BrinInput::KeyDown("Interface/NextTab")) SelectNextCategory();
    if (BrinInput::KeyDown("Interface/PreviousTab")) SelectPreviousCategory();
    if (BrinInput::KeyDown("Interface/NextColor")) SelectNextColor();
    if (BrinInput::KeyDown("Interface/PreviousColor")) SelectPreviousColor();
}

// Also brings the opened panel up to date, because panels ignore changes of the look while they
// are hidden. The panel is therefore activated first and refreshed after, and the navigation comes
// last, when its buttons are final. The index must be valid, as it is not checked.
void CharacterCreatorUI::ShowCategory(size_t index) {
    currentCategory = index;
    for (size_t i = 0; i < creatorCategories.size(); ++i) {
        creatorCategories[i].tab->SetChosen(i == index);
        creatorCategories[i].panel->Object().SetActive(i == index);
    }
    categoryTitle->SetTerm(creatorCategories[index].title);
    creatorCategories[index].panel->Refresh();
    RefreshNavigation();
}

void CharacterCreatorUI::StepCategory(int step) {
    const int next =
        CollectionExtensions::GetNewIndexByStep(creatorCategories, static_cast<int>(currentCategory), step);
    // Clicking the tab takes the same path as a mouse click, so ShowCategory stays the one place
    // that switches panels.
    BrindlewoodButton& tab = *creatorCategories[static_cast<size_t>(next)].tab;
    navigationGroup->SelectElement(&tab);
    tab.Click();
}

void CharacterCreatorUI::SelectNextColor() {
    creatorCategories[currentCategory].panel->StepColor(1);
}

void CharacterCreatorUI::SelectPreviousColor() {
    creatorCategories[currentCategory].panel->StepColor(-1);
}

// Hands over the open panel alone, so currentCategory must be set before this is called.
void CharacterCreatorUI::RefreshNavigation() {
    navigationGroup->UpdateDynamicButtons(creatorCategories[currentCategory].panel->Object());
}

} // namespace gleanwick
