#include "engine/base/event.h"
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
    std::vector<std::string> Read() { return std::exchange(diary, {}); }
};

TEST_F(SceneTest, DestroyingEmptiesHandlesAtOnceButKeepsTheMemoryForTheFrame) {
    Probe& parent = AddProbe(Root(), "parent");
    const Handle<Probe> child = AddProbe(parent.Object(), "child");
    const Handle<Component> asBase = child;
    Step();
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
    first.Object().SetSiblingIndex(0);
    const auto routine = [](Probe& probe) -> Routine {
        co_await NextFrame();
        probe.Note("routine");
    };
    second.StartRoutine(routine(second));
    first.StartRoutine(routine(first));
    Devices::Instance().onEvent.Add(&first, [&] { first.Note("device"); });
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
    resting.actions["update"] = [&] { resting.WantsUpdates(false); };
    Step();
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("first update", "last update", "first late", "resting late", "last late"));

    resting.WantsUpdates(true);
    resting.actions.clear();
    last.Object().SetParent(shelf);
    first.Object().Destroy();
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("resting update", "last update", "resting late", "last late"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransformWithItsMirroring) {
    SceneObject& mirrored = Root().AddChild("mirrored");
    mirrored.SetLocalPosition({10, 2});
    mirrored.SetLocalScale({-2, 2});
    SceneObject& thing = mirrored.AddChild("thing");
    thing.SetLocalPosition({1, 1});

    thing.SetParent(Root());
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
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Read();
    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && survivor && !Scenes::IsLoaded("Shop"));
    EXPECT_THAT(Read(), ElementsAre("screen disable", "manager disable", "screen destroy", "manager was reached",
                                    "manager destroy"));
}

TEST_F(SceneTest, SimulatedClocksMoveWithTheFramesOnly) {
    const Stopwatch stopwatch;
    const auto start = WallClock::Now();
    EXPECT_EQ(stopwatch.Seconds(), 0);
    Step(128);
    EXPECT_EQ(stopwatch.Seconds(), 2);
    EXPECT_EQ(WallClock::Now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace gleanwick
