/*
 * Queues device events and applies them once per frame to the stored state of the devices.
 * `Update` takes events from the front until one must wait, changes the device through `Apply` or
 * `ApplyFinger`, and then raises the listeners. `SetControl` records each crossing of the press
 * point in `edgesThisFrame`, and `MustWait` reads that list to hold back what would hide the
 * crossing. A shared counter stamps devices as they are used, which decides the current one of a
 * kind.
 */
#include "engine/devices/devices.h"

#include "engine/base/run_local.h"
#include "engine/devices/system_input.h"

#include <algorithm>

namespace gleanwick {

float Device::Value(std::string_view control) const {
    const auto found = controls.find(control);
    return found == controls.end() ? 0 : found->second;
}

Vec2 Device::Stick(std::string_view stick) const {
    const std::string prefix(stick);
    const Vec2 tilt{Value(prefix + "/x"), Value(prefix + "/y")};
    // Only tilts beyond length 1 are shortened: (1, 1) becomes about (0.71, 0.71), while (0.3,
    // 0.4) stays as it is.
    return tilt.SqrLength() > 1 ? tilt.Normalized() : tilt;
}

Devices& Devices::Instance() {
    static RunLocal<Devices> instance;
    return *instance;
}

// The order matters: ids count up from 1 and must match `KeyboardId`, `MouseId` and
// `TouchscreenId`. Placing the mouse gives it a use count above 0, without which a "position"
// binding would ignore it.
Devices::Devices() {
    Add(DeviceKind::Keyboard, "Keyboard");
    Add(DeviceKind::Mouse, "Mouse");
    Add(DeviceKind::Touchscreen, "Touchscreen");
    Place(MouseId, {});
}

int Devices::Add(DeviceKind kind, std::string layout, std::string name) {
    devices.push_back({.id = nextId, .kind = kind, .layout = std::move(layout), .name = std::move(name)});
    // Ids only count up, so an event still queued for a removed gamepad cannot reach one that was
    // added later.
    return nextId++;
}

void Devices::Remove(int id) {
    devices.remove_if([id](const Device& device) { return device.id == id; });
}

void Devices::RestoreMouse(Vec2 position) {
    if (!Find(MouseId)) devices.push_back({.id = MouseId, .kind = DeviceKind::Mouse, .layout = "Mouse"});
    Place(MouseId, position);
}

const Device* Devices::Find(int id) const {
    const auto found = std::ranges::find(devices, id, &Device::id);
    return found == devices.end() ? nullptr : &*found;
}

Device* Devices::FindMutable(int id) {
    return const_cast<Device*>(Find(id));
}

const Device* Devices::Current(DeviceKind kind) const {
    const Device* current = nullptr;
    for (const Device& device : devices) {
        // With equal counts, as between two gamepads that were not used yet, >= picks the one
        // added later.
        if (device.kind == kind && (!current || device.lastUse >= current->lastUse)) current = &device;
    }
    return current;
}

void Devices::Post(DeviceEvent event) {
    queue.push_back(std::move(event));
}

void Devices::Update() {
    edgesThisFrame.clear();
    keyStrokes.clear();
    for (Device& device : devices) {
        device.scroll = {};
    }

    // The first event that must wait also holds back everything behind it, which keeps the order.
    // A press, release and press of one button posted together take three frames.
    while (!queue.empty() && !MustWait(queue.front())) {
        const DeviceEvent event = std::move(queue.front());
        queue.pop_front();
        Device* device = FindMutable(event.device);
        if (!device) continue;
        device->lastUse = ++useCounter;
        std::optional<Finger> finger;
        const auto* touch = std::get_if<FingerChange>(&event.change);
        if (touch) finger = TrackFinger(*touch);
        // A finger change that was turned down goes to `Apply`, which does nothing with it, but
        // `onEvent` is still raised.
        const bool isPress = finger ? ApplyFinger(*device, *finger, touch->phase) : Apply(*device, event);

        // A copy, since a listener may remove the device.
        onEvent.Raise(Device(*device), isPress);
        if (finger) onFinger.Raise(touch->phase, *finger);
    }
}

bool Devices::MustWait(const DeviceEvent& event) const {
    const auto* change = std::get_if<ControlChange>(&event.change);
    const bool movesPointer =
        std::holds_alternative<PointerMove>(event.change) || std::holds_alternative<FingerChange>(event.change);
    // After an edge, a change of the same control waits only if it would cross the press point
    // again: a trigger going from 0.9 to 0.6 passes, one going to 0.4 waits. Pointer and finger
    // moves wait for an edge of any control on their device; wheel turns and key strokes do not.
    return std::ranges::any_of(edgesThisFrame, [&](const Edge& edge) {
        if (edge.device != event.device || !change) return edge.device == event.device && movesPointer;
        const Device* device = Find(event.device);
        return device && edge.control == change->control &&
               device->IsPressed(change->control) != (change->value >= PressPoint);
    });
}

bool Devices::Apply(Device& device, const DeviceEvent& event) {
    if (const auto* change = std::get_if<ControlChange>(&event.change)) {
        // The key is not stored while text is entered, yet listeners of `onEvent` still learn that
        // it was a press.
        if (device.kind == DeviceKind::Keyboard && isEnteringText) return change->value >= PressPoint;
        return SetControl(device, change->control, change->value);
    }
    if (const auto* move = std::get_if<PointerMove>(&event.change)) device.position = move->position;
    if (const auto* turn = std::get_if<WheelTurn>(&event.change)) device.scroll += turn->steps;
    if (const auto* stroke = std::get_if<KeyStroke>(&event.change)) keyStrokes.push_back(*stroke);
    return false;
}

bool Devices::SetControl(Device& device, const std::string& control, float value) {
    const bool wasPressed = device.IsPressed(control);
    device.controls[control] = value;
    const bool isAxis = control.ends_with("/x") || control.ends_with("/y");
    // Stick axes never make an edge, so their changes are neither delayed nor reported as presses.
    if (isAxis || device.IsPressed(control) == wasPressed) return false;
    edgesThisFrame.push_back({device.id, control});
    return !wasPressed;
}

std::optional<Finger> Devices::TrackFinger(const FingerChange& change) {
    auto finger = std::ranges::find(fingers, change.id, &Finger::id);
    // Turns down a second Down for a known finger, and a Move or Up for an unknown one.
    if ((finger == fingers.end()) != (change.phase == FingerPhase::Down)) return std::nullopt;
    if (finger == fingers.end()) {
        int index = 0;
        // If fingers 0 and 1 are down and 0 is lifted, the next one gets 0 again but stands behind
        // 1 in the list.
        while (std::ranges::count(fingers, index, &Finger::index) > 0) {
            ++index;
        }
        finger = fingers.insert(fingers.end(), {.index = index, .id = change.id});
    }
    finger->position = change.position;

    const Finger changed = *finger;
    if (change.phase == FingerPhase::Up) fingers.erase(finger);
    return changed;
}

bool Devices::ApplyFinger(Device& device, const Finger& finger, FingerPhase phase) {
    if (finger.index != 0) return false;
    device.position = finger.position;
    return SetControl(device, "press", phase == FingerPhase::Up ? 0.0f : 1.0f);
}

void Devices::SetTextEntry(bool on) {
    if (std::exchange(isEnteringText, on) == on) return;
    // Key releases are not stored during text entry, so a key held now would otherwise seem held
    // until it is next used.
    if (Device* keyboard = FindMutable(KeyboardId)) keyboard->controls.clear();
    SystemInput::SetTextEntry(on);
}

std::string Devices::Clipboard() const {
    return SystemInput::IsOpen() ? SystemInput::Clipboard() : clipboard;
}

void Devices::SetClipboard(std::string text) {
    SystemInput::SetClipboard(text);
    clipboard = std::move(text);
}

void Devices::Place(int id, Vec2 position) {
    if (Device* device = FindMutable(id)) {
        device->position = position;
        device->lastUse = ++useCounter;
    }
}

void Devices::WarpMouse(Vec2 position) {
    Place(MouseId, position);
    SystemInput::WarpMouse(position);
}

} // namespace gleanwick
