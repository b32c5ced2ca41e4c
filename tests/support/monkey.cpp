/*
 * Plays the game at random but with leanings. Move rolls for a habit, MoveTowardsExit and Work
 * name theirs, and all three run it through Make, which counts the move and catches a player that
 * gives up. The habits gather candidates from the live scene, choose with the seeded generator and
 * act through Player, while a few post device events directly and leave them held. Habits fall
 * back on simpler ones, down to a click on a random pixel. Object pointers are gathered anew for
 * each habit, because playing frames can destroy what they point to.
 */
#include "support/monkey.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/selectable.h"
#include "engine/devices/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/placement/item_renderer.h"
#include "support/goods.h"

namespace gleanwick {
namespace {

// Repeats raise the odds, as Any picks evenly by index: "escape" holds 3 of 30 places and so comes
// up once in ten presses.
constexpr std::array Keys{"escape", "escape", "escape", "enter",     "enter",      "space",     "tab",     "r",
                          "e",      "q",      "w",      "a",         "s",          "d",         "1",       "2",
                          "3",      "f1",     "f2",     "f3",        "f4",         "backspace", "upArrow", "home",
                          "delete", "end",    "v",      "leftArrow", "rightArrow", "downArrow"};
constexpr std::array PadButtons{"buttonSouth",    "buttonSouth",  "buttonSouth",   "buttonEast",     "buttonEast",
                                "buttonNorth",    "buttonWest",   "dpad/up",       "dpad/down",      "dpad/left",
                                "dpad/right",     "leftShoulder", "rightShoulder", "leftTrigger",    "rightTrigger",
                                "leftStickPress", "select",       "start",         "rightStickPress"};
constexpr std::array PadAxes{"leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y"};
constexpr std::array MouseButtons{"leftButton", "leftButton", "rightButton", "middleButton"};
// Awkward input on purpose: a number too large for 32 bits, markup, a format placeholder, parts of
// paths and characters of several bytes.
constexpr std::array Texts{"a",   "Nook", " ",         "7",     "-1", "99999999999", "<b>",
                           "{0}", "../",  "Game/Open", "Größe", "店", "🫖"};
const std::set<std::string_view> ExitNames{"Close",  "Back",     "Cancel", "No",   "Yes",  "Okay",    "Done",
                                           "Resume", "Continue", "Next",   "Skip", "Exit", "ItemBin", "DecorationBin"};
constexpr int Fingers = 3;

// Plays no frame, so several posts in a row reach the game together at the next step.
void Post(int device, auto change) {
    Devices::Instance().Post({device, std::move(change)});
}

std::vector<SceneObject*> Controls() {
    std::vector<SceneObject*> controls;
    for (const Selectable* control : Selectable::All()) {
        if (control->IsInteractable()) controls.push_back(&control->Object());
    }
    return controls;
}

/// The clickable things of the shop by their class, so that the few doors and customers get as much as the many items.
std::vector<std::vector<SceneObject*>> ThingsByKind() {
    // Grouped by the dynamic type. The views used as keys stay valid because type names live as
    // long as the program.
    std::map<std::string_view, std::vector<SceneObject*>> byClass;
    for (IClickable* thing : Scenes::ActiveRoot().GetAllInChildren<IClickable>()) {
        // A cross-cast, since IClickable gives no way to its object here. A clickable that is no
        // Component would throw std::bad_cast, which Make does not catch.
        byClass[typeid(*thing).name()].push_back(&dynamic_cast<Component&>(*thing).Object());
    }
    std::vector<std::vector<SceneObject*>> kinds;
    for (auto& [name, things] : byClass) {
        // No kind is ever empty, because a list comes into being only with its first thing.
        // ClickThing relies on that when it calls Any.
        kinds.push_back(std::move(things));
    }
    return kinds;
}

// Customers who are at the till and unpaid, or who wait to talk. Needs a running game, as it goes
// through Game().
std::vector<SceneObject*> WaitingCustomers() {
    std::vector<SceneObject*> waiting;
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        const bool wantsToPay = customer->state == CustomerState::Buying && !customer->wasPaid;
        const bool wantsToTalk =
            customer->state == CustomerState::HeroWaitToTalk || customer->state == CustomerState::TutorialConversation;
        if (wantsToPay || wantsToTalk) waiting.push_back(&figure->Object());
    }
    return waiting;
}

std::vector<SceneObject*> BoxesOnFloor() {
    std::vector<SceneObject*> boxes;
    for (const auto& box : Game().boxManager->itemBoxes) {
        // A box without a renderer has nothing on the floor to click.
        if (box->renderer) boxes.push_back(&box->renderer->Object());
    }
    return boxes;
}

/// Searching all over something that lies under a screen would take most of the monkey's time.
bool IsUncovered(SceneObject& object) {
    Element* element = object.Get<Element>();
    // Tests a single pixel, where the full search of Player tries up to 529. The price is that
    // something covered just at its middle is passed over.
    const Vec2 pixel = element ? element->VisibleScreenRect().Center() : Player::ToScreen(object.Position());
    const Element* hit = CanvasEvents::HitTest(pixel);
    // For an element the hit may be a part of it or something around it, such as the button behind
    // a label. A thing of the shop counts as uncovered only where no element is hit.
    return element ? hit && (hit->IsWithin(*element) || element->IsWithin(*hit)) : !hit;
}

// Takes null, so the result of TryFind can be handed on unchecked.
std::optional<Vec2> AimAt(SceneObject* object) {
    return object && IsUncovered(*object) ? Player::TryPixelOf(*object) : std::nullopt;
}

// Asks for the dragged item and furniture themselves, whereas the function of this name in
// player.cpp goes by the game state.
bool IsCarrying() {
    return ItemRenderer::GetDraggedItem() || *Furniture::draggedFurniture;
}

} // namespace

void Monkey::Move() {
    static constexpr std::pair<int, void (Monkey::*)()> Habits[]{{22, &Monkey::ClickControl},
                                                                 {13, &Monkey::ClickThing},
                                                                 {20, &Monkey::DoChore},
                                                                 {4, &Monkey::ClickAnywhere},
                                                                 {5, &Monkey::PutDown},
                                                                 {5, &Monkey::DragSomething},
                                                                 {7, &Monkey::PressKey},
                                                                 {8, &Monkey::PressPadButton},
                                                                 {1, &Monkey::ToggleKey},
                                                                 {2, &Monkey::TogglePadControl},
                                                                 {1, &Monkey::ToggleMouseButton},
                                                                 {3, &Monkey::MoveFinger},
                                                                 {2, &Monkey::TurnWheel},
                                                                 {1, &Monkey::TypeText},
                                                                 {2, &Monkey::ChangeHands},
                                                                 {2, &Monkey::Linger},
                                                                 {2, &Monkey::LetGo}};
    // Range leaves out its upper end, so the roll is 0 to 99, and the shares above add up to 100.
    // A roll of 36 becomes 14, then 1, then -19, which picks DoChore. With a smaller sum, high
    // rolls would make no move.
    int roll = whim.Range(0, 100);
    for (const auto& [percent, move] : Habits) {
        roll -= percent;
        if (roll < 0) return Make(move);
    }
}

void Monkey::MoveTowardsExit() {
    Make(&Monkey::TryExit);
}

void Monkey::Work() {
    Make(&Monkey::DoChore);
}

// Habits call one another directly and not through here, so a chore that ends in a click still
// counts as one move. Moves that fail count too.
void Monkey::Make(void (Monkey::*move)()) {
    ++moves;
    try {
        (this->*move)();
    } catch (const PlayerGaveUp& reason) {
        // Giving up is normal for a player without a plan. Other exceptions pass through and end
        // the run.
        Log::Info("[Monkey] {}", reason.what());
        // Lets time go on, or a move that fails at once could fail again in the very same state.
        player.Step();
    }
}

// Returns false without playing a frame when the object is null, covered or has no pixel to hit,
// so callers can try the next candidate with their pointers still good.
bool Monkey::TryClick(SceneObject* object) {
    const std::optional<Vec2> pixel = AimAt(object);
    if (!pixel) return false;
    const bool isRightClick = player.UsedHands() != Hands::Finger && Chance(0.08f);
    Log::Info("[Monkey] {} {}", isRightClick ? "Right-clicks" : "Clicks", object->Path());
    // The other fingers go through MoveTo and Click, which drag along whatever is being carried.
    if (player.UsedHands() == Hands::Finger && Chance(0.6f)) {
        player.TapAt(*pixel);
        return true;
    }
    // With a gamepad the object is handed over instead of the pixel, since PointAt may reach it by
    // moving the focus.
    player.UsedHands() == Hands::Gamepad ? player.PointAt(*object) : player.MoveTo(*pixel);
    isRightClick ? player.RightClick() : player.Click();
    return true;
}

// Takes the list by value because it strikes out what cannot be clicked. The limit of 40 keeps a
// crowded screen from costing too much time.
bool Monkey::TryClickOneOf(std::vector<SceneObject*> objects) {
    for (int tries = 0; tries < 40 && !objects.empty(); ++tries) {
        SceneObject* object = Any(objects);
        if (TryClick(object)) return true;
        // Removes all copies of the pointer, so duplicates in the list are not tried again.
        std::erase(objects, object);
    }
    return false;
}

bool Monkey::TryAttendTo(const std::vector<SceneObject*>& things) {
    if (things.empty()) return false;
    if (TryClickOneOf(things)) return true;
    // Still reports false, so the caller goes on to another chore. A later move can find the thing
    // in view.
    Game().cameraMovement->Focus(Any(things)->Position(), true);
    return false;
}

Vec2 Monkey::AnyPixel() {
    // Braces fix the order of the two draws, x before y, so a seed gives the same point whatever
    // the compiler. On a screen 1920 wide, a draw of 0.5 gives x = 959.5.
    return Vec2{whim.Value(), whim.Value()} * (Screen::Size() - Vec2i{1, 1}).ToVec2();
}

/// Somewhere that what is carried might go.
Vec2 Monkey::AnyDestination() {
    // GameIsRunning comes first, as the lines below need the game. Carried furniture gets any
    // pixel, since only items go into slots.
    if (!GameManager::GameIsRunning || !ItemRenderer::GetDraggedItem()) return AnyPixel();
    std::vector<Handle<Furniture>> displays = Game().furnitureManager->instancedFurniture;
    // Works on a copy of the list, so the shop keeps its furniture. Pieces without grids have no
    // slot to offer.
    std::erase_if(displays, [](const Handle<Furniture>& piece) { return piece->grids.empty(); });
    if (displays.empty()) return AnyPixel();
    const Furniture& piece = *Any(displays);
    const auto grid = static_cast<std::size_t>(whim.Range(0, static_cast<int>(piece.grids.size())));
    // Upper ends are left out: a grid 4 wide gives columns 0 to 3.
    const Vec2i slot{whim.Range(0, piece.grids[grid]->width), whim.Range(0, piece.grids[grid]->height)};
    const Vec2 pixel = Player::ToScreen(Goods::SlotOf(piece, slot, grid));
    // A slot outside the camera's view cannot be pointed at.
    return Rect{{}, Screen::Size().ToVec2()}.Contains(pixel) ? pixel : AnyPixel();
}

void Monkey::ClickControl() {
    std::vector<SceneObject*> controls = Controls();
    // Left alone, it would spend its life on the way out of the shop and back.
    if (Chance(0.9f)) std::erase_if(controls, [](const SceneObject* control) { return control->name == "Quit"; });
    if (!TryClickOneOf(controls)) ClickAnywhere();
}

// Picks the kind first and then up to three things of it, so one door is as likely a target as all
// items together.
void Monkey::ClickThing() {
    const auto kinds = ThingsByKind();
    if (kinds.empty()) return ClickControl();
    const std::vector<SceneObject*> kind = Any(kinds);
    if (!TryClickOneOf({Any(kind), Any(kind), Any(kind)})) ClickControl();
}

void Monkey::ClickAnywhere() {
    const Vec2 pixel = AnyPixel();
    Log::Info("[Monkey] Clicks at {}, {}", pixel.x, pixel.y);
    player.ClickAt(pixel);
}

// Also runs with empty hands, where it is just a click or a stroke at random.
void Monkey::PutDown() {
    const Vec2 pixel = AnyDestination();
    Log::Info("[Monkey] Puts down at {}, {}", pixel.x, pixel.y);
    player.UsedHands() == Hands::Finger ? player.Drag(AnyPixel(), pixel, 3) : player.ClickAt(pixel);
}

void Monkey::DragSomething() {
    std::vector<std::vector<SceneObject*>> kinds = ThingsByKind();
    // Controls join as one more kind. This one may be empty, hence the check before Any below.
    kinds.push_back(Controls());
    const std::vector<SceneObject*> kind = Any(kinds);
    // The fallback pixel is drawn even when it is not used, so the sequence of random numbers
    // moves on by the same amount here.
    const Vec2 from = (kind.empty() ? std::nullopt : AimAt(Any(kind))).value_or(AnyPixel());
    Log::Info("[Monkey] Drags from {}, {}", from.x, from.y);
    // Half of the drags rest for 0.6 s before they move. A wait of 0 plays no frame.
    player.MoveTo(from).PointerDown().Wait(Chance(0.5f) ? 0.6f : 0).MoveTo(from + Vec2{40, 40});

    // Gathered again, as the frames since the first list may have removed controls.
    const std::vector<SceneObject*> controls = Controls();
    const auto onControl = controls.empty() || Chance(0.7f) ? std::nullopt : AimAt(Any(controls));
    // AnyDestination is asked only now because it depends on whether the drag has picked an item
    // up.
    player.MoveTo(onControl.value_or(AnyDestination())).Step().PointerUp();
}

void Monkey::PressKey() {
    const char* key = Any(Keys);
    Log::Info("[Monkey] Presses {}", key);
    Chance(0.05f) ? player.PressWithControl(key) : player.Press(key);
}

void Monkey::PressPadButton() {
    const char* button = Any(PadButtons);
    Log::Info("[Monkey] Presses {}", button);
    player.PressPad(button);
}

// The next four leave things held, and mostly take no frame: they fall together with the move after them.

void Monkey::ToggleKey() {
    // Seven in ten changes push the key down, so keys tend to stay held until LetGo.
    const ControlChange change{Any(Keys), Chance(0.7f) ? 1.0f : 0.0f};
    Log::Info("[Monkey] Sets {} to {}", change.control, change.value);
    Post(Devices::KeyboardId, change);
}

void Monkey::ToggleMouseButton() {
    const ControlChange change{Any(MouseButtons), Chance(0.7f) ? 1.0f : 0.0f};
    Log::Info("[Monkey] Sets {} to {}", change.control, change.value);
    Post(Devices::MouseId, change);
}

void Monkey::TogglePadControl() {
    const ControlChange change =
        Chance(0.6f) ? ControlChange{Any(PadAxes), whim.Range(-1.0f, 1.0f)} : ControlChange{Any(PadButtons), 1};
    Log::Info("[Monkey] Sets {} to {}", change.control, change.value);
    Post(player.Gamepad(), change);
    // Half of the time the control is let go after two frames. Otherwise it stays as set until
    // another move changes it or the pad is replaced.
    if (Chance(0.5f)) player.Step(2).SetPad(change.control, 0);
}

void Monkey::MoveFinger() {
    // The phase is drawn without regard to the last one, so a finger may move or lift that was
    // never put down.
    const FingerChange change{whim.Range(0, Fingers), static_cast<FingerPhase>(whim.Range(0, 3)), AnyDestination()};
    Log::Info("[Monkey] Finger {} {} at {}, {}", change.id, EnumName(change.phase), change.position.x,
              change.position.y);
    Post(Devices::TouchscreenId, change);
}

// Sends releases for all keys, buttons and fingers that the moves here can hold, whether or not
// they are down.
void Monkey::LetGo() {
    Log::Info("[Monkey] Lets go");
    for (const char* key : Keys) {
        Post(Devices::KeyboardId, ControlChange{key, 0});
    }
    for (const char* button : MouseButtons) {
        Post(Devices::MouseId, ControlChange{button, 0});
    }
    for (int finger = 0; finger < Fingers; ++finger) {
        player.FingerUp(finger, AnyPixel());
    }
    // The pad gets no releases of its own: it is taken out and a new one put in. The step then
    // delivers everything posted above.
    player.PlugIn(Chance(0.5f) ? "XInputController" : "DualSenseGamepad").Step();
}

void Monkey::TurnWheel() {
    const float steps = Chance(0.6f) ? -2 : 2;
    Log::Info("[Monkey] Scrolls {}", steps);
    player.Scroll(steps);
}

void Monkey::TypeText() {
    const char* text = Any(Texts);
    Log::Info("[Monkey] Types {}", text);
    player.Type(text);
}

void Monkey::ChangeHands() {
    const Hands hands = Any(std::array{Hands::Mouse, Hands::Mouse, Hands::Finger, Hands::Gamepad});
    // Comes before the change, so nothing held with the old hands reaches into play with the new
    // ones.
    LetGo();
    Log::Info("[Monkey] Uses the {}", EnumName(hands));
    player.Use(hands);
}

void Monkey::Linger() {
    Log::Info("[Monkey] Waits");
    // Between 1 and 19 frames.
    player.Step(whim.Range(1, 20));
}

void Monkey::DoChore() {
    // Everything below goes through Game(), so the main menu is dealt with first.
    if (!GameManager::GameIsRunning) {
        if (!TryClick(Player::TryFind("MainMenu/Continue"))) ClickControl();
        return;
    }
    const GameState state = Game().stateManager->CurrentGameState();
    if (state == GameState::ItemPlacement || state == GameState::FurniturePlacement) {
        // While something is being placed, putting it down is the way back to the other chores.
        return Chance(0.85f) ? PutDown() : ClickControl();
    }
    if (state == GameState::Messages && Chance(0.6f) && TryClick(Player::TryFind("Details/Buy"))) return;
    if (state != GameState::Game) return Chance(0.3f) ? ClickControl() : TryExit();

    const ShopManager& shop = *Game().shopManager;
    const bool isSlow = shop.ShopIsOpenOrClosing() && ShopManager::GameSpeed() < 4;
    // Customers come before boxes. When a customer is out of view, the camera turns and the chores
    // below still get their chance.
    if (TryAttendTo(WaitingCustomers()) || (shop.ShopIsNotOpenYet() && Chance(0.8f) && TryAttendTo(BoxesOnFloor())))
        return;
    if (shop.ShopIsNotOpenYet() && Chance(0.6f) && TryClick(Player::TryFind("HUD/Phone"))) return;
    // TryFind sees active objects only, so a button that is not on show is skipped.
    if (TryClick(Player::TryFind("HUD/OpenShop")) || TryClick(Player::TryFind("HUD/EndDay"))) return;
    // A handheld has one button that leads from speed to speed.
    const std::string faster = fmt::format("HUD/Speed{}", Player::Sees("HUD/Speed4") ? 4 : ShopManager::GameSpeed());
    // Speeds up only below speed 4 while the shop is open or closing. Otherwise there is nothing
    // to do but let time pass.
    if (!isSlow || !TryClick(Player::TryFind(faster))) Linger();
}

// Tries a control that leads out or onward, then the back key, then putting down what is carried,
// then any click. The dice between them keep it from repeating one way that does not work.
void Monkey::TryExit() {
    std::vector<SceneObject*> exits = Controls();
    std::erase_if(exits, [](const SceneObject* control) { return !ExitNames.contains(control->name); });
    if (Chance(0.6f) && TryClickOneOf(exits)) return;
    if (Chance(0.4f)) {
        Log::Info("[Monkey] Backs out");
        player.UsedHands() == Hands::Gamepad ? player.PressPad("buttonEast") : player.Press("escape");
    } else if (IsCarrying() && Chance(0.7f)) {
        PutDown();
    } else {
        Chance(0.5f) ? ClickControl() : ClickAnywhere();
    }
    // Gives the screen two frames to react before the next move looks at it.
    player.Step(2);
}

} // namespace gleanwick
