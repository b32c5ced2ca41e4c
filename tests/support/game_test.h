#pragma once

#include "core/lifecycle/game_manager.h"
#include "engine/engine.h"
#include "localisation/terms/brin_language.h"
#include "support/log_watch.h"
#include "support/player.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace gleanwick {

/// The whole application in a data folder of its own, with a player at the controls. Nothing runs until Launch or
/// StartShop. A missing term fails the test, as a logged error does.
class GameTest : public testing::Test {
protected:
    // Set these before launching.
    std::uint64_t seed = 1;
    Vec2i windowSize{1920, 1080};
    std::vector<std::string> arguments;
    /// False for a real window and sound device, as the shipped program has; the player still steps frame by frame.
    bool headless = true;

    /// Before launching: a handheld in place of the PC.
    void UsePhone() { UseHandheld({2400, 1080}, 400); }
    void UseTablet() { UseHandheld({2048, 1536}, 264); }

    /// Starts the application, ending the one that runs, and waits for the main menu.
    Player& Launch();
    Player& Restart() { return Launch(); }
    /// Starts it and stops before its first frame.
    void Boot();
    void Shutdown();

    /// Launches, and starts a new shop without the menus, the character creator or the tutorial.
    Player& StartShop();
    /// Loads a save game without the menus, and waits until the shop can be played.
    Player& Play(std::shared_ptr<BrinSaveGame> save);
    Player& WaitForShop();
    /// Saves, restarts the application and loads that save, all without the menus.
    Player& SaveAndReload();
    /// Restarts the application and loads what was last saved, without saving first.
    Player& LoadTheLastSave();

    /// While something is carried, at the usual, the smallest and the largest zoom in turn: the recycle bin hides
    /// nothing on the floor (away from the usual zoom, no box), and `check` gets the bin and the HUD's buttons. The
    /// usual zoom is set again after.
    void AtEveryZoomTheBinHidesNothing(const std::function<void(const Rect& bin, const Rect& buttons)>& check);

    /// From now on the game speaks that language, as after a choice in the settings: what is shown follows it.
    static void SpeakIn(BrinLanguage language);

    /// Screenshots of what is shown now, in English and German at 1280x720 and 1920x1080.
    void ShootAll(const std::string& name);

    TemporaryDataFolder dataFolder;
    std::optional<Engine> engine;
    Player player;

private:
    void UseHandheld(Vec2i size, float density);

    std::optional<float> dpi;
    int runs = 0;
};

} // namespace gleanwick
