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
    /// In place of the remarks, a larger bubble in the warning colour: what the piece refuses now, and why. Shown
    /// again, it pops up once more, as at a second try. `ShowRemarks` with no terms hides it.
    void ShowRefusal(std::string_view icon, std::string_view whatTerm, std::string_view whyTerm);

protected:
    void OnAttach() override;

private:
    void BuildBubble();
    void BuildRefusal(std::string_view icon);

    Handle<SceneObject> warningSign;
    Handle<SceneObject> bubble;
    std::array<Handle<Locale>, 2> remarks;
    Handle<SceneObject> refusal;
    Handle<Locale> refusalWhat;
    Handle<Locale> refusalWhy;
};

} // namespace gleanwick
