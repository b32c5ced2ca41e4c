#pragma once

#include "engine/canvas/selectable.h"

#include <vector>

namespace gleanwick {

class SelectableGroup;

/// A control that can belong to a `SelectableGroup`.
class IGroupSelectable {
public:
    virtual bool CanSelectedBy(const SelectableGroup& group) const = 0;

protected:
    ~IGroupSelectable() = default;
};

/// Keeps the directional search of the controls below it among themselves; only an explicit link leads out.
class SelectableGroup : public Component {
public:
    /// Answers `selectables` as they were set instead of looking for them.
    bool useSerializedButtons = false;
    bool siblingsOnly = false;
    std::vector<Handle<Selectable>> selectables;

    std::vector<Selectable*> GetSelectables();

    /// What a search from `control` may find: the controls of the nearest group around it, or else all.
    static std::vector<Selectable*> CandidatesFor(const Selectable& control);
};

/// The first usable control that way. Explicit links are followed past unusable ones; a ring of those answers null.
Selectable* GetNextSelectable(Selectable& control, NavDirection direction);

} // namespace gleanwick
