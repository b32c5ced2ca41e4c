#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/base/log.h"

#include <algorithm>
#include <concepts>
#include <vector>

namespace gleanwick {

/// A stack of nested states in which none occurs twice. Any of them can be removed, not only the top.
template <class T>
class StackedState {
public:
    explicit StackedState(T defaultValue) {
        // Screens nest only a few deep.
        stack.reserve(8);
        stack.push_back(defaultValue);
    }

    /// The enumeration's zero value when the stack is empty.
    T CurrentState() const { return stack.empty() ? T{} : stack.back(); }
    /// Bottom first.
    const std::vector<T>& States() const { return stack; }

    /// Whether any of these is anywhere in the stack.
    bool ContainsState(std::same_as<T> auto... states) const {
        return ((std::ranges::find(stack, states) != stack.end()) || ...);
    }

    void Reset(T state) {
        stack.assign(1, state);
        onStateChanged.Raise(*this);
    }

    /// An empty stack takes nothing until it is reset.
    void Push(T state) {
        if (stack.empty() || ContainsState(state)) return;
        stack.push_back(state);
        onStateChanged.Raise(*this);
        Log::Info("State changed to {}", EnumName(state));
    }

    void Remove(T state) {
        if (std::erase(stack, state) == 0) return;
        onStateChanged.Raise(*this);
        if (stack.empty()) {
            Log::Info("State {} removed. Stack empty.", EnumName(state));
        } else {
            Log::Info("State {} removed. Now {}", EnumName(state), EnumName(CurrentState()));
        }
    }

    Event<const StackedState&> onStateChanged;

private:
    std::vector<T> stack;
};

} // namespace gleanwick
