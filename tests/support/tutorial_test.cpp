/*
 * Plays the tutorial by reading the cue that is shown, turning its text into clicks, keys or
 * gestures for the hands in use, and watching the step name for a change. StartTutorial comes
 * first; PlayUntil then repeats PlayStep, which on each turn either obeys the cue or, when there
 * is none, clicks away one screen that stands in front. The cue and the step are read afresh from
 * the tutorial manager each turn, because an action can replace both.
 */
#include "support/tutorial_test.h"

#include "engine/render/screen.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/tutorial/tutorial_hint.h"

namespace gleanwick {

const TutorialCue* TutorialTest::Cue() {
    const TutorialHint* hint = Tutorial().Object().GetInChildren<TutorialHint>();
    return hint ? hint->ShownCue() : nullptr;
}

void TutorialTest::StartTutorial(Hands hands) {
    Launch().Use(hands).Click("MainMenu/NewGame").Click("NewGame/Start");
    WaitForShop().Click("CharacterCreator/Done");
}

void TutorialTest::PlayStep() {
    const std::string step = Step();
    // A turn waits at least 0.3 seconds, so a step that does not change fails after 300 seconds or
    // more of waiting, with the step and its cue in the message.
    for (int turns = 0; Step() == step; ++turns) {
        if (turns == 1000) throw std::runtime_error(fmt::format("Stuck on {} at {}", step, Cue() ? Cue()->text : "-"));
        if (const TutorialCue* cue = Cue()) {
            if (onCue) onCue(*cue);
            // A failed action is forgiven only if a dialogue is open by now; the next turn then
            // starts from whatever is shown.
            try {
                Obey(*cue);
            } catch (const std::runtime_error&) {
                // A regular may start to talk while the cursor is on its way.
                if (State() != GameState::Dialogue) throw;
            }
        } else {
            ClickThroughScreens();
        }
        player.Wait(0.3f);
    }
}

void TutorialTest::PlayUntil(std::string_view step) {
    // Returns at once if the step is already current. A name that never comes ends in PlayStep's
    // exception once the steps stop changing.
    while (Step() != step) {
        PlayStep();
    }
}

void TutorialTest::WaitForCue() {
    // Gives up after 100 turns without an error, so the caller has to check Cue() itself.
    for (int turns = 0; !Cue() && turns < 100; ++turns) {
        ClickThroughScreens();
        player.Wait(0.3f);
    }
}

void TutorialTest::ClickThroughScreens() {
    // The order is a priority: of several visible buttons the first in this list is clicked. One
    // click is made per call, since it may change which screens are open.
    for (const char* button : {"Dialogue/Keep", "Dialogue/Option1", "Dialogue/Next", "Unlocked/Close",
                               "RoomExpansion/Buy", "EndOfDay/Continue", "ShopPoints/Close"}) {
        if (!Player::Sees(button)) continue;
        // The cursor would take longer to get to the points than they stay: the back button leads into them instead.
        if (player.UsedHands() == Hands::Gamepad && std::string_view(button) == "ShopPoints/Close") {
            player.PressPad("buttonEast").PressPad("buttonSouth");
        } else {
            player.Click(button);
        }
        return;
    }
}

void TutorialTest::Obey(const TutorialCue& cue) {
    // Keeps what follows the first slash, so "A/ZoomIn" gives "ZoomIn". Without a slash, npos + 1
    // wraps to 0 and the whole text stays.
    const std::string said = cue.text.substr(cue.text.find('/') + 1);
    if (said == "MoveCamera") return MoveCamera();
    if (said == "ZoomIn" || said == "ZoomOut") return Zoom(said == "ZoomIn" ? 1 : -1);
    if (said == "PlanEvent") return PlanForTomorrow(*cue.target.FindObject());
    // An item in hand has to be put down before other targets can be clicked, so this stands ahead
    // of the cases below.
    if (State() == GameState::ItemPlacement && said != "StoreHanger") return PutItemOnATable();

    if (said == "TakeItem" && player.UsedHands() == Hands::Finger) {
        player.TapAt(Player::ToScreen(Floor().Cell2World({19, 12}))).Wait(0.3f).Click(*cue.target.FindObject());
    } else if (said == "LiftBox") {
        player.RightClick(*cue.target.FindObject());
    } else if (said.starts_with("Restock")) {
        // A request that has come in meanwhile opens the phone on the requests.
        player.Click(*cue.target.FindObject()).Wait(0.5f);
        if (!Player::Sees("Messages/Details/Buy")) player.Click("Messages/Phone/Boxes");
        player.Click("Messages/Details/Buy").Click("Messages/Phone/Close");
    } else if (said == "Unpack") {
        // These goods are drawn by chance and may fit nowhere.
        player.Click(*cue.target.FindObject());
        if (!Game().itemPlaceManager->TryPlaceAnywhere()) ItemRenderer::GetDraggedItem()->DestroyDraggedItem();
    } else if (cue.target.cell) {
        // The second table goes beside the first.
        const Vec2i cell{TruncToInt(cue.target.cell->x), TruncToInt(cue.target.cell->y)};
        // If the cue's cell is taken, the piece goes three cells further along x: {10, 6} becomes
        // {13, 6}.
        CarryTo(Cells().GetCell(cell).isBlocked ? cell + Vec2i{3, 0} : cell).Click();
    } else if (said == "CloseResearch") {
        // The stamp that has just been bought is still on its way.
        player.Wait(1);
        // The wait may have brought another cue. Comparing addresses makes sure that the one being
        // obeyed is still shown.
        if (Cue() == &cue) player.Click(*cue.target.FindObject());
    } else if (said == "FirstDay" || said == "WaitForEvent") {
        // A handheld has one button that leads from speed to speed.
        const int speed = ShopManager::GameSpeed();
        // Speed 4 needs no click. Without a button for it, the button named after the current
        // speed is clicked, such as HUD/Speed1 at speed 1, and later turns go on from there.
        if (speed != 4) player.Click(fmt::format("HUD/Speed{}", Player::Sees("HUD/Speed4") ? 4 : speed));
    } else {
        player.Click(*cue.target.FindObject());
    }
}

void TutorialTest::MoveCamera() {
    const Vec2 sky = Screen::Size().ToVec2() * Vec2{0.85f, 0.7f};
    switch (player.UsedHands()) {
    case Hands::Mouse: player.Hold("d").Wait(0.2f).Release("d"); break;
    case Hands::Gamepad: player.Tilt("rightStick", {1, 0}).Wait(0.2f).Tilt("rightStick", {}); break;
    case Hands::Finger: player.Drag(sky, sky - Vec2{120, 0}).Wait(1); break;
    }
}

void TutorialTest::Zoom(float direction) {
    const Vec2 centre = Screen::Size().ToVec2() / 2;
    if (player.UsedHands() == Hands::Mouse) {
        player.MoveTo(centre).Scroll(direction);
    } else if (player.UsedHands() == Hands::Gamepad) {
        const char* trigger = direction > 0 ? "rightTrigger" : "leftTrigger";
        player.SetPad(trigger, 1).Wait(0.1f).SetPad(trigger, 0);
    } else {
        Vec2 reach{200, 0};
        // The fingers start 400 apart. Eight frames move each by 8, so they end 528 apart when
        // zooming in and 272 apart when zooming out.
        player.FingerDown(0, centre - reach).FingerDown(1, centre + reach).Step();
        for (int frame = 0; frame < 8; ++frame) {
            reach.x += 8 * direction;
            player.FingerMove(0, centre - reach).FingerMove(1, centre + reach).Step();
        }
        player.FingerUp(0, centre - reach).FingerUp(1, centre + reach).Step();
    }
}

void TutorialTest::PutItemOnATable() {
    const Furniture& table = *PieceOf("WoodenTable");
    const int placed = static_cast<int>(table.grids.front()->itemRenderers.size());
    // Fills a three by three grid from its highest slot downwards: the first item goes to {2, 2},
    // the second to {1, 2}, the fourth to {2, 1} and the ninth to {0, 0}.
    player.ClickAtWorld(Goods::SlotOf(table, {2 - placed % 3, 2 - placed / 3}));
}

void TutorialTest::PlanForTomorrow(SceneObject& card) {
    player.Click(card).Click(fmt::format("EventView/Day{}", Game().shopManager->day + 1));
}

} // namespace gleanwick
