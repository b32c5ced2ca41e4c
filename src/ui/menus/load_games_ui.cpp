/*
 * Builds the list screen and its delete popup once, and fills the list anew whenever the screen is
 * enabled. Each slot is handed this screen, and a slot that is to be deleted comes back through
 * OpenDeletePopup. It is remembered in saveSlotUI until the popup is answered. After a refill or a
 * deletion the navigation is brought up to date, as its targets may have gone.
 */
#include "ui/menus/load_games_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"
#include "engine/canvas/scroll_view.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/handheld_helpers.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/generic_popup.h"
#include "ui/controls/widgets.h"
#include "ui/menus/main_menu_manager.h"
#include "ui/menus/save_slot_ui.h"

namespace gleanwick {

void LoadGamesUI::OnAttach() {
    Dialog("LoadGames",
           Column(Title("Menu/LoadTitle"), Paragraph("Menu/NoSaves").Centered().MinHeight(140).As(emptyNotice),
                  Scroll(Column().Named("Slots").Gap(14).As(container)).MaxHeight(680).As(scrollView),
                  BackButton().AlignSelf(Align::Start).Silent().OnClick(this, &LoadGamesUI::Close))
               .Gap(20)
               .Width(920))
        .Add<ZoomOnHandheld>()
        .As(navigationGroup)
        .OnBack(this, &LoadGamesUI::Close)
        .Hidden()
        .BuildInto(Object());

    deleteSavePopup = Object()
                          .AddChild("DeletePopup")
                          .Add<GenericPopup>(GenericPopup::Question{.title = "Menu/DeleteTitle",
                                                                    .text = "Menu/DeleteText",
                                                                    .yes = "Menu/Delete",
                                                                    .no = "Menu/Keep",
                                                                    .isDestructive = true});
    // Any answer other than yes keeps the save and just closes the popup.
    deleteSavePopup->onClicked.Add(
        this, [this](PopupAnswer answer) { answer == PopupAnswer::Yes ? DeleteSaveSlot() : CloseDeletePopup(); });
}

void LoadGamesUI::Init() {
    std::vector<BrinSaveGameMetaData> saves = Game().saveManager->GetAllSaveGames();
    // Descending by the time last played, which puts the newest save at the top.
    std::ranges::sort(saves, std::greater(), &BrinSaveGameMetaData::lastPlayed);
    container->DestroyChildren();
    for (BrinSaveGameMetaData& save : saves) {
        // The slot takes over the meta data, so the local list is used up after this loop.
        SaveSlotUI::ListEntry().Build(*container).Get<SaveSlotUI>()->Init(std::move(save), *this);
    }
    scrollView->ScrollToTop();
    UpdateNavigationGroup();
}

void LoadGamesUI::UpdateNavigationGroup() {
    emptyNotice->SetActive(container->Children().empty());
    navigationGroup->defaultSelected = container->GetInChildren<Selectable>();
    // The cached selection may belong to a slot that has just been destroyed, so it is forgotten
    // and the first selectable thing in the list becomes the default.
    navigationGroup->CacheLastSelected(nullptr);
    navigationGroup->UpdateDynamicButtons(*container);
}

void LoadGamesUI::OpenDeletePopup(SaveSlotUI& slot) {
    // The slot is noted before the popup shows, since the answer acts on whatever is stored here.
    saveSlotUI = &slot;
    deleteSavePopup->SetSubject(slot.ShopName());
    deleteSavePopup->Show();
}

void LoadGamesUI::CloseDeletePopup() {
    saveSlotUI = nullptr;
    deleteSavePopup->Object().SetActive(false);
}

void LoadGamesUI::DeleteSaveSlot() {
    if (saveSlotUI) saveSlotUI->Delete();
    UpdateNavigationGroup();
    // Closing comes last because it clears saveSlotUI, which the deletion above still needs.
    CloseDeletePopup();
}

void LoadGamesUI::Close() {
    // The back button is built silent, as the sound is played here for the button and for the back
    // action alike.
    AudioManager::BackSound();
    Object().SetActive(false);
    MainMenuManager::Instance()->BackToMainMenu();
}

} // namespace gleanwick
