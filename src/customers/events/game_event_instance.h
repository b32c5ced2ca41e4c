#pragma once

#include "customers/events/event_decoration_definition.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <vector>

namespace gleanwick {

class GameEvent;
class StoryCharacter;
class StoryConversation;

/// The saved state of one event in one game, and the course of its day.
class GameEventInstance {
public:
    /// Forgets the running game's instances, when the game data are loaded again.
    static void ResetAll();

    /// Drops an arrangement that belongs to older decorations.
    void GameStart();
    void Unlock();

    /// Overnight: puts the decorations up, or remembers where they stand and takes them down.
    void StartEvent();
    void EndEvent();

    /// Fades to black, brings in the cast, then plays the event's conversation and gives the reward.
    void ShopOpened();
    void FadeReachedBlack();
    void FadeIsDone();
    void GiveReward() const;

    /// Who attends when `conversation`, which may be null, is going to be played.
    std::vector<StoryCharacter*> DrawCast(const StoryConversation* conversation) const;

    void Describe(Members& members);

    GameEvent* info = nullptr;
    bool unlocked = false;
    int counter = 0; ///< How often it has started.
    bool isNew = true;
    int hash = 0;
    std::vector<EventDecorationDefinition> serializedDeco;

private:
    StoryConversation* ConversationThatIsDue(bool log) const;
};

/// The events in a save.
struct SerializedEventContainer {
    void Describe(Members& members);

    OrderedMap<int, GameEvent*> calendar;
    std::vector<GameEventInstance> data; ///< The unlocked ones.
};

} // namespace gleanwick
