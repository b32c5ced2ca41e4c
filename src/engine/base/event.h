#pragma once

#include "engine/base/handle.h"
#include "engine/base/log.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace gleanwick {

namespace detail {

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    /// A copy has no listeners: they subscribed to the original.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }
    ~ListenerList() { Clear(); }

    /// Removes every listener of this owner.
    void Remove(const Trackable* owner);
    void Clear();
    std::size_t Count() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Handle<const Trackable> owner;
        MethodKey method{};
        bool hasOwner = false;
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (!hasOwner || owner); }
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Insert(std::shared_ptr<Listener> listener, const Trackable* owner, const MethodKey& method);
    void RemoveLast(const Trackable* owner, const MethodKey& method);
    void Dispatch(bool contained, void* context, void (*call)(void* context, Listener&)) const;

private:
    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace detail

/// A list of listeners, called in the order in which they were added. A raise works on a snapshot, skips listeners
/// that were removed meanwhile and may be re-entered. A listener is dropped when its owner dies.
/// A listener may take all of the event's arguments or none.
template <class... Args>
class Event : public detail::ListenerList {
public:
    /// `callback` is a method of the owner or any callable.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Insert(Make(std::bind_front(callback, owner)), owner, KeyOf(callback));
        } else {
            Insert(Make(std::move(callback)), owner, {});
        }
    }

    /// Adds a listener that stays for as long as the event does.
    template <class Callback>
    void AddUnowned(Callback callback) {
        Insert(Make(std::move(callback)), nullptr, {});
    }

    /// Removes the latest subscription of this method, if there is one.
    template <class Method>
    void Remove(const Trackable* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }
    using ListenerList::Remove;

    /// An exception from a listener is logged, and the next listener is still called.
    void Raise(Args... args) const { Call(true, args...); }

    /// An exception from a listener skips the remaining ones and reaches the caller.
    void RaiseUnguarded(Args... args) const { Call(false, args...); }

private:
    struct TypedListener : Listener {
        std::function<void(Args...)> callback;
    };

    template <class Callback>
    static std::shared_ptr<Listener> Make(Callback callback) {
        auto listener = std::make_shared<TypedListener>();
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            listener->callback = std::move(callback);
        } else {
            listener->callback = [callback = std::move(callback)](Args...) mutable { callback(); };
        }
        return listener;
    }

    void Call(bool contained, Args&... args) const {
        auto call = [&](Listener& listener) { static_cast<TypedListener&>(listener).callback(args...); };
        Dispatch(contained, &call,
                 [](void* context, Listener& listener) { (*static_cast<decltype(call)*>(context))(listener); });
    }
};

} // namespace gleanwick
