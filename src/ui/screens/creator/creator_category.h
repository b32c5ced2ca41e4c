#pragma once

#include "ui/screens/creator/creator_panel.h"

#include <deque>

namespace gleanwick {

struct CreatorCategoryDesign;

/// A tab of the creator for one layer: each of its entries, tried on, and the colours of the chosen one.
class CreatorCategory final : public CreatorPanel {
public:
    CreatorCategory(CharacterCreatorUI* owner, const CreatorCategoryDesign* designed)
        : CreatorPanel(owner), design(*designed) {}

    void Refresh() override;

private:
    struct Element {
        std::string entry; ///< Empty for nothing.
        Choice choice;
        int currentSelectedIndex = -1; ///< The colour that it is shown and put on in.
    };

    void OnAttach() override;
    std::vector<std::string> SortedEntries() const;
    void PutOn(const Element& element, NpcVisualDefinition& look) const;
    void UpdateColors(const Element* selected);
    void ChooseColor(int place);
    /// The colour index of the first place in the row.
    int FirstColor() const;

    const CreatorCategoryDesign& design;
    std::deque<Element> instancedElements;
    const Element* colorsShownFor = nullptr;
};

} // namespace gleanwick
