/*
 * Keeps the order of the open groups and moves the focus when the top one is popped. Entries hold
 * handles that go empty when a group is destroyed, so Validate clears those out before the next
 * group is looked up. The manager is called back to take the focus away and to enable the group
 * below.
 */
#include "input/navigation/navigation_stack.h"

#include "engine/scene/scene_object.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"

namespace gleanwick {

void NavigationStack::Push(NavigationGroup& group, std::function<void()> popCallback) {
    Validate();
    const std::vector<NavigationGroup*> groups = GetGroupsStack();
    if (group.HasOwnWindow()) {
        if (std::ranges::count(groups, &group) > 0) return;
    } else if (std::ranges::none_of(groups, &NavigationGroup::HasOwnWindow)) {
        // A window-less group replaces what is there: pushing B over a window-less A leaves B
        // alone on the stack, and A's callback is not run.
        stack.clear();
    } else {
        Log::Error(
            "Pushing bottom level group to stack but stack has higher level groups, group name: {}. Make sure to "
            "disable previously active group before enabling the new group.Check logs below for stack entries.",
            group.Object().name);
        for (const NavigationGroup* entry : groups) {
            Log::Info("Stack entry: {}", entry->Object().name);
        }
        if (std::ranges::count(groups, &group) > 0) return;
    }
    stack.push_back({group, std::move(popCallback)});
}

void NavigationStack::Pop() {
    if (stack.empty()) return;
    const NavigationStackEntry popped = std::move(stack.back());
    // The entry leaves the stack before its callback runs, so the callback sees the stack without
    // it.
    stack.pop_back();
    manager.DisableAllGroups();
    if (popped.popCallback) popped.popCallback();
    // Runs after the callback, which may have destroyed groups.
    Validate();
    if (NavigationGroup* below = PeekTopOfTheStack()) manager.EnableGroup(*below, false, true);
}

NavigationGroup* NavigationStack::PeekTopOfTheStack() const {
    return stack.empty() ? nullptr : stack.back().group.Get();
}

void NavigationStack::RemoveGroupSilently(const NavigationGroup& group) {
    std::erase_if(stack, [&group](const NavigationStackEntry& entry) { return entry.group == &group; });
}

void NavigationStack::Validate() {
    std::erase_if(stack, [](const NavigationStackEntry& entry) { return !entry.group; });
}

std::vector<NavigationGroup*> NavigationStack::GetGroupsStack() const {
    std::vector<NavigationGroup*> groups;
    for (const NavigationStackEntry& entry : stack) {
        if (entry.group) groups.push_back(entry.group.Get());
    }
    return groups;
}

} // namespace gleanwick
