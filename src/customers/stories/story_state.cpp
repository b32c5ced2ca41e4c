/*
 * Describes a story's progress for saving and loading, and prints its step and day in short form.
 */
#include "customers/stories/story_state.h"

#include "customers/stories/story_conversation.h"
#include "engine/io/members.h"

#include <fmt/format.h>

namespace gleanwick {

std::string StoryState::ToString() const {
    return fmt::format("[Step:{};Day:{}]", step, day);
}

void StoryState::Describe(Members& members) {
    members("step", step);
    members("day", day);
    members("done", done);
    members("req", requirements);
    // This has to follow the pass over `done`, so that a null left by loading is gone before the
    // list is used.
    std::erase(done, nullptr);
}

} // namespace gleanwick
