#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <vector>

namespace gleanwick {

class NavigationGroup;
class NavigationGroupManager;

struct NavigationStackEntry {
    Handle<NavigationGroup> group;
    std::function<void()> popCallback;
};

/// The open windows, bottom first. The group on top is the one that may have the focus.
class NavigationStack {
public:
    explicit NavigationStack(NavigationGroupManager& owner) : manager(owner) {}

    void Push(NavigationGroup& group, std::function<void()> popCallback = {});
    /// Gives the focus to the group below.
    void Pop();
    NavigationGroup* PeekTopOfTheStack() const;
    void RemoveGroupSilently(const NavigationGroup& group);
    /// Drops the entries of destroyed groups.
    void Validate();

    int StackCount() const { return static_cast<int>(stack.size()); }
    std::vector<NavigationGroup*> GetGroupsStack() const;

private:
    NavigationGroupManager& manager;
    std::vector<NavigationStackEntry> stack;
};

} // namespace gleanwick
