/*
 * While the game runs, LateUpdate looks each frame for the first cue that applies. Show swaps the
 * text, the controls and the arrow's target only when that cue has changed, and PlaceNote then
 * fits the note to the current screen. Describe has to come first: it reads the cues and builds
 * the note, the arrow and a line for each set of controls. How much the note covers is published
 * statically, so other code needs no reference to the hint.
 */
#include "ui/tutorial/tutorial_hint.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/story_character.h"
#include "engine/canvas/canvas.h"
#include "engine/io/members.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/screens/dialogue/portraits.h"
#include "ui/tutorial/clear_of_tutorial_note.h"
#include "ui/tutorial/object_paths.h"
#include "ui/tutorial/tutorial_arrow.h"
#include "ui/tutorial/tutorial_gates.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr float NoteWidth = 900;
constexpr float NoteMargin = 12;
constexpr float PortraitSize = 104;
constexpr const char* NewStepSfx = "ui/success";

bool IsSoldOut() {
    // A shop without any furniture counts as sold out, too.
    return std::ranges::none_of(Game().furnitureManager->instancedFurniture,
                                [](const auto& piece) { return piece->HasAnyItem(); });
}

} // namespace

bool TutorialCue::Applies() const {
    // The object named by `when` must be active. A target with a cell is accepted without a
    // search, one without a cell must be found, and an empty one asks for nothing. An empty
    // `during` matches no state, so such a cue does not apply.
    return std::ranges::count(during, Game().stateManager->CurrentGameState()) > 0 && (!whileSoldOut || IsSoldOut()) &&
           (when.empty() || FindByPath(Scenes::ActiveRoot(), when, false)) &&
           (target.IsEmpty() || target.cell || target.FindObject());
}

void TutorialCue::Describe(Members& members) {
    members("text", text);
    members.Check(text.empty() || BrinLoca::HasKey(text), "text", "is no term");
    members("during", during);
    members("when", when);
    members("whileSoldOut", whileSoldOut);
    members("showsArrow", showsArrow);
    members("controls", controls);
    members("atBottom", atBottom);
    target.Describe(members);
}

void TutorialHint::Describe(Members& members) {
    members("cues", cues, Required);
    // The gate's steps are handed to the lines of controls below, so the gate must have been read
    // before the hint.
    const TutorialEnableSceneObject* gate = Object().Get<TutorialEnableSceneObject>();
    members.Check(gate != nullptr, "cues", "need an object with activeSteps");
    Build();
    for (const TutorialCue& cue : cues) {
        const TutorialControls* controls = controlSets->Find(cue.controls);
        members.Check(controls != nullptr, "cues", "there are no controls named " + cue.controls);
        // Cues that name the same controls share one line, which Show later finds by that name.
        if (controlLines->Find(cue.controls)) continue;
        Stack(controls->Line(gate->activeSteps)).Named(cue.controls).Build(*controlLines);
    }
    controlSets = nullptr;
}

void TutorialHint::Build() {
    Panel(Row(Portrait(*StoryCharacter::Parse(StoryCharacter::TutorialHostName), PortraitSize),
              Column(Paragraph().FontSize(26).HandheldFontSize(32).As(text), Stack().Named("Controls").As(controlLines))
                  .Gap(2)
                  .Grow()))
        .Named("Note")
        .Tint(Palette::Lighter(Palette::Gold, 0.72f))
        .Padding({14, 8, 22, 8})
        .Width(NoteWidth)
        .At(Anchors::Top)
        .IgnoresPointer()
        .Appears()
        .OnCanvas(CanvasOrder::Tutorial)
        .As(note)
        .Hidden()
        .Build(Object());
    // The arrow is a separate child and not part of the note, so hiding the note does not hide it.
    // Show gives it an empty target instead.
    arrow = Object().AddChild("Pointer").Add<TutorialArrow>();
}

void TutorialHint::OnDisable() {
    // LateUpdate does not run on a disabled hint, so the note, the arrow's target and the covered
    // heights are cleared here.
    Show(nullptr);
}

void TutorialHint::LateUpdate() {
    if (!GameManager::GameIsRunning) return;
    const auto cue = std::ranges::find_if(cues, &TutorialCue::Applies);
    // A cue without text still ends the search: the note hides, and later cues that would also
    // apply are not tried.
    Show(cue == cues.end() || cue->text.empty() ? nullptr : &*cue);
    if (shownCue) PlaceNote();
}

// At the top it lies over the shop's name, in the gap between the clock and the balances.
void TutorialHint::PlaceNote() {
    Element& element = Element::Of(*note);
    const float screenWidth = static_cast<float>(Screen::Width());
    float left = 0;
    float right = screenWidth;
    // For a note at the bottom, or while the clock is not shown, the full width of the screen is
    // used.
    if (const SceneObject* clock =
            shownCue->atBottom ? nullptr : FindByPath(Game().uiManager->Object(), "HUD/Clock", false)) {
        left = clock->Get<Element>()->ScreenRect().max.x;
        right = FindByPath(*clock->Parent(), "Money", true)->Get<Element>()->ScreenRect().min.x;
    }
    const float unitsPerPixel = 1 / note->GetInParents<Canvas>()->ScaleFactor();
    // Rectangles are in pixels, the layout in canvas units. With a scale factor of 2 and a gap
    // from 400 to 1600 on a screen 1920 wide, the width is 1200 / 2 - 24 = 576, and the note's
    // middle lies 20 units right of the screen's.
    const float width = std::min(NoteWidth, (right - left) * unitsPerPixel - 2 * NoteMargin);
    const Vec2 position{(left + right - screenWidth) / 2 * unitsPerPixel,
                        shownCue->atBottom ? NoteMargin : -NoteMargin};
    // The layout is edited only when something differs. Switching between top and bottom is caught
    // as well, because the sign of the vertical offset changes with the anchors.
    if (position != element.AnchoredPosition() || width != element.GetLayout().width) {
        Layout& layout = element.EditLayout();
        layout.anchorMin = layout.anchorMax = layout.pivot = shownCue->atBottom ? Anchors::Bottom : Anchors::Top;
        layout.anchoredPosition = position;
        layout.width = width;
    }
    // Screen y grows upwards. At the bottom the note's upper edge is the covered height; at the
    // top it is the screen's height less the lower edge, so 1080 - 980 gives 100.
    ClearOfTutorialNote::SetCovered(shownCue->atBottom ? element.ScreenRect().max.y : 0);
    *coveredFromTop = shownCue->atBottom ? 0 : static_cast<float>(Screen::Height()) - element.ScreenRect().min.y;
}

void TutorialHint::Show(const TutorialCue* cue) {
    // Cues are compared by address, which works because the list is not altered after reading. An
    // unchanged cue ends the call here, so this can run every frame.
    if (std::exchange(shownCue, cue) == cue) return;
    arrow->target = cue && cue->showsArrow ? cue->target : TutorialTarget{};
    note->SetActive(cue != nullptr);
    if (!cue) {
        *coveredFromTop = 0;
        return ClearOfTutorialNote::SetCovered(0);
    }
    text->SetTerm(cue->text);
    for (SceneObject* line : controlLines->Children()) {
        line->SetActive(line->name == cue->controls);
    }
    // The sound plays for the first cue shown in this hint's life, not for later ones or when the
    // note returns.
    if (!std::exchange(hasChimed, true)) AudioExtensions::PlayOnce(NewStepSfx);
}

} // namespace gleanwick
