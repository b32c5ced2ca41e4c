#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>

namespace gleanwick {

class Members;
class SceneObject;

/// What an arrow points at: an object by its path, the first thing of a kind, or a place on the floor.
struct TutorialTarget {
    enum class Thing { None, Trash, Box, Table, RoomButton, PayingCustomer, Host };
    enum class Side { Above, Below, Left, Right };

    bool IsEmpty() const { return path.empty() && thing == Thing::None && !cell; }
    /// Null while it is not shown, and for a place.
    SceneObject* FindObject() const;
    /// In pixels; it may lie off the screen.
    std::optional<Rect> FindOnScreen() const;
    void Describe(Members& members);

    std::string path;
    Thing thing = Thing::None;
    std::optional<Vec2> cell;
    /// Where the arrow stands.
    Side side = Side::Above;
};

} // namespace gleanwick
