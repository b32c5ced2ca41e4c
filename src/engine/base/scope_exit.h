#pragma once

#include "engine/base/log.h"

#include <utility>

namespace gleanwick {

/// Runs an action however the scope is left. In a routine that includes being stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Contain(action); }

private:
    Action action;
};

} // namespace gleanwick
