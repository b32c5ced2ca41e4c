#pragma once

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "support/game_test.h"
#include "support/goods.h"

namespace gleanwick {

/// A shop in which only Hazel's story and the tea party's are told, and no ordinary customer comes.
class StoryTest : public GameTest {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }
    static StoryManager& Stories() { return *Game().storyManager; }
    static GameEventManager& Events() { return *Game().gameEventManager; }
    static CustomerManager& Customers() { return *Game().customerManager; }
    static GameState State() { return Game().stateManager->CurrentGameState(); }

    static StoryCharacter& Hazel() { return *StoryCharacter::Parse("Hazel"); }
    static CustomerStory& Story() { return *CustomerStory::Parse("HazelsTable"); }
    static StoryConversation& Talk(const std::string& id) { return *StoryConversation::Parse("HazelsTable_" + id); }
    static GameEvent& TeaParty() { return *GameEvent::Parse("TeaParty"); }

    void StartStoryShop() {
        StartShop();
        for (CustomerStory* story : Game().gameDataContainer->stories) {
            if (story != &Story() && story->gameEvent != &TeaParty()) story->state.step = StoryState::DoneStep;
        }
        KeepOthersAway();
    }

    void Reload() {
        SaveAndReload();
        KeepOthersAway();
    }

    /// What the player saved last, loaded anew.
    void LoadTheSave() {
        LoadTheLastSave();
        KeepOthersAway();
    }

    /// Counts everything before that conversation of Hazel's as done.
    static void SkipTo(const std::string& id) {
        while (Story().GetNext() != &Talk(id)) {
            Story().GetNext()->Ended();
        }
    }

    /// A table with these items on it.
    static void Display(const std::vector<std::string_view>& ids) {
        Furniture& table = Goods::Stand("WoodenTable", {13, 15});
        for (const std::string_view id : ids) {
            Goods::Put(id, table);
        }
    }

    /// The night, without its screen.
    static void PassDays(int days = 1) {
        for (int i = 0; i < days; ++i) {
            Shop().NextDay();
        }
    }

    /// Clicks through the open conversation, up to its end or its photo.
    void ReadDialogue(const std::string& option = "Option1") {
        player.WaitFor("Dialogue/Window");
        while (Player::Sees("Dialogue/Window") && !Player::Sees("Dialogue/Photo")) {
            player.Wait(0.4f).Click(Player::Sees("Dialogue/Next") ? "Dialogue/Next" : "Dialogue/" + option);
        }
    }

    static CustomerRenderer* FigureOf(const StoryCharacter& character) {
        return Customers().GetCustomerRenderer(*character.customer);
    }

    /// With the shop open: waits until Hazel is in that state.
    CustomerRenderer& WaitForHazel(CustomerState state) {
        if (FigureOf(Hazel())) Hazel().customer->scheduledSpawn = 0;
        player.WaitUntil([state] { return Hazel().customer->state == state; }, 120, "Hazel " + EnumName(state));
        player.Step();
        return *FigureOf(Hazel());
    }

private:
    static void KeepOthersAway() {
        Customers().settings.maxCustomersInShop = Customers().settings.maxCustomersMorePerRoomUnlocked = 0;
    }
};

} // namespace gleanwick
