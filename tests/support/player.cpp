/*
 * Plays the game as a person would, by posting device events and running frames so that the game
 * reacts to them. The hands in use decide whether pointing and clicking become mouse, gamepad or
 * touch events. Objects are found by path, and a pixel is searched for that really hits them
 * before anything is pressed. What cannot be done ends in a PlayerGaveUp exception that says why.
 * TakeOver must come first, since Step runs the engine it is given. The position and state of the
 * first finger are kept between calls, so a held thing can be carried from one call to the next.
 */
#include "support/player.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/canvas/layout_faults.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/transition.h"
#include "engine/devices/devices.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "floor/trash/trash_can.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/virtual_cursor.h"
#include "input/selection/clickable.h"
#include "input/selection/id_camera.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "ui/screens/inventory/inventory_panel.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace gleanwick {
namespace {

// Never returns, which lets Find and TextOf end on it without a value. "waited {} s in vain for
// {}" with 5 and HUD/Phone reads "The player waited 5 s in vain for HUD/Phone".
template <class... Args>
[[noreturn]] void GiveUp(fmt::format_string<Args...> format, Args&&... args) {
    throw PlayerGaveUp("The player " + fmt::format(format, std::forward<Args>(args)...));
}

template <class Change>
void Post(int device, Change change) {
    Devices::Instance().Post({device, std::move(change)});
}

// Lets tests write "Escape" for "escape". An empty name throws std::out_of_range.
std::string KeyName(std::string key) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    key.at(0) = static_cast<char>(std::tolower(static_cast<unsigned char>(key.at(0))));
    return key;
}

// Depth first, and a path may leave out levels. For "HUD/Phone", an object HUD strips its own
// name, and then Phone is found at any depth below it. An inactive object hides all that is under
// it.
SceneObject* Search(SceneObject& object, std::string_view path) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (object.name == path) return &object;
    // The path is a copy for this branch, so siblings still search for the whole of it.
    if (path.starts_with(object.name + "/")) path.remove_prefix(object.name.size() + 1);
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = Search(*child, path)) return found;
    }
    return nullptr;
}

/// The pixel of the area nearest to its middle that passes the test.
std::optional<Vec2> FindPixel(Rect area, const std::function<bool(Vec2)>& isOnTarget) {
    // Parts beyond the screen's edge cannot be pointed at, so the middle is that of the visible
    // part.
    area = area.Intersection({{}, Screen::Size().ToVec2()});
    if (area.IsEmpty()) return std::nullopt;
    // Ring 0 has one pixel and ring n has 8n, which makes 529 tests at most.
    constexpr int rings = 12;
    for (int ring = 0; ring < rings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            // Walks the outline of the ring only: full columns at its left and right, just the two
            // ends in between. Ring 0 takes the first case, so the step is never 0.
            for (int y = -ring; y <= ring; y += std::abs(x) == ring ? 1 : 2 * ring) {
                // In an area 240 wide the rings lie 10 pixels apart, and the last one stays 10
                // pixels inside the edge.
                const Vec2 pixel = area.Center() + area.Size() * Vec2i{x, y}.ToVec2() / (2 * rings);
                if (isOnTarget(pixel)) return pixel;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PixelOfElement(Element& element) {
    return FindPixel(element.VisibleScreenRect(), [&element](Vec2 pixel) {
        const Element* hit = CanvasEvents::HitTest(pixel);
        if (!hit) return false;
        // A button inside it would take the click.
        const Selectable* control = hit->Object().GetInParents<Selectable>();
        const bool isOnInnerControl = element.Control() && control != element.Control();
        // A hit on a part of the element counts. So does a hit on something around it if the
        // element lets the pointer through, such as a label on a button.
        return hit->IsWithin(element) ? !isOnInnerControl : !element.blocksPointer && element.IsWithin(*hit);
    });
}

// Goes by the picture of IDs that the game itself picks from, so a sprite hidden behind another is
// not found there.
std::optional<Vec2> PixelOfSprites(SceneObject& object) {
    const IDCamera* picker = Camera::Main() ? Camera::Main()->Object().Get<IDCamera>() : nullptr;
    for (const SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) {
        // Without a main camera or its IDCamera nothing can be picked, and the result is empty.
        if (!picker || sprite->PickLayer() == Layers::None) continue;
        // Things that stand on it, such as the items on a table, are targets of their own.
        if (sprite->Object().GetInParents<IClickable>() != object.GetInParents<IClickable>()) continue;
        const Rect bounds = sprite->WorldBounds();
        // With a margin, since the gamepad's cursor stops within a pixel of its aim.
        const auto found = FindPixel({Player::ToScreen(bounds.min), Player::ToScreen(bounds.max)}, [&](Vec2 pixel) {
            const auto isOn = [&](Vec2 offset) { return picker->GetIDAt(pixel + offset) == sprite->PickColor(); };
            return isOn({}) && isOn({1, 1}) && isOn({-1, -1}) && !CanvasEvents::HitTest(pixel);
        });
        if (found) return found;
    }
    return std::nullopt;
}

bool IsCarrying() {
    using enum GameState;
    // Qualified because the using enum above brings in an enumerator named Game, which hides the
    // function. The state is read before GameIsRunning is looked at, so callers that may run
    // without a game ask GameManager::Exists() first.
    const GameState state = gleanwick::Game().stateManager->CurrentGameState();
    return GameManager::GameIsRunning && (state == ItemPlacement || state == FurniturePlacement || state == PaintShop);
}

/// With two fingers, which pick nothing up, and without a throw.
void PanTo(Player& player, Vec2 worldPoint) {
    const Vec2 centre = Screen::Size().ToVec2() / 2;
    // As far to the other side of the middle as the point lies from it. For a point at x = 1500 on
    // a screen 1920 wide, the fingers go from 960 to 420.
    const Vec2 end = centre + (centre - Player::ToScreen(worldPoint));
    const Vec2 apart{100, 0};
    player.FingerDown(0, centre).FingerDown(1, centre + apart).Step(3);
    // The half second at rest takes the speed out of the stroke before the fingers lift.
    player.FingerMove(0, end).FingerMove(1, end + apart).Wait(0.5f).FingerUp(1, end + apart).FingerUp(0, end).Step(2);
}

/// The first push of the stick on the shortest way from one control to another.
std::optional<Vec2> FirstPush(Selectable& from, const Selectable& to) {
    static constexpr std::pair<NavDirection, Vec2> pushes[]{{NavDirection::Down, {0, -1}},
                                                            {NavDirection::Up, {0, 1}},
                                                            {NavDirection::Right, {1, 0}},
                                                            {NavDirection::Left, {-1, 0}}};
    // Holds for each control reached the push that began the way to it. The start has none.
    std::map<const Selectable*, std::optional<Vec2>> reachedBy{{&from, std::nullopt}};
    for (std::deque<Selectable*> open{&from}; !open.empty(); open.pop_front()) {
        for (const auto& [direction, push] : pushes) {
            Selectable* next = open.front()->FindSelectable(direction);
            // Neighbours of the start get the push itself, and those further on inherit it. If
            // Right leads to B and Down from there to C, then C is stored with Right. emplace
            // refuses known controls, so loops in the navigation end.
            if (next && reachedBy.emplace(next, reachedBy[open.front()].value_or(push)).second) open.push_back(next);
        }
    }
    // Empty when there is no way, and also when both are the same control.
    return reachedBy[&to];
}

} // namespace

void Player::TakeOver(Engine& running) {
    engine = &running;
    // 0 stands for no gamepad. The next use of one plugs it in to the engine taken over.
    gamepad = 0;
    isFingerDown = false;
}

Player& Player::Use(Hands newHands) {
    // Must come before the hands change, because PointerUp goes by them and would otherwise
    // release a mouse or pad button.
    if (isFingerDown) PointerUp();
    hands = newHands;
    // A press that does nothing tells the game what is being played with.
    if (hands == Hands::Gamepad) PressPad("home");
    if (hands == Hands::Mouse) Wait(0.15f).Press("leftShift");
    if (hands == Hands::Finger) FingerMove(0, fingerPosition).Step();
    return *this;
}

Player& Player::PlugIn(std::string layout) {
    // There is one pad at a time, and its number changes with every call, so callers should ask
    // Gamepad() afresh.
    Devices::Instance().Remove(gamepad);
    gamepad = Devices::Instance().Add(DeviceKind::Gamepad, std::move(layout));
    return *this;
}

int Player::Gamepad() {
    if (gamepad == 0) PlugIn("XInputController");
    return gamepad;
}

Player& Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(frameTime);
    }
    return *this;
}

Player& Player::Wait(float seconds) {
    // Rounds up: at 0.02 s a frame, 0.25 s becomes 13 frames. 0 seconds play none.
    return Step(CeilToInt(seconds / frameTime));
}

Player& Player::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before the first frame, so nothing is played if it holds already.
    // With 0 seconds it is tested once.
    for (int framesLeft = CeilToInt(seconds / frameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) GiveUp("waited {} s in vain for {}", seconds, what);
        Step();
    }
    return *this;
}

Player& Player::WaitFor(std::string_view path, float seconds) {
    return WaitUntil([path] { return Sees(path); }, seconds, path);
}

// Finds active objects only and returns the first match in the order of the roots.
SceneObject* Player::TryFind(std::string_view path) {
    for (SceneObject* root : Scenes::Roots()) {
        if (SceneObject* found = Search(*root, path)) return found;
    }
    return nullptr;
}

SceneObject& Player::Find(std::string_view path) {
    if (SceneObject* found = TryFind(path)) return *found;
    GiveUp("does not see {}", path);
}

std::string Player::TextOf(std::string_view path) {
    if (const Text* text = Find(path).GetInChildren<Text>()) return text->GetText();
    GiveUp("finds no text in {}", path);
}

Vec2 Player::ToScreen(Vec2 worldPoint) {
    if (!Camera::Main()) GiveUp("has no camera to look through");
    return Camera::Main()->WorldToScreenPoint(worldPoint);
}

// Elements are found by the canvas hit test, all other objects by the picture of IDs.
std::optional<Vec2> Player::TryPixelOf(SceneObject& object) {
    Element* element = object.Get<Element>();
    return element ? PixelOfElement(*element) : PixelOfSprites(object);
}

Vec2 Player::PixelOf(SceneObject& object) {
    if (const auto pixel = TryPixelOf(object)) return *pixel;
    Element* element = object.Get<Element>();
    // Only for the message: looks at what lies over the middle of the element, which is the
    // likeliest reason.
    const Element* cover = element ? CanvasEvents::HitTest(element->ScreenRect().Center()) : nullptr;
    GiveUp("cannot point at {}: it is {}", object.Path(),
           cover ? "covered by " + cover->Object().Path() : "covered, off the screen or takes no pointer");
}

Player& Player::Click(std::string_view path) {
    return Click(WaitFor(path, 5).Find(path));
}

Player& Player::Click(SceneObject& object) {
    if (hands != Hands::Finger) return PointAt(object).Click();
    // For a finger the bin swaps its gestures: a click is a long press that picks it up, and a
    // right click is a tap.
    if (object.Get<TrashCan>()) {
        PointAt(object).HoldUntilLifted();
        return *this;
    }
    // Whatever is carried can only be dropped on an inventory or the bin.
    const bool takesDrops = object.GetInParents<InventoryPanel>() || object.Get<ExtendedButton>();
    // With something in hand, PointAt drags it to the target and the click drops it there. Other
    // targets get a tap below, which leaves the carried thing where it is.
    if (!GameManager::Exists() || !IsCarrying() || takesDrops) return PointAt(object).Click();
    // A tap needs a finger that starts off the screen.
    if (isFingerDown) PointerUp();
    return Tap(object);
}

Player& Player::RightClick(SceneObject& object) {
    if (hands != Hands::Finger) return PointAt(object).RightClick();
    if (object.Get<TrashCan>()) return Tap(object);
    // A long press takes the place of the right button. The finger stays down, so the next move
    // drags what was lifted.
    PointAt(object).HoldUntilLifted();
    return *this;
}

Player& Player::Tap(SceneObject& object) {
    return TapAt(PixelOf(object));
}

Player& Player::TapAt(Vec2 pixel) {
    // Set directly and not through MoveTo, which would drag a carried thing along. The press goes
    // by the hands in use, so this needs them to be a finger.
    fingerPosition = pixel;
    return PointerDown().PointerUp();
}

void Player::HoldUntilLifted() {
    PointerDown().WaitUntil(IsCarrying, 2, "what is held to be picked up");
}

void Player::MoveFingerTo(Vec2 pixel) {
    // With nothing in hand a raised finger is only noted at its new place, and one that is down
    // slides there.
    if (!GameManager::Exists() || !IsCarrying()) {
        fingerPosition = pixel;
        if (isFingerDown) FingerMove(0, pixel).Step();
        return;
    }
    if (!isFingerDown) {
        // Touches down where the game has its pointer, so the stroke starts there and not where
        // the finger was last.
        fingerPosition = BrinInput::MousePosition();
        PointerDown();
    }
    // It is the carried thing that has to arrive.
    fingerPosition = pixel - Game().touchscreenInput->DragOffset();
    // The detour of 3 millimetres makes sure that the finger moves even if it is at its goal
    // already. Both moves arrive in the same frame.
    FingerMove(0, fingerPosition + Vec2{Screen::Millimetres(3), 0}).FingerMove(0, fingerPosition).Step();
}

void Player::ClickWithFinger() {
    // A finger that was already down is holding or dragging, so the click is just its lifting,
    // which drops what it carries.
    const bool wasDown = isFingerDown;
    if (!wasDown) PointerDown();
    // A tap that picked something up stays on it, so that the next tap puts it down.
    const bool holds = !wasDown && GameManager::Exists() && IsCarrying() && !Game().touchscreenInput->WasUITouched();
    if (!holds) PointerUp();
}

Player& Player::PointAt(std::string_view path) {
    return PointAt(WaitFor(path, 5).Find(path));
}

Player& Player::PointAt(SceneObject& object) {
    // The frames played below may destroy the object, so it is held by a handle and checked again
    // before each later use.
    const Handle<SceneObject> target = object;
    // Ends running transitions, so the pixel found is not out of date by the time the pointer gets
    // there.
    Transition::FinishAll();
    const auto stillThere = [&target]() -> SceneObject& {
        if (!target) GiveUp("pointed at something that has gone");
        return *target;
    };
    // If the focus can reach the object there is no pointer to move, and a click then presses the
    // selected control.
    if (hands == Hands::Gamepad && MoveFocusTo(object)) return *this;
    ScrollIntoView(stillThere());
    // Only with a raised finger, since one that is down would be in the middle of a drag.
    if (hands == Hands::Finger && !isFingerDown && !target->Get<Element>() && !PixelOfSprites(*target)) {
        PanTo(*this, target->Position());
    }
    // Something that walks may be elsewhere by the time the cursor arrives.
    if (hands == Hands::Gamepad) MoveTo(PixelOf(stillThere()));
    return MoveTo(PixelOf(stillThere()));
}

// Walks the focus to the object by pushes of the stick. Returns false when the object has to be
// reached with the virtual cursor instead.
bool Player::MoveFocusTo(SceneObject& object) {
    const Handle<Selectable> target = object.Get<Selectable>();
    if (!BrinInput::IsGamePad()) Use(Hands::Gamepad);
    Step();
    for (int pushes = 0; !BrinInput::IsVirtualMouseActive() && pushes < 200; ++pushes) {
        Selectable* selected = CanvasEvents::Selected();
        if (target && target == selected) return true;
        // Worked out anew after each push, as the game may select something other than expected.
        const auto push = target && selected ? FirstPush(*selected, *target) : std::nullopt;
        if (!push) break;
        Nudge(*push);
    }
    const NavigationGroup* window = target ? object.GetInParents<NavigationGroup>() : nullptr;
    // Inside a window of its own there is no falling back on the cursor, so a control that cannot
    // be reached is reported.
    if (!BrinInput::IsVirtualMouseActive() && window && window->HasOwnWindow()) {
        GiveUp("cannot move the focus from {} to {}",
               CanvasEvents::Selected() ? CanvasEvents::Selected()->Object().Path() : "nothing", object.Path());
    }
    return false;
}

void Player::ScrollIntoView(SceneObject& object) {
    const Handle<Element> element = object.Get<Element>();
    Element* view = element ? element->Parent() : nullptr;
    // The nearest ancestor that clips is taken as the scrolling view. Without one there is nothing
    // to scroll.
    while (view && !view->clipsChildren) {
        view = view->Parent();
    }
    // After 200 turns it stops without complaint, and PixelOf then gives up if the element is
    // still out of reach.
    for (int turns = 0; view && element && turns < 200; ++turns) {
        const Rect window = view->ScreenRect();
        const Vec2 centre = element->ScreenRect().Center();
        if (window.Contains(centre)) return;
        // How far the middle lies outside, and 0 along an axis where it is inside. For a window
        // from y = 100 to 500 and a middle at 40, that is -60.
        const Vec2 beyond =
            centre - Vec2{Clamp(centre.x, window.min.x, window.max.x), Clamp(centre.y, window.min.y, window.max.y)};
        if (hands == Hands::Finger) {
            // 0.4 of the window per stroke, against the direction of the element, so that the
            // content brings it in. From the centre, the finger stays inside the window.
            const Vec2 stroke = beyond.Normalized() * window.Size() * 0.4f;
            MoveTo(window.Center()).PointerDown().MoveTo(window.Center() - stroke / 2).MoveTo(window.Center() - stroke);
            Wait(0.3f).PointerUp();
        } else {
            // One wheel step turns either way: up for something above or to the left, down for
            // something below or to the right.
            MoveTo(window.Center()).Scroll(beyond.y - beyond.x > 0 ? 1.0f : -1.0f).Wait(0.25f);
        }
    }
}

Player& Player::MoveTo(Vec2 pixel) {
    switch (hands) {
    case Hands::Mouse: Post(Devices::MouseId, PointerMove{pixel}); break;
    case Hands::Gamepad: SteerCursorTo(pixel); break;
    // Returns here because MoveFingerTo plays its own frame when one is needed.
    case Hands::Finger: MoveFingerTo(pixel); return *this;
    }
    return Step();
}

void Player::SteerCursorTo(Vec2 pixel) {
    if (!BrinInput::IsGamePad()) Use(Hands::Gamepad);
    // A push on the pad brings up the virtual cursor when the focus is in use instead.
    if (!BrinInput::IsVirtualMouseActive()) PressPad("dpad/up");
    const VirtualCursor& cursor = BrinInput::GetVirtualCursor();
    // The cursor stops short of the screen's edges, so a point there is given up once it comes no closer.
    constexpr int Patience = 120;
    float closest = Distance(cursor.CursorPositionOnScreen(), pixel);
    for (int frames = 0, stuck = 0; Distance(cursor.CursorPositionOnScreen(), pixel) > 0.25f; ++frames) {
        if (!cursor.IsActive() || frames > 2000 || stuck > Patience) {
            GiveUp("cannot steer the cursor to {}, {}", pixel.x, pixel.y);
        }
        const Vec2 way = pixel - cursor.CursorPositionOnScreen();
        // The part of one frame's full travel that is still needed, at most 1, so the cursor does
        // not overshoot.
        const float share = Clamp01(way.Length() / (cursor.CurrentSpeed() * frameTime));
        // Reverses the cursor's response curve. With 3 of 12 pixels to go the share is 0.25. An
        // exponent of 2 makes that 0.5, and a dead zone of 0.2 lifts the tilt to 0.6.
        const float tilt = Lerp(cursor.stickDeadZone, 1.0f, std::pow(share, 1 / cursor.responseExponent));
        Tilt("leftStick", way.Normalized() * tilt);
        const float distance = Distance(cursor.CursorPositionOnScreen(), pixel);
        // Counts the frames since the cursor was last nearer than ever before, so circling around
        // the goal runs out of patience too.
        stuck = distance < closest ? 0 : stuck + 1;
        closest = std::min(closest, distance);
    }
    // Without this the cursor would drift on.
    Tilt("leftStick", {});
}

Player& Player::ClickAt(Vec2 pixel) {
    return MoveTo(pixel).Click();
}

Player& Player::Click() {
    if (hands != Hands::Finger) return PointerDown().PointerUp();
    ClickWithFinger();
    return *this;
}

Player& Player::RightClick() {
    // The pad has a button of its own for this. Any other hands use the mouse's right button.
    if (hands == Hands::Gamepad) return PressPad("buttonWest");
    return SetMouseButton("rightButton", true).SetMouseButton("rightButton", false);
}

Player& Player::PointerDown() {
    if (hands == Hands::Mouse) return SetMouseButton("leftButton", true);
    // The cursor passes the button on as a mouse's a frame later.
    if (hands == Hands::Gamepad) return SetPad("buttonSouth", 1).Step();
    // Only fingers are tracked. The mouse and pad get their release whether or not they were
    // pressed.
    isFingerDown = true;
    return FingerDown(0, fingerPosition).Step(3);
}

Player& Player::PointerUp() {
    if (hands == Hands::Mouse) return SetMouseButton("leftButton", false);
    if (hands == Hands::Gamepad) return SetPad("buttonSouth", 0).Step();
    isFingerDown = false;
    return FingerUp(0, fingerPosition).Step();
}

Player& Player::Drag(Vec2 from, Vec2 to, int frames) {
    MoveTo(from).PointerDown();
    for (int frame = 1; frame <= frames; ++frame) {
        // The first move already leaves the start, and the last lands exactly on the goal: from 0
        // to 300 in 3 frames goes to 100, 200 and 300.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    return PointerUp();
}

Player& Player::Scroll(float steps) {
    // Sent as a mouse's wheel whatever the hands are, so the pointer has to be over the right
    // place beforehand.
    Post(Devices::MouseId, WheelTurn{{0, steps}});
    return Step();
}

Player& Player::Press(std::string key) {
    return Hold(key).Release(key);
}

Player& Player::Hold(std::string key) {
    Post(Devices::KeyboardId, ControlChange{KeyName(key), 1});
    // The change above keeps the key down until Release, while the stroke is a single event that
    // needs no taking back.
    Post(Devices::KeyboardId, KeyStroke{.key = KeyName(key)});
    return Step();
}

Player& Player::Release(std::string key) {
    Post(Devices::KeyboardId, ControlChange{KeyName(std::move(key)), 0});
    return Step();
}

Player& Player::PressWithControl(std::string key) {
    // A stroke alone, so neither the key nor control is left held.
    Post(Devices::KeyboardId, KeyStroke{.key = KeyName(std::move(key)), .control = true});
    return Step();
}

Player& Player::Type(std::string text) {
    // The whole text comes as one stroke in one frame, not letter by letter.
    Post(Devices::KeyboardId, KeyStroke{.text = std::move(text)});
    return Step();
}

Player& Player::SetMouseButton(std::string button, bool isDown) {
    Post(Devices::MouseId, ControlChange{std::move(button), isDown ? 1.0f : 0.0f});
    return Step();
}

Player& Player::PressPad(std::string button) {
    return SetPad(button, 1).SetPad(button, 0);
}

Player& Player::SetPad(std::string control, float value) {
    Post(Gamepad(), ControlChange{std::move(control), value});
    return Step();
}

Player& Player::Tilt(const std::string& stick, Vec2 tilt) {
    // Posted without a frame, so that both axes arrive together. Otherwise a slanted tilt would
    // first look like a straight one.
    Post(Gamepad(), ControlChange{stick + "/x", tilt.x});
    return SetPad(stick + "/y", tilt.y);
}

Player& Player::Nudge(Vec2 direction) {
    // Returns to the centre, so that the next nudge counts as a new push and the focus moves one
    // control at a time.
    return Tilt("leftStick", direction).Tilt("leftStick", {});
}

Player& Player::FingerDown(int finger, Vec2 pixel) {
    // Plays no frame and leaves isFingerDown alone, like the two below. Callers can so change
    // several fingers at once and then step.
    Post(Devices::TouchscreenId, FingerChange{finger, FingerPhase::Down, pixel});
    return *this;
}

Player& Player::FingerMove(int finger, Vec2 pixel) {
    Post(Devices::TouchscreenId, FingerChange{finger, FingerPhase::Move, pixel});
    return *this;
}

Player& Player::FingerUp(int finger, Vec2 pixel) {
    Post(Devices::TouchscreenId, FingerChange{finger, FingerPhase::Up, pixel});
    return *this;
}

Player& Player::Screenshot(const std::string& name) {
    // Ends transitions first, so the picture does not depend on the moment it is taken.
    Transition::FinishAll();
    EXPECT_TRUE(Graphics::Screenshot().SavePng(fmt::format("{}/{}.png", GLEANWICK_SHOTS_DIR, name)));
    // A failure is noted and the test goes on, so later screenshots are still made.
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty()) << "in the screenshot " << name;
    return *this;
}

} // namespace gleanwick
