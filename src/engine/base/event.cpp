/*
 * Holds an event's listeners in the order they were added and calls them. Removing one takes it
 * off the list and also sets isRemoved, which a Dispatch still walking its own copy looks at. A
 * listener with a dead owner is merely skipped, until Insert finds the list full and sweeps it
 * out.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace gleanwick::detail {

void ListenerList::Insert(std::shared_ptr<Listener> listener, const Trackable* owner, const MethodKey& method) {
    // Sweeping only before the list would grow keeps adding cheap.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const auto& other) { return !other->IsLive(); });
    }
    listener->owner = owner;
    // A dead owner reads as empty, just like no owner, so this flag is what tells the two apart.
    listener->hasOwner = owner != nullptr;
    listener->method = method;
    listeners.push_back(std::move(listener));
}

void ListenerList::Remove(const Trackable* owner) {
    std::erase_if(listeners, [owner](const auto& listener) {
        // Without hasOwner, a null owner would also match the unowned listeners.
        listener->isRemoved = listener->hasOwner && listener->owner == owner;
        return listener->isRemoved;
    });
}

void ListenerList::RemoveLast(const Trackable* owner, const MethodKey& method) {
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (found == listeners.rend()) return;
    (*found)->isRemoved = true;
    // The base of a reverse iterator lies one past its element, hence the step with next.
    listeners.erase(std::next(found).base());
}

// The destructor calls this too, so a listener that destroys the event ends the raise for those
// after it.
void ListenerList::Clear() {
    for (const auto& listener : listeners) {
        listener->isRemoved = true;
    }
    listeners.clear();
}

std::size_t ListenerList::Count() const {
    return static_cast<std::size_t>(std::ranges::count_if(listeners, &Listener::IsLive));
}

void ListenerList::Dispatch(bool contained, void* context, void (*call)(void*, Listener&)) const {
    // A listener may change the list or destroy the event, so nothing of `this` is touched after the copy.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        // Tested right before each call, since an earlier listener may have removed this one or
        // destroyed its owner.
        if (!listener->IsLive()) continue;
        if (contained) {
            Contain([&] { call(context, *listener); });
        } else {
            call(context, *listener);
        }
    }
}

} // namespace gleanwick::detail
