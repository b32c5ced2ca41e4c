/*
 * Loads characters, events and stories, checks the rules that no single file can check alone, and
 * ties the loaded objects together. Loading ends with the checks, so broken data is reported as an
 * AssetError that names the file and the member. Linking is a separate step that fills the story
 * lists of characters and events and then gives the localisation their texts. It can be repeated
 * on the same data.
 */
#include "customers/stories/story_assets.h"

#include "core/lifecycle/game_data_container.h"
#include "customers/events/game_event.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "engine/io/asset_files.h"

#include <algorithm>
#include <fmt/format.h>

namespace gleanwick {
namespace {

constexpr std::string_view CharacterFolder = "data/characters";
constexpr std::string_view StoryFolder = "data/stories";
constexpr std::string_view EventFolder = "data/events";

// Builds the path from folder and asset: "data/events" and "fair" give "data/events/fair.json".
// The member name leads the message.
void Require(bool holds, std::string_view folder, std::string_view asset, std::string_view member,
             std::string_view problem) {
    if (!holds) throw AssetError(fmt::format("{}/{}.json", folder, asset), fmt::format("{}: {}", member, problem));
}

// A lookup by name gives one asset, so of two that share a name at least one gets the other back
// and fails the comparison of addresses.
template <class T>
void CheckNamesAreUnique(std::string_view folder, const AssetList<T>& list) {
    for (const T* asset : list) {
        Require(list.Find(asset->name) == asset, folder, asset->name, "name", "another file has the same name");
    }
}

void CheckConversations(const GameDataContainer& data, const CustomerStory& story) {
    for (std::size_t i = 0; i < story.conversations.size(); ++i) {
        const StoryConversation& conversation = story.conversations[i];
        // Puts the position in front of the member, so a fault in the third conversation's box is
        // reported as "conversations[2].box".
        const auto require = [&](bool holds, std::string_view member, std::string_view problem) {
            Require(holds, StoryFolder, story.name, fmt::format("conversations[{}].{}", i, member), problem);
        };
        // Conversations are looked up by name across all stories, so getting a different object
        // back means that the name is taken twice.
        require(data.ParseStoryConversation(conversation.name) == &conversation, "id",
                "another story has a conversation named " + conversation.name);
        for (const StoryRequirement& requirement : conversation.requirements) {
            require(requirement.Resolves(), "requirements", "cannot make sense of \"" + requirement.Value + "\"");
            require(requirement.Type != StoryRequirementType::EventCounter || story.isEventStory, "requirements",
                    "EventCounter is for the story of an event");
        }
        // StoryBox::SpawnBox takes the picture of a sent box from the sender's boxSprite, hence
        // the demand here.
        require(!conversation.box || story.mainCharacter->boxSprite, "box", "the main character has no boxSprite");
    }
}

// Only lines of spoken conversations count. One matching unlock among a line's entries is enough.
bool Unlocks(const CustomerStory& story, const GameEvent* event) {
    return std::ranges::any_of(story.conversations, [event](const StoryConversation& conversation) {
        return conversation.IsSpoken() && std::ranges::any_of(conversation.lines, [event](const StoryLine& line) {
                   return std::ranges::count(line.unlocks, event, &StoryLineUnlock::gameEvent) > 0;
               });
    });
}

void PublishTexts(const GameDataContainer& data) {
    for (const StoryCharacter* character : data.characters) {
        character->displayName.Publish(character->LocaID());
        character->description.Publish(character->DescriptionLocaID());
    }
    for (const GameEvent* event : data.gameEvents) {
        event->displayName.Publish(event->LocaID());
    }
    for (const CustomerStory* story : data.stories) {
        for (const StoryConversation& conversation : story->conversations) {
            for (const StoryLine& line : conversation.lines) {
                line.translations.Publish(line.LocaID());
            }
        }
    }
}

} // namespace

void LoadStoryAssets(GameDataContainer& data) {
    // Declaring comes before the stories are loaded, so that these can refer to characters and
    // events whose files have not been read yet. Their contents follow once the stories exist.
    AssetFiles::Declare(CharacterFolder, data.characters);
    AssetFiles::Declare(EventFolder, data.gameEvents);
    // Stories first, because the characters name their conversations.
    AssetFiles::Load(StoryFolder, data.stories);
    AssetFiles::ReadDeclared(CharacterFolder, data.characters);
    AssetFiles::ReadDeclared(EventFolder, data.gameEvents);
    // Stays last, since the checks look across all three kinds of asset.
    CheckStoryAssets(data);
}

void CheckStoryAssets(const GameDataContainer& data) {
    CheckNamesAreUnique(CharacterFolder, data.characters);
    CheckNamesAreUnique(StoryFolder, data.stories);
    CheckNamesAreUnique(EventFolder, data.gameEvents);
    for (const CustomerStory* story : data.stories) {
        CheckConversations(data, *story);
        if (const StoryCharacter* hero = story->mainCharacter) {
            // StoryCharacter::Describe sets the mainCharacter flag from whether visuals are given,
            // which is why a false flag is reported against "visuals".
            Require(hero->mainCharacter && hero->isRealPerson, CharacterFolder, hero->name, "visuals",
                    "is missing for the main character of " + story->name);
            // The description is optional when a character is read and becomes a duty only for one
            // that leads a story.
            Require(!hero->description.texts.empty(), CharacterFolder, hero->name, "description",
                    "is missing for the main character of " + story->name);
        }
    }
    for (const GameEvent* event : data.gameEvents) {
        // An unlock in the event's own story does not count; a line elsewhere has to open it.
        const auto unlocksIt = [event](const CustomerStory* story) {
            return story->gameEvent != event && Unlocks(*story, event);
        };
        // Tutorial events are exempt and need no line that unlocks them.
        Require(event->tutorialEvent || std::ranges::any_of(data.stories, unlocksIt), EventFolder, event->name, "name",
                "no line of another story unlocks the event");
    }
}

void LinkStoryAssets(GameDataContainer& data) {
    // Both kinds of list are emptied before any story is added, otherwise a second call would
    // enter each story twice.
    for (GameEvent* event : data.gameEvents) {
        event->stories.clear();
    }
    for (StoryCharacter* character : data.characters) {
        character->stories.clear();
    }
    for (CustomerStory* story : data.stories) {
        story->GameStart();
        // A story goes into one list at most. That of an event belongs to the event even if it has
        // a main character, and a regular story without one is listed nowhere.
        if (story->isEventStory) {
            story->gameEvent->stories.push_back(story);
        } else if (story->mainCharacter) {
            story->mainCharacter->stories.push_back(story);
        }
    }
    PublishTexts(data);
}

} // namespace gleanwick
