#pragma once

#include "customers/events/event_decoration_definition.h"
#include "customers/stories/authored_text.h"
#include "engine/assets/sprite.h"
#include "engine/audio/sound_event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class CustomerStory;
class GameEventInstance;
class ItemTag;
class ProgressionData;
class StoryCharacter;

/// A themed day that the player can plan on the calendar. docs/stories.md describes its data file.
class GameEvent {
public:
    static const std::vector<GameEvent*>& All();
    static GameEvent* Parse(std::string_view id);
    static void ResetAll();
    static bool AnyIsNew();

    const std::string& AssetName() const { return name; }
    std::string LocaID() const { return "Events/" + name; }
    std::shared_ptr<GameEventInstance> CreateInstance();

    bool IsUnlocked() const;
    /// Unlocked, and never planned yet.
    bool IsNew() const;
    int TimesHeld() const;

    void Describe(Members& members);

    std::string name;
    AuthoredText displayName;
    std::vector<ItemTag*> itemTags;
    int hash = 0; ///< The version of `decoration`. Changing it discards the player's own arrangement.
    ProgressionData* unlockableFurniture = nullptr;
    std::vector<EventDecorationDefinition> decoration;
    Sprite icon;
    Sprite poster;
    bool tutorialEvent = false;
    std::vector<StoryCharacter*> heroesThatSpawn;
    Vec2i totalCharacterAmount{3, 5}; ///< Both ends included.
    std::vector<StoryCharacter*> sideCharacters;
    std::vector<Sprite> speechBubbles;
    SoundEvent music;

    GameEventInstance* instance = nullptr; ///< Set while a game runs.
    std::vector<CustomerStory*> stories;
};

} // namespace gleanwick
