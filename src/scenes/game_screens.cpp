/*
 * Builds the user interface of the game scene under one "UI" object. The UIManager comes first and
 * is given references to the screens that others must reach, while the rest are added without
 * being stored here. The shop must already exist, because its name text is connected to the HUD.
 */
#include "scenes/game_screens.h"

#include "core/shop/shop_manager.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "ui/floor_screens.h"
#include "ui/hud/community_points_ui.h"
#include "ui/hud/full_game_screen_colorizer.h"
#include "ui/hud/ingame_ui.h"
#include "ui/hud/shop_framing.h"
#include "ui/item_screens.h"
#include "ui/screens/creator/character_creator_ui.h"
#include "ui/screens/dialogue/dialog_ui.h"
#include "ui/screens/fullscreen_fade.h"
#include "ui/screens/pause_ui.h"
#include "ui/screens/pinboard/pinboard.h"
#include "ui/screens/pinboard/pinboard_ui.h"
#include "ui/screens/sleep_ui.h"
#include "ui/touch_screens.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void AddGameScreens(SceneObject& root, ShopManager& shop) {
    SceneObject& screens = root.AddChild("UI");
    UIManager& ui = screens.Add<UIManager>();

    IngameUI& hud = screens.AddChild("HUD").Add<IngameUI>();
    ui.ingameUI = hud;
    // The clock and the shop name are parts of the HUD, so these references are valid only once
    // the HUD has been added.
    ui.timeUI = hud.timeUI;
    shop.shopNameText = hud.shopNameText;
    // Beside the HUD and not in it: hiding the HUD must not end a wait that still has points to pay.
    ui.communityPointsUI = screens.AddChild("ShopPoints").Add<CommunityPointsUI>();
    screens.AddChild("Colorizer").Add<FullGameScreenColorizer>();
    screens.AddChild("Framing").Add<ShopFraming>();

    AddItemScreens(ui);
    AddFloorScreens(ui);
    // The board on the wall belongs to the scene root; only its screen goes under "UI".
    root.AddChild("WallPinboard").Add<Pinboard>();
    ui.pinboardUI = screens.AddChild("PinboardUI").Add<PinboardUI>();
    AddTouchScreens(ui);

    ui.dialogUI = screens.AddChild("Dialogue").Add<DialogUI>();
    // Fills the component from the data file, so it has to exist first.
    AssetFiles::Read("data/scene/dialog_ui.json", *ui.dialogUI);
    screens.AddChild("CharacterCreator").Add<CharacterCreatorUI>();
    ui.sleepUI = screens.AddChild("EndOfDay").Add<SleepUI>();
    screens.AddChild("Fade").Add<FullscreenFade>();
    // A cut-scene keeps it active while it changes the scene behind.
    SceneObject& blackout = screens.AddChild("Blackout");
    // Switched off before the fade is added, so that the component joins an inactive object and
    // the game does not open with a blackout.
    blackout.SetActive(false);
    blackout.Add<ScreenFadeOnActive>().fadeDuration = 1;
    ui.blackout = blackout;
    ui.pause = screens.AddChild("Pause").Add<PauseUI>();
}

} // namespace gleanwick
