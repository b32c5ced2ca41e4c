/*
 * Decides whether one condition of a story holds, and turns such a condition into a JSON object
 * with a single member and back. The type says how the text in `Value` is read, as a number or as
 * a name, and it is parsed anew on each call. IsMet looks at the state of the game, while Resolves
 * only tells whether the text can be understood.
 */
#include "customers/stories/story_requirement.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "floor/rooms/room.h"

namespace gleanwick {

bool StoryRequirement::IsMet(const CustomerStory& story) const {
    // Parsed for all types at once; a name simply leaves it empty, and the cases that work with
    // names ignore it.
    const std::optional<int> number = Strings::ParseNumber<int>(Value);
    switch (Type) {
    case StoryRequirementType::WaitDays:
        // With the last progress on day 5 and a value of "2", this is met from day 7 on.
        if (number) return Game().shopManager->day >= SaturatingAdd(story.state.day, *number);
        Log::Error("Wait days is not a number. {}", Value);
        return false;
    case StoryRequirementType::Event:
        if (const GameEvent* event = GameEvent::Parse(Value)) return event->TimesHeld() > 0;
        Log::Error("Event name is not correct for requirement!! {}", Value);
        return false;
    case StoryRequirementType::Story: {
        const CustomerStory* other = CustomerStory::Parse(Value);
        return other && other->IsStoryDone();
    }
    case StoryRequirementType::Conversation:
        if (const StoryConversation* conversation = StoryConversation::Parse(Value)) return conversation->HasPlayed();
        Log::Error("[REQUIREMENT] Conversation with ID {} was not found.", Value);
        // An unknown conversation counts as met once it is logged, so it does not hold the story
        // up.
        return true;
    case StoryRequirementType::EventCounter:
        // The order matters: `gameEvent` is followed only after `isEventStory` was found true.
        return number && Game().gameEventManager->HasEventToday() && story.isEventStory &&
               story.gameEvent->TimesHeld() >= *number;
    case StoryRequirementType::Room:
        if (number) return Room::GetUnlockedRoomCount() >= *number;
        Log::Error("[REQUIREMENT] Room requirement, could not parse number! {}.", Value);
        return true;
    case StoryRequirementType::None: break;
    }
    return true;
}

bool StoryRequirement::Resolves() const {
    switch (Type) {
    case StoryRequirementType::None: return true;
    case StoryRequirementType::Event: return GameEvent::Parse(Value) != nullptr;
    case StoryRequirementType::Story: return CustomerStory::Parse(Value) != nullptr;
    case StoryRequirementType::Conversation: return StoryConversation::Parse(Value) != nullptr;
    // WaitDays, EventCounter and Room all need a number.
    default: return Strings::ParseNumber<int>(Value).has_value();
    }
}

Json JsonCodec<StoryRequirement>::Write(const StoryRequirement& requirement) {
    Json object;
    object.Add(EnumName(requirement.Type), requirement.Value);
    return object;
}

void JsonCodec<StoryRequirement>::Read(const JsonInput& input, StoryRequirement& requirement) {
    const Json::Object& entries = input.Value().AsObject();
    if (entries.size() != 1) input.Fail("expected one member, such as {\"WaitDays\": 2}");
    const auto& [typeName, value] = entries.front();
    const std::optional<StoryRequirementType> type = ParseEnum<StoryRequirementType>(typeName);
    if (!type) input.Fail("unknown requirement \"" + typeName + "\"");
    // The number 2 and the string "2" both end up as the text "2". Write puts out the string form,
    // which therefore reads back to the same requirement.
    requirement = {*type, value.IsString() ? value.AsString() : value.ToText()};
}

} // namespace gleanwick
