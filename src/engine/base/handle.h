#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace gleanwick {

namespace detail {

/// Outlives its object for as long as a handle refers to it.
struct Lifeline {
    int references = 1;
    bool alive = true;
};

inline void Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->references == 0) delete lifeline;
}

[[noreturn]] void ThrowEmptyHandle(const char* typeName);

} // namespace detail

/// Base of everything that a Handle can refer to or that can own a listener. Main thread only.
class Trackable {
public:
    Trackable() = default;
    /// A copy is another object: handles keep referring to the original.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

protected:
    ~Trackable() {
        Expire();
        detail::Release(lifeline);
    }

    /// From now on every handle to this object reads as empty.
    void Expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Handle;

    detail::Lifeline* lifeline = new detail::Lifeline;
};

/// A checked weak reference. It reads as empty once its object is destroyed, and using an empty one throws.
/// T may be incomplete where the handle is only declared, and may be an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Trackable>
    Handle(U* target) : Handle(target, target ? static_cast<const Trackable*>(target)->lifeline : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Trackable>
    Handle(U& target) : Handle(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get(), other.lifeline) {}

    Handle(const Handle& other) : Handle(other.object, other.lifeline) {}
    Handle(Handle&& other) noexcept
        : object(std::exchange(other.object, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}
    ~Handle() { detail::Release(lifeline); }

    Handle& operator=(Handle other) noexcept {
        std::swap(object, other.object);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    /// The object, or null.
    T* Get() const { return lifeline && lifeline->alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(T*).name());
        return target;
    }

    /// The same object as a U; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()), lifeline);
    }

    /// All empty handles are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class>
    friend class Handle;

    Handle(T* target, detail::Lifeline* targetLifeline) : object(target), lifeline(targetLifeline) {
        if (lifeline) ++lifeline->references;
    }

    T* object = nullptr;
    detail::Lifeline* lifeline = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace gleanwick
