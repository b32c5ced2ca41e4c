/*
 * Builds a "Tutorial" object under the root and hangs components on it, and on other objects of
 * the scene, as two data lists ask. An entry first settles on its object, new or found by path,
 * and is then offered to one component type after another; a type is added when the entry has a
 * member of its name. Both lists go through the same steps, and the hints in them share one set of
 * controls, which is therefore read first.
 */
#include "ui/tutorial/tutorial_scene.h"

#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"
#include "ui/tutorial/object_paths.h"
#include "ui/tutorial/tutorial_arrow.h"
#include "ui/tutorial/tutorial_blocker.h"
#include "ui/tutorial/tutorial_disable_button.h"
#include "ui/tutorial/tutorial_gates.h"
#include "ui/tutorial/tutorial_hint.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_triggers.h"

namespace gleanwick {
namespace {

/// One entry of the data while it is read: it adds a component for each member that is named after one.
struct Entry {
    // Adds the component before reading it, so that the member's data is read straight into the
    // component on the object. An entry with "FocusHere" gets a `FocusHere`; one without it is
    // left as it was. `args` go to `Add`.
    template <class T, class... Args>
    void Offer(std::string_view name, const Args&... args) {
        if (members.Has(name)) members(name, object.Add<T>(args...));
    }

    // Both are borrowed, so the copies of the entry that AddGates and AddTriggers take still work
    // on the same reader and the same object.
    Members& members;
    SceneObject& object;
};

void AddGates(Entry entry) {
    // "activeSteps" lies in the entry itself and not in a member named after the component, so
    // this component is described from the entry's own members.
    if (entry.members.Has("activeSteps")) entry.object.Add<TutorialEnableSceneObject>().Describe(entry.members);
    entry.Offer<TutorialBlocker>("TutorialBlocker");
    entry.Offer<TutorialDisableButton>("TutorialDisableButton");
    entry.Offer<TutorialLockInventoryUntilHanger>("TutorialLockInventoryUntilHanger");
    entry.Offer<TutorialLockOrUnlockGameEventOnEnable>("TutorialLockOrUnlockGameEventOnEnable");
    entry.Offer<TutorialSpawnItemBoxOnEnable>("TutorialSpawnItemBoxOnEnable");
    entry.Offer<TutorialSpawnTrash>("TutorialSpawnTrash");
    entry.Offer<FocusHere>("FocusHere");
    entry.Offer<TutorialArrow>("TutorialArrow");
    entry.Offer<TutorialShowArrowWhenHanging>("TutorialShowArrowWhenHanging");
}

void AddTriggers(Entry entry) {
    entry.Offer<CheckZoomedIn>("CheckZoomedIn");
    entry.Offer<CheckZoomedOut>("CheckZoomedOut");
    entry.Offer<ConversationNextStepTrigger>("ConversationNextStepTrigger");
    entry.Offer<NextStepOnEnable>("NextStepOnEnable");
    entry.Offer<PlayDialogueOnEnable>("PlayDialogueOnEnable");
    entry.Offer<TutorialBoxWasEmptied>("TutorialBoxWasEmptied");
    entry.Offer<TutorialCheckBoxBought>("TutorialCheckBoxBought");
    entry.Offer<TutorialCheckBoxMoved>("TutorialCheckBoxMoved");
    entry.Offer<TutorialCheckBuyItems>("TutorialCheckBuyItems");
    entry.Offer<TutorialCheckFloorIsClean>("TutorialCheckFloorIsClean");
    entry.Offer<TutorialCheckMovement>("TutorialCheckMovement");
    entry.Offer<TutorialCheckSelectionMode>("TutorialCheckSelectionMode");
    entry.Offer<TutorialHasEventToday>("TutorialHasEventToday");
    entry.Offer<TutorialHasEventTomorrow>("TutorialHasEventTomorrow");
    entry.Offer<TutorialItemPlaced>("TutorialItemPlaced");
    entry.Offer<TutorialNextStepWhenOpened>("TutorialNextStepWhenOpened");
    entry.Offer<TutorialNextStepWhenShopOpened>("TutorialNextStepWhenShopOpened");
    entry.Offer<TutorialPlaceFurniture>("TutorialPlaceFurniture");
    entry.Offer<TutorialStepWaitUntilTomorrow>("TutorialStepWaitUntilTomorrow");
    entry.Offer<TutorialWaitForUnlockedRooms>("TutorialWaitForUnlockedRooms");
}

/// With a `name` the entry is a new object, hidden until its steps; without one it is the object that it is `on`.
SceneObject& ObjectOf(Members& members, SceneObject& tutorial) {
    std::string on;
    std::string name;
    Vec2 cell;
    members("on", on);
    members("name", name);
    members("cell", cell);
    // A path is looked up from the root of the scene, not from the tutorial, so an entry can hang
    // its components on an object elsewhere.
    SceneObject* parent = on.empty() ? &tutorial : FindByPath(SceneRootOf(tutorial), on, true);
    // Has to come before the parent is used, which happens with a name and without one.
    members.Check(parent != nullptr, "on", "names no object");
    if (name.empty()) return *parent;

    SceneObject& object = parent->AddChild(name);
    // Hidden before AddGates and AddTriggers run, so the components are added to an inactive
    // object.
    object.SetActive(false);
    // Without "cell" the object stays where AddChild put it, instead of moving to the default
    // cell.
    if (members.Has("cell")) object.SetPosition(GridSettings::Furniture().Cell2World(cell, {}));
    return object;
}

void AddEntries(std::string_view file, SceneObject& tutorial, const TutorialHint::ControlSets& controls) {
    AssetFiles::ReadWith(file, [&](const JsonInput& list) {
        for (std::size_t i = 0; i < list.Elements().size(); ++i) {
            const JsonInput input = list.Element(i);
            Members members(input);
            Entry entry{members, ObjectOf(members, tutorial)};
            AddGates(entry);
            AddTriggers(entry);
            // Offered here and not with the others because it is the one component that takes the
            // controls.
            entry.Offer<TutorialHint>("TutorialHint", controls);
            // Has to follow the offers: a component's name must have had its chance to be read
            // before what is left counts as unknown.
            members.RejectUnknown();
        }
    });
}

} // namespace

void AddTutorial(SceneObject& root) {
    SceneObject& tutorial = root.AddChild("Tutorial");
    AssetFiles::Read("data/scene/tutorial_manager.json", tutorial.Add<TutorialManager>());
    const auto controls = AssetFiles::Read<TutorialHint::ControlSets>("data/tutorial/controls.json");
    // Objects that gates.json creates exist by the time script.json looks up its paths, but not
    // the other way round.
    AddEntries("data/tutorial/gates.json", tutorial, controls);
    AddEntries("data/tutorial/script.json", tutorial, controls);
}

} // namespace gleanwick
