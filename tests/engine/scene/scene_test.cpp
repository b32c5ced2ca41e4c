/*
 * Scene tests pin down when component hooks run and in what order, through destruction,
 * activation, reparenting, scene loading and simulated time. Probes append each hook to one shared
 * diary, which a test empties with Read before the part it cares about and then compares as a
 * whole, so an extra or missing call fails as surely as a misplaced one. A randomised test instead
 * predicts update counts from the state of the tree and checks them after a frame. Step is what
 * moves frames and clocks forward.
 */
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/devices/devices.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its hooks into a shared diary, and acts in the one that it is told to.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& sharedDiary) : diary(sharedDiary) {}

    std::map<std::string, std::function<void()>> actions;

    void WantsUpdates(bool wanted) { WantUpdates(wanted); }

    // The entry is written before the action runs, so an action that throws or destroys the object
    // still leaves its hook in the diary, ahead of whatever it sets off. The lookup with contains
    // keeps hooks without an action from adding an empty function to the map.
    void Note(const std::string& hook) {
        diary.push_back(Object().name + " " + hook);
        if (actions.contains(hook)) actions[hook]();
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::vector<std::string>& diary;
};

struct Diary {
    std::vector<std::string> diary;
};

// The diary comes first so that it outlives the engine's teardown.
class SceneTest : public Diary, public EngineTest {
protected:
    Probe& AddProbe(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Probe>(diary);
    }
    // Taking the entries also empties the diary, so each call returns just what happened since the
    // one before.
    std::vector<std::string> Read() { return std::exchange(diary, {}); }
};

TEST_F(SceneTest, DestroyingEmptiesHandlesAtOnceButKeepsTheMemoryForTheFrame) {
    Probe& parent = AddProbe(Root(), "parent");
    const Handle<Probe> child = AddProbe(parent.Object(), "child");
    const Handle<Component> asBase = child;
    Step();
    // The second Destroy must add nothing to the diary. Both objects run their disable and destroy
    // hooks inside the first call, children first, so the last note comes after them and relies on
    // the memory lasting until the frame is over.
    parent.actions["update"] = [&] {
        parent.Object().Destroy();
        parent.Object().Destroy();
        EXPECT_FALSE(child || asBase);
        EXPECT_THROW(child->IsEnabled(), std::logic_error);
        parent.Note("still there");
    };
    Read();
    Step(2);
    EXPECT_THAT(Read(), ElementsAre("parent update", "child disable", "parent disable", "child destroy",
                                    "parent destroy", "parent still there"));
    EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(SceneTest, AChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    Probe& parent = AddProbe(Root(), "parent");
    Probe& child = AddProbe(parent.Object(), "child");
    // This runs in the middle of the child's own destruction. The parent's destruction must then
    // skip the child, whose hooks appear just once in the diary.
    child.actions["destroy"] = [&] { parent.Object().Destroy(); };
    Read();
    child.Object().Destroy();
    Step();
    EXPECT_THAT(Read(), ElementsAre("child disable", "child destroy", "parent disable", "parent destroy"));
}

TEST_F(SceneTest, AThrowingHookEndsOnlyThatCall) {
    AddProbe(Root(), "a").actions["update"] = [] { throw std::runtime_error("broken hook"); };
    AddProbe(Root(), "b");
    ExpectLoggedError("broken hook");
    Step();
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("a update", "b update", "a late", "b late"));
}

TEST_F(SceneTest, ActivationIsInheritedAndWakingIsLazy) {
    SceneObject& parent = Root().AddChild("parent");
    parent.SetActive(false);
    AddProbe(parent, "child");
    Step();
    EXPECT_THAT(Read(), IsEmpty());

    parent.SetActive(true);
    // Waking happens inside SetActive, without a frame. Start is still pending, and since the next
    // deactivation comes before any step, it first shows up in the last Read, while awake is not
    // repeated.
    EXPECT_THAT(Read(), ElementsAre("child awake", "child enable"));
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Read(), ElementsAre("child disable", "child enable", "child start", "child update", "child late"));
}

TEST_F(SceneTest, AFrameRunsItsStepsInOneOrderAndEachInSceneOrder) {
    Probe& second = AddProbe(Root(), "second");
    Probe& first = AddProbe(Root(), "first");
    Step();
    // Creation order and the order in which the routines are started are both second before first.
    // Only the sibling order says otherwise, so the expected diary can't come out right by
    // accident.
    first.Object().SetSiblingIndex(0);
    const auto routine = [](Probe& probe) -> Routine {
        co_await NextFrame();
        probe.Note("routine");
    };
    second.StartRoutine(routine(second));
    first.StartRoutine(routine(first));
    Devices::Instance().onEvent.Add(&first, [&] { first.Note("device"); });
    // Posting only queues the event. The handler runs in the next step, ahead of the updates,
    // which is why Read can clear the diary in between.
    Devices::Instance().Post({Devices::MouseId, PointerMove{{5, 5}}});
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("first device", "first update", "second update", "first routine", "second routine",
                                    "first late", "second late"));
}

TEST_F(SceneTest, OnlyComponentsThatAskForTicksGetThemStillInSceneOrder) {
    Probe& first = AddProbe(Root(), "first");
    SceneObject& shelf = Root().AddChild("shelf");
    Probe& resting = AddProbe(shelf, "resting");
    Probe& last = AddProbe(Root(), "last");
    // The first step still updates this probe, which then opts out from within that update. Late
    // updates are unaffected by the request, so "resting late" stays in the diary.
    resting.actions["update"] = [&] { resting.WantsUpdates(false); };
    Step();
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("first update", "last update", "first late", "resting late", "last late"));

    resting.WantsUpdates(true);
    // Without this, the stored action would opt out again in the next update.
    resting.actions.clear();
    last.Object().SetParent(shelf);
    first.Object().Destroy();
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("resting update", "last update", "resting late", "last late"));
}

/// Fails while it is being added, and counts its updates.
class FailsToAttach : public Component {
public:
    int updates = 0;

private:
    void OnAttach() override { throw std::runtime_error("broken attach"); }
    void Update() override { ++updates; }
};

TEST_F(SceneTest, AComponentWhoseAttachingFailedIsTickedOnceItIsLive) {
    SceneObject& object = Root().AddChild("object");
    EXPECT_THROW(object.Add<FailsToAttach>(), std::runtime_error);
    // The exception leaves Add without a reference, yet the component stays on the object and has
    // to be looked up. Switching the object off and on then makes it live.
    auto* failed = object.Get<FailsToAttach>();
    ASSERT_NE(failed, nullptr);
    object.SetActive(false);
    object.SetActive(true);
    Step(2);
    EXPECT_EQ(failed->updates, 2);
}

/// Counts its updates, which it may stop and ask for again, and acts in them when it is told to.
class Ticking : public Component {
public:
    int updates = 0;
    bool isWanted = true;
    std::function<void()> inUpdate;

    void Want(bool wanted) {
        // The flag mirrors the request made to the engine, starting from true as a new component
        // gets updates unasked. The random test predicts from the flag, so changes must go through
        // here.
        isWanted = wanted;
        WantUpdates(wanted);
    }

private:
    void Update() override {
        ++updates;
        if (inUpdate) inUpdate();
    }
};

// Random changes to a tree, some of them made in updates: after those without, a frame updates exactly the live
// components that want it.
TEST_F(SceneTest, EveryLiveComponentThatWantsUpdatesGetsOneAfterAnyChangeOfTheTree) {
    // The fixed seed makes a failing round repeatable.
    RandomGenerator random(3);
    std::vector<Handle<SceneObject>> objects{Handle<SceneObject>(Root())};
    std::vector<Handle<Ticking>> ticking;
    // Handles emptied by destruction are dropped before drawing, so the result is null only if
    // nothing is left. That can't happen for objects, because the root is in the list and is never
    // destroyed, so those picks are dereferenced unchecked.
    const auto pick = [&](auto& all) {
        std::erase_if(all, [](const auto& handle) { return !handle; });
        return all.empty() ? nullptr : all[static_cast<std::size_t>(random.Range(0, std::ssize(all)))].Get();
    };
    const auto forever = []() -> Routine {
        for (;;)
            co_await NextFrame();
    };
    for (int round = 0; round < 1500; ++round) {
        bool actsInUpdates = false;
        for (int changes = random.Range(0, 4); changes > 0; --changes) {
            SceneObject& object = *pick(objects);
            SceneObject& other = *pick(objects);
            const bool isRoot = &object == &Root();
            Ticking* component = pick(ticking);
            switch (random.Range(0, 11)) {
            case 0: objects.emplace_back(object.AddChild("child")); break;
            case 1: ticking.emplace_back(object.Add<Ticking>()); break;
            case 2:
                objects.emplace_back(object.Instantiate("built", [&](SceneObject& built) {
                    ticking.emplace_back(built.Add<Ticking>());
                    ticking.emplace_back(built.AddChild("below").Add<Ticking>())->Want(false);
                }));
                break;
            case 3:
                if (!isRoot) object.SetActive(!object.IsActiveSelf());
                break;
            case 4:
                // Moving an object below its own descendant would make a cycle, which SetParent
                // answers with an exception.
                if (!isRoot && !other.IsInside(object)) object.SetParent(other);
                break;
            case 5: object.SetSiblingIndex(random.Range(0, 4)); break;
            case 6:
                if (!isRoot && random.Range(0, 3) == 0) object.Destroy();
                break;
            case 7:
                if (component) component->Want(!component->isWanted);
                break;
            case 8:
                if (component) component->SetEnabled(!component->IsEnabled());
                break;
            case 9:
                if (component && component->Object().IsActiveInHierarchy()) component->StartRoutine(forever());
                break;
            default:
                if (!component) break;
                actsInUpdates = true;
                // The raw pointer is the component being updated, whose memory lasts through the
                // frame even if the victim is its own object or an ancestor. The other two may be
                // gone by then, so they are held as handles and tested. Picking again can't give
                // null, as component came from the same list.
                component->inUpdate = [component, victim = Handle<SceneObject>(other),
                                       switched = Handle<Ticking>(*pick(ticking))] {
                    if (switched) switched->Want(!switched->isWanted);
                    if (victim && victim.Get() != &Root()) victim->Destroy();
                    component->Want(false);
                };
            }
        }
        // Dropping dead handles here keeps expected and ticking aligned by index through the
        // frame.
        std::erase_if(ticking, [](const auto& handle) { return !handle; });
        std::vector<int> expected;
        for (const auto& component : ticking) {
            // A component with 7 updates is expected to reach 8 if it is live and wants them, and
            // to stay at 7 otherwise.
            expected.push_back(component->updates + (component->IsActiveAndEnabled() && component->isWanted ? 1 : 0));
        }
        Step();
        // When updates change the tree, the counts depend on who ran first, so that round goes
        // unchecked. Its effects on the tree remain and are tested by later rounds.
        for (std::size_t i = 0; i < ticking.size() && !actsInUpdates; ++i) {
            ASSERT_EQ(ticking[i]->updates, expected[i]) << "round " << round;
        }
        for (const auto& component : ticking) {
            if (component) component->inUpdate = nullptr;
        }
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransformWithItsMirroring) {
    SceneObject& mirrored = Root().AddChild("mirrored");
    mirrored.SetLocalPosition({10, 2});
    mirrored.SetLocalScale({-2, 2});
    SceneObject& thing = mirrored.AddChild("thing");
    thing.SetLocalPosition({1, 1});

    thing.SetParent(Root());
    // The world position is 10 - 2 * 1 = 8 and 2 + 2 * 1 = 4, and the root adds nothing to it.
    // Going back divides the scale by (-2, 2), giving (1, 1) again.
    EXPECT_EQ(thing.LocalPosition(), (Vec2{8, 4}));
    EXPECT_EQ(thing.LocalScale(), (Vec2{-2, 2}));
    thing.SetParent(mirrored);
    EXPECT_EQ(thing.LocalScale(), (Vec2{1, 1}));
    mirrored.SetLocalPosition({});
    EXPECT_EQ(thing.Position(), (Vec2{-2, 2}));
    EXPECT_THROW(mirrored.SetParent(thing), std::logic_error);
}

TEST_F(SceneTest, AHeldLoadWaitsAndManagersOutliveScreensAtTeardown) {
    Handle<Probe> manager;
    Scenes::Register("Shop", [&](SceneObject& root) {
        manager = AddProbe(root, "manager");
        AddProbe(root, "screen").actions["destroy"] = [&] { manager->Note("was reached"); };
        // Hooks hold off until the whole scene is built, so no component wakes among half-made
        // siblings.
        EXPECT_THAT(diary, IsEmpty());
    });
    Scenes::Register("Empty", nullptr);
    Scenes::Load("Shop");
    Scenes::Load("Empty", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes::ActiveName(), "Shop");
    const Handle<SceneObject> survivor = Scenes::Persistent().AddChild("survivor");

    const auto load = Scenes::LoadAsync("Empty");
    load->allowSceneActivation = false;
    Step(5);
    // A held load stops at 0.9 however many frames pass, and the old scene stays until activation
    // is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Read();
    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && survivor && !Scenes::IsLoaded("Shop"));
    // Later siblings go first, so the screen's destroy hook can still reach the manager through
    // its handle, which would throw if it were empty.
    EXPECT_THAT(Read(), ElementsAre("screen disable", "manager disable", "screen destroy", "manager was reached",
                                    "manager destroy"));
}

TEST_F(SceneTest, SimulatedClocksMoveWithTheFramesOnly) {
    const Stopwatch stopwatch;
    const auto start = WallClock::Now();
    EXPECT_EQ(stopwatch.Seconds(), 0);
    Step(128);
    // 128 frames of 1/64 s make exactly 2 seconds. The fraction has an exact binary form, so
    // comparing for equality holds.
    EXPECT_EQ(stopwatch.Seconds(), 2);
    EXPECT_EQ(WallClock::Now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace gleanwick
