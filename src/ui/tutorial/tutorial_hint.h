#pragma once

#include "core/state/game_state.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"
#include "ui/tutorial/tutorial_controls.h"
#include "ui/tutorial/tutorial_target.h"

namespace gleanwick {

class Locale;
class TutorialArrow;

/// One thing that the host may say during a step. It applies in its game states, while its target is there.
struct TutorialCue {
    bool Applies() const;
    void Describe(Members& members);

    /// Without one the note makes way for the target.
    std::string text;
    std::vector<GameState> during{GameState::Game};
    /// The path of another object that must be shown.
    std::string when;
    /// Only while no item stands in the shop.
    bool whileSoldOut = false;
    TutorialTarget target;
    bool showsArrow = true;
    std::string controls = "Click";
    /// For a screen that needs its top edge.
    bool atBottom = false;
};

/// The host's note at the top of the screen, with an arrow. It shows the first of its cues that applies, so it follows
/// the player through the screens, and it steps aside where none does.
class TutorialHint : public Component {
public:
    using ControlSets = OrderedMap<std::string, TutorialControls>;

    /// The sets are needed only until it has been read.
    explicit TutorialHint(const ControlSets& sets) : controlSets(&sets) {}

    /// Builds the note, too.
    void Describe(Members& members);
    /// Null while none applies.
    const TutorialCue* ShownCue() const { return shownCue; }
    /// How far down from the screen's top edge the note reaches, in pixels; 0 while it is at the bottom or hidden.
    static float CoveredFromTop() { return *coveredFromTop; }

private:
    void OnDisable() override;
    void LateUpdate() override;
    void Build();
    void PlaceNote();
    void Show(const TutorialCue* cue);

    static inline RunLocal<float> coveredFromTop;
    const ControlSets* controlSets;
    std::vector<TutorialCue> cues;
    const TutorialCue* shownCue = nullptr;
    bool hasChimed = false;
    Handle<SceneObject> note;
    Handle<Locale> text;
    /// A child for each set of controls that a cue uses.
    Handle<SceneObject> controlLines;
    Handle<TutorialArrow> arrow;
};

} // namespace gleanwick
