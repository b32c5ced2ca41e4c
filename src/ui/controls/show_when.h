#pragma once

#include "engine/scene/component.h"
#include "input/actions/input_type.h"

#include <vector>

namespace gleanwick {

/// Keeps its object active exactly while the player uses one of these ways of playing.
class ShowForInputType : public Component {
public:
    std::vector<InputType> showForDevices;

    template <class... Types>
    explicit ShowForInputType(Types... types) : showForDevices{types...} {}

protected:
    void Awake() override;

private:
    void Refresh(InputType type) const;
};

/// Keeps its object active in playtest builds only.
class ShowWithPlaytest : public Component {
protected:
    void Awake() override;
};

} // namespace gleanwick
