#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class ProgressionData;
class ProgressionStamp;
class ProgressionUI;
class Selectable;

/// A research card on the board, with a stamp for each level.
class ProgressionDataCard : public Component {
public:
    void Setup(ProgressionData& card, ProgressionUI& board);
    void WasUnlocked(const ProgressionStamp& stamped);
    void UpdatePriceColors();
    /// The button of the next level; null when the card is full.
    Selectable* NextButton() const;

private:
    ProgressionData* data = nullptr;
    std::vector<Handle<ProgressionStamp>> stamps;
};

} // namespace gleanwick
