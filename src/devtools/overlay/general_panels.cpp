/*
 * Draws the general page and the files page of the overlay. The general page has a pane of shop
 * cheats, which exists only while a game runs, and a pane for the application. Most buttons call
 * straight into the game's managers, and the small functions above the panes hold the actions that
 * take more than one step. Nothing is stored here: the values shown are read from the managers
 * whenever a page is drawn.
 */
#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "devtools/cheat_item_manager.h"
#include "devtools/cheat_manager.h"
#include "devtools/gui/gui.h"
#include "engine/io/system.h"
#include "engine/text/markup.h"
#include "items/boxes/box_manager.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

constexpr Vec2 PanelSize{600, 0};

// The cheat overlay is closed before the day ends, so it isn't left open over what follows.
void NextDay() {
    CheatManager::Instance->Close();
    Game().shopManager->EndDayFast();
}

// The two tags are drawn separately, and nothing here compares them.
void RandomBox() {
    ItemTag* first = ItemTag::GetRandom(true);
    ItemTag* second = ItemTag::GetRandom(true);
    CheatItemManager::Deliver(Game().boxManager->MakeCheatBox(first, second));
}

// Picks each active item up and cancels its placement at once, the last one first. lastPosition is
// set to None beforehand, so the cancelled placement has no earlier position on record.
void RemoveItems() {
    const auto& active = ItemRenderer::AllActiveRenderers();
    // Works on a copy of the list, so the loop stays valid even if picking up or cancelling
    // changes the active renderers. Handles rather than pointers, because an item may be gone by
    // the time its turn comes.
    const std::vector<Handle<ItemRenderer>> items(active.begin(), active.end());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!*item) continue;
        (*item)->lastPosition = ItemRenderer::LastPosition::None;
        (*item)->Pickup(Game().Object());
        (*item)->CancelPlacement();
    }
}

// The language stays the same, but raising its event tells the listeners that their texts have
// changed.
void SetXMode(bool on) {
    BrinLoca::SetXMode(on);
    BrinLoca::OnLanguageChanged().Raise();
}

// The button is disabled while a game runs. The check is repeated here so that the rule holds for
// the function itself, with a sound as the answer.
void ResetApplication() {
    if (GameManager::GameIsRunning) {
        AudioExtensions::PlayOnce(Game().audioManager->impossibleSfx);
    } else {
        Game().ResetAppAndReload();
    }
}

void ShowShopCheats() {
    ShopManager& shop = *Game().shopManager;
    Gui::Heading("Shop");
    // The callbacks capture the shop manager itself through the reference, not the local name, so
    // they don't depend on this function's frame.
    Gui::IntInput("Money", "Money", shop.Money(), [&shop](int value) { shop.CheatSetMoney(value); });
    Gui::IntInput("Community", "Community points", shop.CommunityPoints(),
                  [&shop](int value) { shop.CheatSetCommunityPoints(value); });
    Gui::Toggle("GodMode", "God mode", ShopManager::goddessMode, ShopManager::SetGodMode);
    Gui::WideButton("NextDay", "End the day", NextDay);

    Gui::Divider();
    Gui::Heading("Goods");
    Gui::WideButton("RandomBox", "Deliver a random box", RandomBox);
    Gui::WideButton("UnpackAll", "Unpack all boxes near the pointer", CheatItemManager::UnpackAllBoxes);
    Gui::WideButton("RemoveItems", "Remove all items", RemoveItems);

    Gui::Divider();
    Gui::Heading("A made-up viewer");
    Gui::WideButton("TwitchBox", "Orders a box", [] { Game().twitchManager->TestBoxCommand(); });
    Gui::WideButton("TwitchTrash", "Drops trash", [] { Game().twitchManager->TestTrashCommand(); });
    Gui::WideButton("TwitchCustomer", "Visits the shop", [] { Game().twitchManager->TestVisitCommand(); });
}

void ShowAppCheats() {
    Gui::Heading("Application");
    Gui::Toggle("XMode", "Show translated text as X", BrinLoca::XMode(), SetXMode);
    Gui::WideButton("ResetAchievements", "Reset achievements",
                    [] { PlatformIntegration::Instance().ResetStatsAndAchievements(); });
    Gui::WideButton("SaveFolder", "Open the save folder", [] { Game().saveManager->OpenFolder(); });
    // Button with options instead of WideButton, because it has to set isEnabled along with the
    // width.
    Gui::Button("ResetApplication", "Reload all data", ResetApplication,
                {.isWide = true, .isEnabled = !GameManager::GameIsRunning});
    Gui::Hint("Data can be reloaded in the main menu only.");

    Gui::Divider();
    Gui::Heading("Keys");
    Gui::Label("Keys", "F1  This overlay<br>F2  Item cheats<br>F3  Hide the screens<br>F4  Camera flight");
}

} // namespace

void ShowGeneralPanels() {
    // SameLine belongs inside the condition: without the shop's pane there is nothing to stand
    // beside, and the application's pane starts the line.
    if (GameManager::GameIsRunning) {
        Gui::Pane("GeneralCheats", PanelSize, ShowShopCheats);
        Gui::SameLine();
    }
    Gui::Pane("AppCheats", PanelSize, ShowAppCheats);
}

void ShowFilesPanel() {
    Gui::Pane("Files", {}, [] {
        Gui::Heading("Saves");
        // The folder is plain text from the system, so Literal keeps it apart from the label's own
        // markup.
        Gui::Label("DataFolder", "Saves, settings and logs are in " + Literal(System::DataFolder()));
        Gui::Button("TestGetSaveGames", "Write every save's header to the log", [] { Game().TestGetSaveGames(); });
        Gui::Divider();
        Gui::Heading("Pictures");
        Gui::Label("PicturesFolder", "Screenshots go into a folder in " + Literal(System::PicturesFolder()));
        Gui::Button("TakeScreenshot", "Take a screenshot at four times the size", [] { Game().TakeScreenshot(); });
    });
}

} // namespace gleanwick
