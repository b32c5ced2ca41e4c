#pragma once

#include "engine/base/random.h"
#include "support/player.h"

namespace gleanwick {

/// A player without a plan. It plays through device events, and leans towards the controls and things that are on
/// the screen and towards what a day in the shop needs, so that it gets deep into the game. Its moves are logged.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), whim(seed) {}

    /// One click, tap, key, push, drag or the like.
    void Move();
    /// A move that a lost player would try.
    void MoveTowardsExit();
    /// A move that brings the day nearer to its end.
    void Work();
    /// Lifts every key, button, stick and finger.
    void LetGo();

    int MovesMade() const { return moves; }

private:
    void Make(void (Monkey::*move)());

    void ClickControl();
    void ClickThing();
    void ClickAnywhere();
    void PutDown();
    void DragSomething();
    void PressKey();
    void PressPadButton();
    void ToggleKey();
    void TogglePadControl();
    void ToggleMouseButton();
    void MoveFinger();
    void TurnWheel();
    void TypeText();
    void ChangeHands();
    void Linger();
    void DoChore();
    void TryExit();

    bool TryClick(SceneObject* object);
    bool TryClickOneOf(std::vector<SceneObject*> objects);
    /// Turns the camera to one of them when none can be clicked.
    bool TryAttendTo(const std::vector<SceneObject*>& things);
    Vec2 AnyPixel();
    Vec2 AnyDestination();
    bool Chance(float share) { return whim.Value() < share; }
    auto Any(const auto& list) { return list[static_cast<std::size_t>(whim.Range(0, static_cast<int>(list.size())))]; }

    Player& player;
    RandomGenerator whim;
    int moves = 0;
};

} // namespace gleanwick
