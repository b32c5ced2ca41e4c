/*
 * Runs the shop screen from opening to closing. GameStart makes the tabs, and Open then works out
 * which of them are visible and hands one to ShowCategory, which clicks and the previous and next
 * shortcuts also lead to. ShowCategory rebuilds the list of offers from nothing, and LateUpdate
 * watches that list to clear the news of whatever has been in view. Close hides the screen at once
 * but gives the game state back after a delay, so Open first has to stop a closing that is still
 * under way.
 */
#include "ui/screens/furniture_shop/furniture_shop_ui.h"

#include "core/collections/collection_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/element.h"
#include "engine/canvas/scroll_view.h"
#include "floor/furniture/furniture_category.h"
#include "input/navigation/navigation_group.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/widgets.h"
#include "ui/hud/counters.h"
#include "ui/screens/furniture_goods.h"
#include "ui/screens/furniture_shop/furniture_shop_button.h"
#include "ui/screens/furniture_shop/furniture_shop_category.h"
#include "ui/screens/phone.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

// How long the FurnitureShop state outlasts the hidden screen.
constexpr float CloseSeconds = 0.25f;

} // namespace

void FurnitureShopUI::OnAttach() {
    Modal("FurnitureShop",
          Phone(Column(TopBar(), Row(Scroll(Column().Named("Categories").Gap(Theme::SmallGap).As(tabColumn))
                                         .Width(310)
                                         .Add<VerticalScrollToSelection>()
                                         .As(tabScroll),
                                     Scroll(Grid(4).Named("Offers").Gap(12).As(content)).Grow().As(contentScroll))
                                     .AlignY(Align::Stretch)
                                     .Grow())))
        .OnBack(this, &FurnitureShopUI::Close)
        .As(navigationGroup)
        .As(screen)
        .Hidden()
        .Build(Object());
}

Widget FurnitureShopUI::TopBar() {
    return Row(Icon("ui/stock", 56), Title("Game/FurnitureShopTitle"), Spacer(), Widget("Money").Add<MoneyInfo>(),
               IconButton("PreviousCategory", "ui/arrow_up")
                   .Shortcut("Interface/PreviousTab")
                   .OnClick(this, &FurnitureShopUI::ShowPreviousCategory),
               IconButton("NextCategory", "ui/arrow_down")
                   .Shortcut("Interface/NextTab")
                   .OnClick(this, &FurnitureShopUI::ShowNextCategory),
               CloseButton().OnClick(this, &FurnitureShopUI::Close))
        .Gap(12);
}

void FurnitureShopUI::GameStart(BrinSaveGame& /*save*/) {
    for (const FurnitureCategory* category : FurnitureCategory::GetAll()) {
        if (category->hidden) continue;
        auto& tab = tabColumn->AddChild(category->name).Add<FurnitureShopCategory>(*category);
        // The click handler keeps a reference to the tab, so a tab must not be destroyed while it
        // can still be clicked.
        tab.button->onClick.Add(&tab, [this, &tab] { ShowCategory(tab); });
        categories.emplace_back(tab);
    }
}

void FurnitureShopUI::Open(bool onNews) {
    // A routine still waiting out CloseSeconds would otherwise remove the state pushed below and
    // bring the ingame UI back over the open shop.
    closing.Stop();
    Game().stateManager->gameState.Push(GameState::FurnitureShop);
    screen->SetActive(true);
    FurnitureShopCategory* first = nullptr;
    for (const auto& tab : categories) {
        const bool isEnabled = tab->CheckIfEnabled();
        // Worked out afresh at each opening, since unlocks and tutorial steps may have moved on
        // since the last one.
        tab->Object().SetActive(isEnabled);
        if (isEnabled && !first) first = tab.Get();
    }
    // Looked for before any category is shown, as showing one clears its news.
    if (FurnitureShopCategory* news = onNews ? FirstCategoryWithNews() : nullptr) {
        ShowNewsIn(*news);
    } else {
        // With no tab enabled, the first one is shown regardless. The call to at throws if
        // GameStart has added no categories.
        ShowCategory(first ? *first : *categories.at(0));
    }
    AudioExtensions::PlayOnce(Game().audioManager->phoneOpenSfx);
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void FurnitureShopUI::ShowCategory(FurnitureShopCategory& tab) {
    for (const auto& other : categories) {
        other->button->SetChosen(other == &tab);
        // Refreshed for all tabs, because LateUpdate may have cleared news since the last change
        // of category.
        other->CheckNewFurnitureBobble();
    }
    content->DestroyChildren();
    for (const FurnitureGoods& goods : tab.Offers()) {
        content->AddChild(goods.Name()).Add<FurnitureShopButton>(goods);
    }
    // The position that ShowCategoryByStep counts from. It is set here so that clicks, shortcuts
    // and Open all keep it in step with the shown tab.
    currentCategoryIndex = static_cast<int>(std::ranges::find(categories, Handle(&tab)) - categories.begin());
    contentScroll->ScrollToTop();
    tabScroll->ScrollTo(&tab.Object());
    UpdateNavigationGroup();
}

// An offer's news is seen once the offer has been in view, as a category may open with news below the fold. The
// marks on the tabs and offers stay lit while they are shown.
void FurnitureShopUI::LateUpdate() {
    // The offers outlive the closing of the screen, and without this check they would count as
    // seen while it is hidden.
    if (!screen->IsActiveSelf()) return;
    const Rect shown = contentScroll->Viewport();
    Element& scroll = Element::Of(contentScroll->Object());
    for (SceneObject* offer : content->Children()) {
        const FurnitureShopButton* button = offer->Get<FurnitureShopButton>();
        // The centre decides: an offer cut off by the edge counts as seen once its middle lies
        // inside the viewport.
        if (button && shown.Contains(Element::Of(*offer).RectIn(scroll).Center())) button->Goods().ClearNewlyUnlocked();
    }
}

FurnitureShopCategory* FurnitureShopUI::FirstCategoryWithNews() const {
    const auto isNewFurniture = [](const FurnitureGoods& goods) {
        // Narrower than the marker on the tab, which lights for any new goods: new paint or a new
        // decoration item does not count here.
        return goods.furnitureID && goods.IsNewlyUnlocked();
    };
    for (const Handle<FurnitureShopCategory>& tab : categories) {
        // A tab that is not enabled is hidden by Open, so its news must not be chosen.
        if (std::ranges::any_of(tab->Offers(), isNewFurniture) && tab->CheckIfEnabled()) return tab.Get();
    }
    return nullptr;
}

bool FurnitureShopUI::HasNewFurniture() const {
    return FirstCategoryWithNews() != nullptr;
}

void FurnitureShopUI::ShowNewsIn(FurnitureShopCategory& tab) {
    // Has to come first: it creates the entries searched below, and its own scroll to the top
    // would undo the one made here. If no mark is lit, the list stays at the top.
    ShowCategory(tab);
    // The news may be far down a long category.
    for (SceneObject* offer : content->Children()) {
        const SceneObject* mark = offer->Find("New");
        if (mark && mark->IsActiveSelf()) return contentScroll->ScrollIntoView(Element::Of(*offer));
    }
}

void FurnitureShopUI::ShowCategoryByStep(int step) {
    FurnitureShopCategory& tab =
        *categories.at(CollectionExtensions::GetNewIndexByStep(categories, currentCategoryIndex, step));
    if (tab.Object().IsActiveSelf()) ShowCategory(tab);
}

void FurnitureShopUI::UpdateNavigationGroup() {
    // Gathered again after each rebuild, because the buttons of the former offers were destroyed
    // with them.
    std::vector<Selectable*> controls = content->GetAllInChildren<Selectable>();
    std::ranges::copy(tabColumn->GetAllInChildren<Selectable>(), std::back_inserter(controls));
    navigationGroup->UpdateDynamicButtons(controls);
    navigationGroup->SelectFirstFrom(*content);
}

void FurnitureShopUI::Close() {
    // The screen is hidden as soon as the routine runs, so closing twice does not start a second
    // routine.
    if (screen->IsActiveSelf()) closing = StartRoutine(CloseRoutine());
}

Routine FurnitureShopUI::CloseRoutine() {
    screen->SetActive(false);
    Game().uiManager->ShowDraggedObjectDuringUI(true);
    AudioExtensions::PlayOnce(Game().audioManager->phoneCloseSfx);
    // For this quarter of a second the screen is gone but the state is still FurnitureShop. The
    // ingame UI returns only after the state has been removed.
    co_await WaitForSeconds(CloseSeconds);
    Game().stateManager->gameState.Remove(GameState::FurnitureShop);
    Game().uiManager->ShowIngameUI(true);
}

} // namespace gleanwick
