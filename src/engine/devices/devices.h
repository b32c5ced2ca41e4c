#pragma once

#include "engine/base/event.h"
#include "engine/devices/device.h"

#include <deque>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

/// All input devices and the queue of their events. Events come from the system, a virtual device or a test alike.
/// The game reads them as actions (InputActions).
class Devices {
public:
    /// These three are always there, unless somebody removes them.
    static constexpr int KeyboardId = 1;
    static constexpr int MouseId = 2;
    static constexpr int TouchscreenId = 3;

    static Devices& Instance();
    Devices();

    /// After a device took an event; the flag tells whether a control passed its press point with it.
    Event<const Device&, bool> onEvent;
    Event<FingerPhase, const Finger&> onFinger;
    /// What is printed on the first letter keys. Actions go by the place of a key and do not depend on it.
    std::string keyboardLayout = "QWERTY";

    /// Answers the new device's id.
    int Add(DeviceKind kind, std::string layout, std::string name = "");
    void Remove(int id);
    /// Brings the system's mouse back after it was removed.
    void RestoreMouse(Vec2 position);
    const Device* Find(int id) const;
    /// The device of that kind that was used or added last; null when there is none.
    const Device* Current(DeviceKind kind) const;
    const std::list<Device>& All() const { return devices; }

    /// The event takes effect when the next frame starts.
    void Post(DeviceEvent event);

    /// Takes the posted events. What follows a press or release of the same control or pointer waits for the next
    /// frame, so even the quickest click is seen as a press and then a release, each where it happened.
    void Update();
    /// Grows with every event that has taken effect.
    std::uint64_t EventCount() const { return static_cast<std::uint64_t>(useCounter); }

    /// The fingers that are down, the earliest first.
    const std::vector<Finger>& Fingers() const { return fingers; }

    /// While text is entered, keys only arrive as strokes and trigger no action.
    void SetTextEntry(bool on);
    /// The strokes of this frame, in order.
    const std::vector<KeyStroke>& KeyStrokes() const { return keyStrokes; }

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    /// Puts a pointer somewhere at once, without an event, and makes it the one used last.
    void Place(int id, Vec2 position);
    /// Moves the system's mouse.
    void WarpMouse(Vec2 position);

private:
    struct Edge {
        int device;
        std::string control;
    };

    Device* FindMutable(int id);
    bool MustWait(const DeviceEvent& event) const;
    /// Answers whether a control was pressed.
    bool Apply(Device& device, const DeviceEvent& event);
    bool SetControl(Device& device, const std::string& control, float value);
    /// Nothing for a change that does not fit the fingers that are down.
    std::optional<Finger> TrackFinger(const FingerChange& change);
    bool ApplyFinger(Device& device, const Finger& finger, FingerPhase phase);

    std::list<Device> devices;
    std::deque<DeviceEvent> queue;
    std::vector<Edge> edgesThisFrame;
    std::vector<Finger> fingers;
    std::vector<KeyStroke> keyStrokes;
    std::string clipboard;
    std::int64_t useCounter = 0;
    int nextId = 1;
    bool isEnteringText = false;
};

} // namespace gleanwick
