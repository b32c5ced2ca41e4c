#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

class Element;
class Selectable;

/// Takes the pointer, the fingers and the navigation actions to the canvases, and keeps the selection.
namespace CanvasEvents {

/// The frame's canvas step. The engine calls it.
void Process();
/// Raised at the end of that step, before any update: the place to claim a key ahead of the game.
Event<>& OnProcessed();

/// The elements that stop the pointer at a screen point, front to back, and the first of them or null.
void HitTestAll(Vec2 pixel, std::vector<Element*>& hits);
Element* HitTest(Vec2 pixel);
/// Whether a canvas is under the mouse or a finger, so that the world must not take the click.
bool IsPointerOverUI();

Selectable* Selected();
/// Null clears the selection.
void Select(Selectable* control);
/// True from a navigation key or gamepad button until the pointer is used again: only then does the selection show.
bool IsNavigating();
/// Selects as a navigation key does, so that the selection shows also when another key moved it.
void SelectByKey(Selectable* control);
/// Gives the keys to a text field that is no part of a canvas, and takes them back.
void SetTypingElsewhere(bool isTyping);

/// Ends the typing or closes an open list, as the cancel action does; false when there was neither.
bool DismissOpenControl();

/// For whoever has answered this frame's press ahead of the canvas: it then clicks and drags nothing.
void IgnorePress();

/// While off, the pointer hovers and presses nothing: for a mouse that lies idle while the gamepad is used.
void SetPointerEnabled(bool enabled);
/// While off, the submit action presses nothing.
void SetSubmitEnabled(bool enabled);

} // namespace CanvasEvents

} // namespace gleanwick
