#pragma once

#include "engine/io/json_codec.h"

#include <string>

namespace gleanwick {

class CustomerStory;

enum class StoryRequirementType { None, WaitDays, Event, Story, Conversation, EventCounter, Room = 7 };

/// One thing that a conversation waits for.
struct StoryRequirement {
    bool IsMet(const CustomerStory& story) const;
    /// Whether `Value` is the number or the known name that the type needs.
    bool Resolves() const;

    StoryRequirementType Type = StoryRequirementType::None;
    std::string Value;
};

/// `{"WaitDays": 2}`, `{"Event": "TeaParty"}`.
template <>
struct JsonCodec<StoryRequirement> {
    static Json Write(const StoryRequirement& requirement);
    static void Read(const JsonInput& input, StoryRequirement& requirement);
};

} // namespace gleanwick
