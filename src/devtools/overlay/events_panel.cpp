/*
 * Lists every game event with its icon, the demand it raises and buttons to plan or unlock it.
 * ShowEventsPanel makes one group per event and spreads the three parts over columns. The buttons
 * act on the event manager or on the event's instance, and the page reads its values from there
 * again at the next drawing.
 */
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "devtools/gui/gui.h"
#include "devtools/overlay/panels.h"
#include "items/catalogue/item_tag.h"

namespace gleanwick {
namespace {

/// From tomorrow on.
void Plan(GameEvent& event, int days) {
    // Counting starts at 1, so today is left alone: on day 10, two weeks cover days 11 to 24. The
    // saturating sum keeps a very high day from overflowing.
    for (int ahead = 1; ahead <= days; ++ahead) {
        Game().gameEventManager->ScheduleEvent(SaturatingAdd(Game().shopManager->day, ahead), &event);
    }
}

void ShowHeader(const GameEvent& event) {
    Gui::Picture("EventIcon", event.icon, 72);
    Gui::SameLine();
    Gui::Label("EventName", event.AssetName());
}

void ShowDemand(const GameEvent& event) {
    std::string text = fmt::format("Appeared: {} times<br>Increased Demand For:", event.instance->counter);
    for (const ItemTag* tag : event.itemTags) {
        text += "<br>" + tag->AssetName();
    }
    Gui::Label("Demand", text);
}

void ShowActions(GameEvent& event) {
    Gui::Button("PlanTomorrow", "Plan for tomorrow", [&event] { Plan(event, 1); });
    Gui::SameLine();
    Gui::Button("Plan2Weeks", "For two weeks", [&event] { Plan(event, 14); });
    // An unlocked event needs no further button, so the row ends here.
    if (event.instance->unlocked) return;
    Gui::SameLine();
    Gui::Button("Unlock", "Unlock", [&event] { event.instance->Unlock(); }, {.tint = Theme::Primary});
}

} // namespace

void ShowEventsPanel() {
    Gui::Pane("EventsContainer", {}, [] {
        for (GameEvent* event : GameEvent::All()) {
            Gui::Group(event->AssetName(), [event] {
                // The columns copy the event pointer, so they don't refer to the loop variable.
                Gui::Columns({[=] { ShowHeader(*event); }, [=] { ShowDemand(*event); }, [=] { ShowActions(*event); }});
            });
            Gui::Divider();
        }
    });
}

} // namespace gleanwick
