/*
 * Collects what customers are waiting for and lists it on the pinboard. When the object is enabled
 * in a running game, the entries are gathered afresh from the story manager and the rows rebuilt,
 * so nothing is carried over from the last refresh. A refresh leaves either the rows or the
 * empty-inbox picture visible.
 */
#include "ui/screens/pinboard/request_overview.h"

#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "customers/stories/story_request.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/widgets.h"
#include "ui/screens/dialogue/portraits.h"

namespace gleanwick {
namespace {

Widget PinboardRequest(const StoryCharacter& character, const std::string& wantedTerm) {
    const std::string line = BrinLoca::Translate(character.LocaID()) + "  -  " + BrinLoca::Translate(wantedTerm);
    return Row(Portrait(character, 72), Label().Showing(line).FontSize(26).MaxLines(2).Grow()).Named(character.name);
}

// Takes the first requirement of type Event in the story's next step and parses its value. Null
// when the step has no such requirement; AllEntries then leaves the story out.
GameEvent* AwaitedEvent(CustomerStory& story) {
    const std::vector<StoryRequirement>& requirements = story.GetNext()->requirements;
    const auto first = std::ranges::find(requirements, StoryRequirementType::Event, &StoryRequirement::Type);
    return first == requirements.end() ? nullptr : GameEvent::Parse(first->Value);
}

std::vector<Widget> AllEntries() {
    std::vector<Widget> all;
    for (CustomerStory* story : Game().storyManager->GetAllStoriesWaitingForEvent()) {
        const GameEvent* event = AwaitedEvent(*story);
        if (event && story->mainCharacter) all.push_back(PinboardRequest(*story->mainCharacter, event->LocaID()));
    }
    for (const StoryRequest* request : Game().storyManager->OpenRequests()) {
        if (const StoryCharacter* who = request->MainCharacter())
            all.push_back(PinboardRequest(*who, request->ItemLocaID()));
    }
    return all;
}

} // namespace

void RequestOverview::OnAttach() {
    Column(Heading("Game/PinboardRequests"),
           Column(Icon("ui/empty_inbox", 150).AlignSelf(Align::Center), Paragraph("Game/PinboardNoRequests").Centered())
               .Named("NoRequests")
               .AlignY(Align::Center)
               .Grow()
               .As(noRequests),
           Column().Named("Entries").Gap(12).As(entries))
        .BuildInto(Object());
}

void RequestOverview::OnEnable() {
    // `entries` is empty until OnAttach has built the layout.
    if (GameManager::GameIsRunning && entries) UpdateUI();
}

void RequestOverview::UpdateUI() {
    const std::vector<Widget> all = AllEntries();
    noRequests->SetActive(all.empty());
    entries->SetActive(!all.empty());
    // The "More" caption is a child of `entries` too, so it goes together with the old rows.
    entries->DestroyChildren();
    // Stories come first in `all` and so win the places: with a limit of 4, three stories and
    // three requests give three stories, one request and the caption. Exactly four entries fill
    // the list without it.
    for (std::size_t i = 0; i < std::min(all.size(), maxRequests); ++i) {
        all[i].Build(*entries);
    }
    if (all.size() > maxRequests) Caption("Game/PinboardMoreRequests").Named("More").Centered().Build(*entries);
}

} // namespace gleanwick
