/*
 * Runs the inventory panel: two rows of tabs, the list of goods, the paint panel and the area that
 * takes back what is carried. A change of category ends in Open for a tab, which passes from a
 * group to its first sub-category, records currentCategory, marks the tabs, switches between list
 * and paint panel and refills the list. While a piece or a decoration is carried, OnStateChanged
 * lays the take-back area over the list. Hovering that area opens the category of what is carried
 * for the time being, and leaving it brings the former one back.
 */
#include "ui/screens/inventory/furniture_inventory_ui.h"

#include "core/collections/collection_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_manager.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_markers.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/screens/inventory/furniture_category_ui.h"
#include "ui/screens/inventory/furniture_inventory_list.h"
#include "ui/screens/inventory/house_decoration_inventory_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

GameState State() {
    return Game().stateManager->CurrentGameState();
}

Furniture* CarriedPiece() {
    // The state is asked first, so outside furniture placement there is no carried piece, whatever
    // draggedFurniture holds.
    return State() == GameState::FurniturePlacement ? Furniture::draggedFurniture->Get() : nullptr;
}

ItemRenderer* CarriedDecoration() {
    ItemRenderer* carried = State() == GameState::ItemPlacement ? ItemRenderer::GetDraggedItem() : nullptr;
    // Other items are also carried in ItemPlacement, but they have no place in this inventory and
    // count as nothing carried.
    return carried && carried->item->IsDecoration() ? carried : nullptr;
}

} // namespace

void FurnitureInventoryUI::OnAttach() {
    BuildPanel(Column(Row(Row().Named("Tabs").Gap(Theme::SmallGap).As(tabRow), Spacer(),
                          Row().Named("SubTabs").Gap(6).As(subTabRow)),
                      Stack(Widget("Stock").Add<FurnitureInventoryList>().As(list),
                            Widget("PaintPanel").Add<HouseDecorationInventoryUI>().As(houseDecorationInventoryUI),
                            FurnitureInventoryList::TakeBackArea("Game/TakeBackFurniture", "ui/stock")
                                .OnClick(this, &FurnitureInventoryUI::TakeBackFurniture)
                                .OnHover(this, &FurnitureInventoryUI::EnteredTakeBackFurniture,
                                         &FurnitureInventoryUI::LeftTakeBackFurniture)
                                .Add<FurnitureTakebackUIIdentifier>()
                                .As(takeBackButton)))
                   .Gap(12));

    // BuildPanel must have run by now, since it fills the tabRow and subTabRow that the tabs are
    // added to. The order of the groups matters too: OnOpened starts with the first top-level tab.
    AddGroup("Furnishings", {CategoryType::Furniture});
    AddGroup("Decor", {CategoryType::DecoFurniture, CategoryType::Deco});
    for (FurnitureCategory* category : FurnitureCategory::GetAll()) {
        if (category->categoryType != CategoryType::House) continue;
        // A paint tab gets no sub-categories of its own here. The paint panel puts its tabs into
        // the same row and looks after them itself, which is why Open and NextSubCategory treat
        // paint apart.
        houseDecorationInventoryUI->AddTabs(*subTabRow, AddTab(*tabRow, "Paint", *category, nullptr));
    }
}

FurnitureCategoryUI& FurnitureInventoryUI::AddTab(SceneObject& row, std::string name, FurnitureCategory& category,
                                                  FurnitureCategoryUI* parent) {
    auto& added = row.AddChild(std::move(name)).Add<FurnitureCategoryUI>(category, parent);
    added.onClicked.Add(this, [this](FurnitureCategoryUI& clicked) { Open(clicked); });
    // Only top-level tabs are kept here. Sub-categories are reached through the subCategories of
    // their parent, where they enter themselves.
    if (!parent) furnitureCategoryUis.emplace_back(added);
    return added;
}

// A top-level tab, with the picture of the first of its sub-categories.
void FurnitureInventoryUI::AddGroup(std::string name, std::initializer_list<CategoryType> types) {
    FurnitureCategoryUI* group = nullptr;
    for (FurnitureCategory* category : FurnitureCategory::GetAll()) {
        if (category->hidden || std::ranges::count(types, category->categoryType) == 0) continue;
        // Made at the first match, so a group without any visible category gets no tab, and a
        // group that exists has at least one sub-category. It shares the category of its first
        // one.
        if (!group) group = &AddTab(*tabRow, name, *category, nullptr);
        AddTab(*subTabRow, category->name, *category, group);
    }
}

void FurnitureInventoryUI::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().stateManager->gameState.onStateChanged.Add(this, &FurnitureInventoryUI::OnStateChanged);
    FurnitureManager& furniture = *Game().furnitureManager;
    // A refusal is undone in the same way as the cursor leaving the area.
    furniture.onTakeBackDeclined.Add(this, &FurnitureInventoryUI::TakeBackButtonDisable);
    // Here the former category is merely forgotten, so the panel stays on the tab it shows.
    furniture.onDragCancelled.Add(this, [this] { categoryBeforeTakeBackEntered = nullptr; });
}

void FurnitureInventoryUI::OnOpened() {
    // A later opening returns to the last category and refills it, while the first one behaves
    // like a click on the first tab.
    if (currentCategory) {
        Open(currentCategory);
    } else {
        furnitureCategoryUis.at(0)->Clicked();
    }
}

void FurnitureInventoryUI::Close() {
    houseDecorationInventoryUI->Close();
    InventoryPanel::Close();
}

void FurnitureInventoryUI::ShowFurnitureInventory(bool show) {
    if (!show) return Close();
    panel->SetActive(true);
    Select();
    OnOpened();
}

// Null, or a category without a tab, matches nothing and leaves the panel as it is;
// TakeBackButtonDisable relies on this. In a group with categories A and B, the group's own tab
// holds A: asking for A finds the group, which passes on to its first sub-category, again A, while
// asking for B finds the second sub-category directly.
void FurnitureInventoryUI::Open(const FurnitureCategory* category) {
    for (const auto& group : furnitureCategoryUis) {
        if (group->category == category) return Open(*group);
        for (const auto& sub : group->subCategories) {
            if (sub->category == category) return Open(*sub);
        }
    }
}

void FurnitureInventoryUI::Open(FurnitureCategoryUI& opened) {
    const bool isPaint = opened.category->categoryType == CategoryType::House;
    // A group is never open by itself. Sub-categories have none below them, so this passes on once
    // at most.
    if (!isPaint && !opened.subCategories.empty()) return Open(*opened.subCategories.front());

    // Set before the refreshes below, because Content, ShowsPaint and UpdateFurnitureInventory all
    // read it.
    currentCategory = opened.category;
    MarkTabs(opened);
    list->Object().SetActive(!isPaint);
    if (isPaint) {
        houseDecorationInventoryUI->Open();
    } else {
        houseDecorationInventoryUI->Close();
    }
    UpdateFurnitureInventory();
    UpdateNavigationGroup();
}

void FurnitureInventoryUI::MarkTabs(const FurnitureCategoryUI& opened) {
    for (int index = 0; const auto& group : furnitureCategoryUis) {
        // A group counts as open when one of its sub-categories is. Opening the second
        // sub-category of the group at index 1 selects both tabs, sets currentCategoryIndex to 1
        // and shows the sub-tabs of that group alone.
        const bool isOpen = group == &opened || group == opened.parentCategory;
        if (isOpen) currentCategoryIndex = index;
        ++index;
        isOpen ? group->Select() : group->Deselect();
        for (const auto& sub : group->subCategories) {
            sub->Object().SetActive(isOpen);
            sub == &opened ? sub->Select() : sub->Deselect();
        }
    }
}

bool FurnitureInventoryUI::ShowsPaint() const {
    return currentCategory && currentCategory->categoryType == CategoryType::House;
}

SceneObject& FurnitureInventoryUI::Content() const {
    return ShowsPaint() ? houseDecorationInventoryUI->Content() : list->Content();
}

void FurnitureInventoryUI::UpdateFurnitureInventory() {
    list->Show(currentCategory);
}

void FurnitureInventoryUI::UpdateNavigationGroup() {
    PointAtControlsOnTheirEdge();
    std::vector<Selectable*> controls;
    for (const SceneObject* part : {tabRow.Get(), subTabRow.Get(), &Content()}) {
        std::ranges::copy(part->GetAllInChildren<Selectable>(true), std::back_inserter(controls));
    }
    navigationGroup->UpdateDynamicButtons(controls);
    // The selection moves only in the plain Game state. Hovering the take-back area also opens a
    // category, and that must not pull the selection away while something is carried.
    if (IsNavigationEnabled() && State() == GameState::Game && !Content().Children().empty()) {
        navigationGroup->SelectFirstFrom(Content());
    }
}

void FurnitureInventoryUI::EnableNavigation() {
    Game().navigationGroupManager->EnableGroup(*navigationGroup, true, false);
    // An empty list has nothing to select, so the tabs take its place.
    navigationGroup->SelectFirstFrom(Content().Children().empty() ? *tabRow : Content());
}

void FurnitureInventoryUI::Update() {
    // Carrying something changes the state, so these keys do nothing until it has been put down.
    if (!IsShown() || !IsNavigationEnabled() || State() != GameState::Game) return;
    if (BrinInput::KeyDown("Interface/NextTab")) ShowNextCategory();
    if (BrinInput::KeyDown("Interface/PreviousTab")) ShowPreviousCategory();
    if (BrinInput::KeyDown("Game/Option")) NextSubCategory();
}

void FurnitureInventoryUI::ShowCategoryByStep(int step) {
    // Update has already asked for GameState::Game, so this stops callers that have not.
    if (State() == GameState::FurniturePlacement) return;
    Open(*furnitureCategoryUis.at(
        CollectionExtensions::GetNewIndexByStep(furnitureCategoryUis, currentCategoryIndex, step)));
}

void FurnitureInventoryUI::NextSubCategory() {
    if (ShowsPaint()) return houseDecorationInventoryUI->SelectNextCategory();
    const auto& subs = furnitureCategoryUis.at(currentCategoryIndex)->subCategories;
    // Found once a group has been opened, since Open makes one of its sub-categories current and
    // never the group alone.
    const auto current =
        std::ranges::find_if(subs, [this](const auto& sub) { return sub->category == currentCategory; });
    const int next = CollectionExtensions::GetNewIndexByStep(subs, static_cast<int>(current - subs.begin()), 1);
    // Goes through the click event, so a key press takes the same way into Open as a click on the
    // tab.
    subs.at(next)->Clicked();
    Log::Info("Index  is now {}, with {}", next, subs.at(next)->Object().name);
}

// Taking back

void FurnitureInventoryUI::OnStateChanged() {
    const Furniture* piece = CarriedPiece();
    // A piece of a hidden category has no tab to go back to, so the area is not offered for it.
    const bool canTakeBack = (piece && !piece->category->hidden) || CarriedDecoration();
    // Back in the Game state the hover is over, and a category remembered from it must not be
    // restored by a later one.
    if (State() == GameState::Game) categoryBeforeTakeBackEntered = nullptr;
    takeBackButton->Object().SetActive(canTakeBack);
    // Takes the same flag as the button, so the hint for an empty list hides exactly while the
    // area lies over it.
    list->SetCovered(canTakeBack);
    // What was carried may have been placed or given back, so the amounts are drawn again.
    if (State() == GameState::Game && IsShown()) Game().uiManager->UpdateFurnitureInventoryUI();
}

void FurnitureInventoryUI::EnteredTakeBackFurniture() {
    const Furniture* piece = CarriedPiece();
    const ItemRenderer* decoration = CarriedDecoration();
    if (!piece && !decoration) return;
    // Remembered before Open, which overwrites currentCategory. With chairs shown and a lamp
    // carried, chairs are kept here while the panel turns to lamps.
    categoryBeforeTakeBackEntered = currentCategory;
    Open(piece ? piece->category : decoration->item->FurnitureCategory);
    ShowTakeBackImage(true);
}

void FurnitureInventoryUI::LeftTakeBackFurniture() {
    // While the DeletePopup state lasts, leaving the area changes nothing. A refusal arrives
    // through onTakeBackDeclined, which calls TakeBackButtonDisable itself.
    if (State() != GameState::DeletePopup) TakeBackButtonDisable();
}

void FurnitureInventoryUI::ShowTakeBackImage(bool show) {
    const Furniture* piece = CarriedPiece();
    // Lit only for a piece with nothing on it. A carried decoration leaves piece null, so the
    // button stays unlit for it.
    takeBackButton->SetChosen(show && piece && !piece->HasAnyItem());
}

void FurnitureInventoryUI::TakeBackButtonDisable() {
    ShowTakeBackImage(false);
    // Takes the category and clears it in one step. A second call thus passes null, which Open
    // ignores, and does not jump back again.
    if (IsShown()) Open(std::exchange(categoryBeforeTakeBackEntered, nullptr));
}

void FurnitureInventoryUI::TakeBackFurniture() {
    // At most one of the two branches can apply, as a decoration and a piece are carried in
    // different game states.
    if (ItemRenderer* decoration = CarriedDecoration()) {
        Item& item = *decoration->item;
        // A count already at its limit stays there and does not wrap round.
        item.data.inventory = SaturatingAdd(item.data.inventory, 1);
        // The sound is placed at the decoration's object, so it has to start before that is
        // destroyed.
        AudioExtensions::PlayAt(item.OnDropSfx, decoration->Object(), Game().audioManager->itemDropDefault);
        decoration->DestroyDraggedItem();
        Game().selectionManager->SetSelectionMode(IDMode::Furniture);
        Game().uiManager->DeactivateBin();
    } else if (Furniture* piece = CarriedPiece(); piece && !piece->category->hidden) {
        piece->CancelPlacement(false, false, true);
    }
}

} // namespace gleanwick
