/*
 * Lays out chat lines as rows of a portrait and a bubble, and runs the pair of answers the player
 * picks from. A clock started on attaching tells when the answers are in place; the update notes
 * the first such frame, and a click raises the event only if its press began after it. The story
 * lines are held by reference, so they must outlive the answers.
 */
#include "ui/screens/dialogue/text_box.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "customers/stories/story_character.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/selectable.h"
#include "engine/text/markup.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/locale.h"
#include "ui/audio/button_audio.h"
#include "ui/controls/widgets.h"
#include "ui/screens/dialogue/portraits.h"

namespace gleanwick {
namespace {

constexpr float PortraitSize = 104;
/// Keeps a bubble away from the other speaker's side.
constexpr float FarMargin = 56;
constexpr Color PlayerBubble = Palette::Lighter(Palette::Gold, 0.55f);

Widget LineText(const StoryLine& line) {
    const TextMotion motion = GameSettings::Instance().general.NoWavyText ? TextMotion::Still : TextMotion::Wavy;
    return Paragraph(line.LocaID())
        .Named("Line")
        .Edit<Locale>([&line](Locale& text) { text.SetTerm(line.LocaID(), line.Text); })
        .Edit<Text>([motion](Text& text) { text.SetMotion(motion); });
}

Widget NameOf(const StoryCharacter& speaker) {
    Widget name =
        speaker.IsPlayer() ? Caption().Showing(Literal(Game().shopManager->PlayerName)) : Caption(speaker.LocaID());
    return name.Named("Speaker").MaxLines(1);
}

Widget Bubble(const StoryLine& line, Color color) {
    Widget bubble = Column();
    if (line.Character) bubble.With(NameOf(*line.Character));
    return bubble.With(LineText(line)).Gap(2).Padding({22, 12, 22, 14}).OnPlate(color, {.radius = 24, .lip = 5});
}

Widget Face(const StoryLine& line) {
    // A line without a speaker still gets an empty square of the same size, so its bubble lines up
    // with the rest.
    return line.Character ? Portrait(*line.Character, PortraitSize) : Widget("NoPortrait").Size(PortraitSize);
}

} // namespace

Widget TextBox::Of(const StoryLine& line) {
    if (line.Character && line.Character->IsPlayer()) return AsPlayer(line);
    return Row(Face(line), Bubble(line, Theme::Field))
        .Named("Message")
        .Gap(12)
        .AlignY(Align::End)
        .Padding({0, 0, FarMargin, 0});
}

Widget TextBox::AsPlayer(const StoryLine& line) {
    return Row(Bubble(line, PlayerBubble), Face(line))
        .Named("Reply")
        .Gap(12)
        .AlignX(Align::End)
        .AlignY(Align::End)
        .Padding({FarMargin, 0, 0, 0});
}

void OptionTextBox::OnAttach() {
    shownAt = Time::SinceStart() + appearSeconds;
    // The left padding of 104 + 12 = 116 matches a portrait and its gap on the other side. Both
    // answers share one portrait, taken from the first.
    Row(Column(Option("Option1", line1).As(option1), Option("Option2", line2).As(option2)).Gap(14).Grow(), Face(line1))
        .Gap(14)
        .AlignY(Align::End)
        .Padding({PortraitSize + 12, 0, 0, 0})
        .BuildInto(Object());
    for (const Handle<Selectable>& option : {option1, option2}) {
        option->GetElement().Events().onDown.Add(this,
                                                 [this](PointerEvent&) { pointerDownInFrame = Time::FrameCount(); });
    }
}

// After the canvas has taken this frame's presses, so that a press in the frame that first shows the answers in
// place is still one that began before they were seen.
void OptionTextBox::Update() {
    // Set once and then kept, as later presses are measured against the first frame.
    if (!shownInFrame && IsShown()) shownInFrame = Time::FrameCount();
    // Once the click key is up the old press must be forgotten, or a later choice by key would be
    // dated by it.
    if (!BrinInput::KeyPressed("Interface/Click")) pointerDownInFrame.reset();
}

Widget OptionTextBox::Option(std::string name, const StoryLine& line) {
    return Button(std::move(name), LineText(line).Bold().Centered())
        .Primary()
        .Padding({22, 14})
        .Silent()
        .Edit<ButtonAudio>([](ButtonAudio& audio) { audio.hoverSelectSFX = "dialogue/hover"; })
        .OnClick(this, [this, &line] { Choose(line); });
}

bool OptionTextBox::IsShown() const {
    return Time::SinceStart() >= shownAt;
}

// With neither option selected the comparison fails and the first one is taken; from then on the
// two alternate.
void OptionTextBox::MoveSelection() {
    // The selection must show, or the next press would choose what the player cannot see.
    CanvasEvents::SelectByKey(CanvasEvents::Selected() == option1.Get() ? option2.Get() : option1.Get());
}

void OptionTextBox::DropUnseenSelection() {
    const Selectable* selected = CanvasEvents::Selected();
    // While the player navigates by key the selection still shows, so it stays.
    if (!selected || CanvasEvents::IsNavigating()) return;
    if (selected == option1.Get() || selected == option2.Get()) CanvasEvents::Select(nullptr);
}

void OptionTextBox::Choose(const StoryLine& line) {
    // A press that was meant for the line before must not answer for the player.
    const std::int64_t began = pointerDownInFrame.value_or(Time::FrameCount());
    // With the answers in place from frame 300, a pointer that went down in 298 or 300 and lifts
    // in 310 is ignored, while one that went down in 301 chooses. A key press has no pointer frame
    // and counts from the current one.
    if (shownInFrame && began > *shownInFrame) onOptionSelected.Raise(line);
}

} // namespace gleanwick
