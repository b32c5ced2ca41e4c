#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace gleanwick {

namespace detail {
void ResetAtEndOfRun(void* object, void (*reset)(void*));
}

/// Destroys every RunLocal value, the last made first. The engine calls it when it shuts down.
void EndRun();

/// Static state that belongs to one run of the application: made at first use and gone when the run ends, so a
/// second run in the same process starts clean. Main thread only.
///
///     static inline RunLocal<bool> isLoading;       // isLoading = true; if (isLoading) ...
///     RunLocal<std::vector<Item*>> catalogue;       // catalogue->push_back(item); for (Item* item : *catalogue) ...
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() const { return value ? *value : Make(); }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    RunLocal& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

    bool IsMade() const { return value != nullptr; }

private:
    T& Make() const {
        value = new T();
        detail::ResetAtEndOfRun(static_cast<void*>(&value), [](void* slot) {
            // The value stays reachable while it is being destroyed: its members may still ask for it.
            delete *static_cast<T**>(slot);
            *static_cast<T**>(slot) = nullptr;
        });
        return *value;
    }

    mutable T* value = nullptr;
};

} // namespace gleanwick
