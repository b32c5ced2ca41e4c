/*
 * Builds one research card and keeps its stamps in step with the levels of its data. `stamps[i]`
 * stands for `levels[i]`, and the level that TryGetNextLevel returns is the one on offer. After a
 * purchase the stamp calls WasUnlocked, which passes the offer on to the following level.
 */
#include "ui/screens/research/progression_data_card.h"

#include "floor/rooms/progression_data.h"
#include "platform/integration/platform_integration.h"
#include "ui/controls/widgets.h"
#include "ui/screens/research/progression_stamp.h"

namespace gleanwick {
namespace {

constexpr float StampRotation = -7;

} // namespace

void ProgressionDataCard::Setup(ProgressionData& card, ProgressionUI& board) {
    data = &card;
    Handle<SceneObject> stampHolder;
    // The background has its emblem in the top left corner.
    Stack(Art(std::string(card.cardBackground.Name())).Size(520, 220),
          Column(Row(Heading(card.LocaID()).MaxLines(2)).Padding({104, 0, 0, 0}).Grow(),
                 Row().Named("Stamps").Gap(8).AlignX(Align::Center).As(stampHolder))
              .Gap(0)
              .Padding({26, 24, 26, 22}))
        .BuildInto(Object());

    // The stamps keep pointers to these elements, so `levels` must not be reallocated while the
    // card exists.
    for (ProgressionDataLevel& level : card.levels) {
        SceneObject& object = stampHolder->AddChild(fmt::format("Stamp{}", level.level + 1));
        object.SetLocalRotation(StampRotation);
        stamps.emplace_back(object.Add<ProgressionStamp>(level, *this, board));
        stamps.back()->Setup(&level == card.TryGetNextLevel());
    }
}

void ProgressionDataCard::WasUnlocked(const ProgressionStamp& stamped) {
    const ProgressionDataLevel* next = data->TryGetNextLevel();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // The stamped one took on its stamped look before its animation began; the others are set
        // up again so that the new next level gets its price and button.
        if (stamps[i] != &stamped) stamps[i]->Setup(&data->levels[i] == next);
    }
    if (!next) PlatformIntegration::Instance().TriggerAchievement("Stamped Crads");
}

void ProgressionDataCard::UpdatePriceColors() {
    for (const auto& stamp : stamps) {
        stamp->UpdatePriceColor();
    }
}

Selectable* ProgressionDataCard::NextButton() const {
    const ProgressionDataLevel* next = data->TryGetNextLevel();
    // `level` counts from 0 and so indexes `stamps`: level 2 is the object "Stamp3".
    return next ? stamps.at(next->level)->button.Get() : nullptr;
}

} // namespace gleanwick
