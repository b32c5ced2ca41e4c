#pragma once

#include "customers/looks/look_types.h"
#include "ui/screens/creator/creator_panel.h"

#include <array>

namespace gleanwick {

/// The creator's first tab: the three body types, with the skin tones as its colours.
class CreatorBodyPanel final : public CreatorPanel {
public:
    using CreatorPanel::CreatorPanel;

    void Refresh() override;

private:
    void OnAttach() override;
    void ChooseBody(NpcBodyType bodyType);
    void ChooseSkinTone(int place);

    std::array<Choice, NpcBodyTypeCount> bodyButtons;
};

} // namespace gleanwick
