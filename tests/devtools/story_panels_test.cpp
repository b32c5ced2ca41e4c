/*
 * Drives the developer panels "Events" and "Stories" by clicking controls that are addressed by
 * path, then checks both the text shown and the game state behind it. A path starts with the event
 * or story, followed by a button, a label or one of its conversations. Stories and events are
 * looked up by name and changed in place, so the panel and the test see the same objects. Some
 * clicks leave the panel, which is why it is opened again before the next one.
 */
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "support/dev_tools_test.h"
#include "support/goods.h"

namespace gleanwick {
namespace {

class DevStories : public DevToolsTest {
protected:
    // The lookup result is dereferenced unchecked, so the story has to be among the loaded content
    // before this is called.
    static CustomerStory& Story() { return *CustomerStory::Parse("HazelsTable"); }
};

TEST_F(DevStories, EventsAreUnlockedAndPlanned) {
    StartShop();
    Game().shopManager->day = 10;
    const GameEvent* party = GameEvent::Parse("TeaParty");
    const GameEventManager& calendar = *Game().gameEventManager;
    Open("Events");
    EXPECT_THAT(TextOf("TeaParty/Demand"), testing::StartsWith("Appeared: 0 times\nIncreased Demand For:\n"));

    Click("TeaParty/Unlock");
    EXPECT_TRUE(party->instance->unlocked);
    EXPECT_FALSE(Shows("TeaParty/Unlock"));
    Click("TeaParty/PlanTomorrow");
    EXPECT_EQ(calendar.GetEventOn(11), party);
    EXPECT_FALSE(calendar.HasEventOn(12));
    // Two weeks counted from tomorrow: on day 10 that is days 11 to 24, including the day 11
    // planned above. The loop also looks at days 10 and 25, so one day too many at either end
    // would fail.
    Click("TeaParty/Plan2Weeks");
    for (int day = 10; day <= 25; ++day) {
        EXPECT_EQ(calendar.HasEventOn(day), day >= 11 && day <= 24) << day;
    }
}

TEST_F(DevStories, AStoryIsFixedFinishedAndReset) {
    StartShop();
    Open("Stories");
    EXPECT_EQ(TextOf("HazelsTable/HeaderTitle"), "Hazel - Story: HazelsTable");
    EXPECT_EQ(TextOf("HazelsTable/IsMet"), "❌");
    Click("HazelsTable/Fix");
    EXPECT_EQ(TextOf("HazelsTable/Requirement0/Text"), "WaitDays: 0 (Last Day: 1) => ");
    EXPECT_EQ(TextOf("HazelsTable/IsMet"), "✅");

    Click("HazelsTable/FinishStory");
    EXPECT_TRUE(std::ranges::all_of(Story().conversations, &StoryConversation::HasPlayed));
    EXPECT_EQ(TextOf("HazelsTable/Status"), "Story is finished.");
    EXPECT_EQ(TextOf("HazelsTable/HeaderNext"), "Reset");
    Click("HazelsTable/HeaderNext");
    EXPECT_EQ(TextOf("HazelsTable/Status"), "Next: HazelsTable_Hello (Dialogue)");

    // The panel lists the stories of the characters, and an event's own stories are none of them; one that a
    // character tells about an event can be fixed to be met on an event day.
    EXPECT_FALSE(Shows("TeaPartyTalk/HeaderTitle"));
    CustomerStory& talk = *CustomerStory::Parse("TeaPartyTalk");
    talk.mainCharacter = StoryCharacter::Parse("Otto");
    talk.mainCharacter->stories.push_back(&talk);
    // With its first conversation done, the story moves on to the next one, whose requirement is
    // not yet met.
    talk.ConversationIsDone(talk.conversations.front());
    // The panel is already open, so the added story appears with the passing frames, not through a
    // click.
    player.Step(2);
    EXPECT_EQ(TextOf("TeaPartyTalk/HeaderTitle"), "Otto - Story: TeaPartyTalk");
    EXPECT_EQ(TextOf("TeaPartyTalk/IsMet"), "❌");
    Click("TeaPartyTalk/Fix");
    EXPECT_EQ(TextOf("TeaPartyTalk/IsMet"), "✅");
}

TEST_F(DevStories, ConversationsActByTheirType) {
    StartShop();
    // Held by reference, so that back() is the newest box after each click.
    const auto& boxes = Game().boxManager->itemBoxes;
    Story().ConversationIsDone(Story().conversations.front());
    Open("Stories");
    EXPECT_EQ(TextOf("HazelsTable/Needs"), "Needs item group TeaTime");
    Click("HazelsTable/Spawn");
    EXPECT_TRUE(boxes.back()->wasBought);
    // at(0) throws if the box came empty, which fails the test as well.
    EXPECT_TRUE(Story().GetNext()->buyInfo.IsMetBy(*boxes.back()->items.at(0)));

    Click("HazelsTable/HeaderNext");
    EXPECT_FALSE(Shows("BtnQuit"));
    EXPECT_EQ(Game().storyManager->requests.size(), 1);
    Open("Stories");
    Click("HazelsTable/Attic/Play");
    EXPECT_EQ(boxes.back()->story, &Story());
    Open("Stories");
    Click("HazelsTable/Hello/Play");
    // With the shop not yet opened, the conversation starts at once; the next test shows that an
    // open shop brings the character in first.
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Dialogue);
}

TEST_F(DevStories, InAnOpenShopTheCharacterComesIn) {
    StartShop();
    Goods::Put("teapot", Goods::Stand("LongTable", {14, 14}));
    Game().shopManager->OpenShop();
    Open("Stories");
    Click("HazelsTable/Hello/Play");
    EXPECT_TRUE(Story().mainCharacter->IsSpawned());
    EXPECT_NE(Game().stateManager->CurrentGameState(), GameState::Dialogue);
}

} // namespace
} // namespace gleanwick
