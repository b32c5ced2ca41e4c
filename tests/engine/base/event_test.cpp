/*
 * Covers what happens when listeners change an event while it is being raised, die before it, or
 * throw. Each test records the values heard, so that both the order and the skipped calls show.
 */
#include "engine/base/event.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {
namespace {

using testing::ElementsAre;

// Being Trackable lets an event drop the entries of a listener that has died.
struct Listener : Trackable {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(2 * value); }
};

TEST(Event, CallsASnapshotInOrderAndSkipsThoseRemovedMeanwhile) {
    Event<int> event;
    Listener listener;
    // Raise(3) skips Hear, removed before its turn, and leaves the new lambda for later, so only 6
    // is heard. Raise(4) gives 8 and then -1 from that lambda.
    event.AddUnowned([&] {
        event.Remove(&listener, &Listener::Hear);
        event.Add(&listener, [&] { listener.Hear(-1); });
    });
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::HearTwice);

    event.Raise(3);
    EXPECT_THAT(listener.heard, ElementsAre(6));
    event.Raise(4);
    EXPECT_THAT(listener.heard, ElementsAre(6, 8, -1));
}

TEST(Event, MayBeReenteredOrDestroyedByAListener) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    // The nested raise runs before Hear gets its turn, so the innermost value arrives first: 0, 1,
    // 2.
    event->AddUnowned([&](int depth) { depth > 0 ? event->Raise(depth - 1) : void(); });
    event->Add(&listener, &Listener::Hear);
    event->Raise(2);
    EXPECT_THAT(listener.heard, ElementsAre(0, 1, 2));

    event->Clear();
    event->AddUnowned([&] { event.reset(); });
    event->Add(&listener, &Listener::Hear);
    event->Raise(9);
    EXPECT_EQ(listener.heard.size(), 3U);
}

TEST(Event, DropsAListenerWhoseOwnerDied) {
    Event<> event;
    auto owner = std::make_unique<Listener>();
    event.Add(owner.get(), [] { FAIL(); });
    owner.reset();
    event.Raise();
    EXPECT_EQ(event.Count(), 0U);
}

TEST(Event, AThrowingListenerEndsOnlyItsOwnCallUnlessRaisedUnguarded) {
    Event<int> event;
    Listener listener;
    event.AddUnowned([] { throw std::runtime_error("broken listener"); });
    event.Add(&listener, &Listener::Hear);

    ExpectLoggedError("broken listener");
    event.Raise(1);
    // Unguarded, the first listener's exception leaves at once and Hear does not get the 2.
    EXPECT_THROW(event.RaiseUnguarded(2), std::runtime_error);
    EXPECT_THAT(listener.heard, ElementsAre(1));
}

} // namespace
} // namespace gleanwick
