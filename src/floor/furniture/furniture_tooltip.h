#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace gleanwick {

class Locale;

/// What floats over a piece: the sign that customers cannot reach it, and a bubble with up to two remarks.
class FurnitureTooltip : public Component {
public:
    void ShowWarningSign(bool show);
    /// Empty terms are left out; with none the bubble is hidden.
    void ShowRemarks(std::string_view firstTerm = {}, std::string_view secondTerm = {});

protected:
    void OnAttach() override;

private:
    void BuildBubble();

    Handle<SceneObject> warningSign;
    Handle<SceneObject> bubble;
    std::array<Handle<Locale>, 2> remarks;
};

} // namespace gleanwick
