/*
 * Presents what a level unlocked as a dialog in which the goods pop up one after another. The
 * owner opens it with a level, may then replace the title, and learns through onClosed that it was
 * dismissed. The dialog is built once and its object switched on and off, so being open means
 * being active.
 */
#include "ui/screens/research/progression_item_popup.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/animator.h"
#include "floor/furniture/furniture_template.h"
#include "floor/rooms/progression_data.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"
#include "ui/screens/furniture_goods.h"

namespace gleanwick {
namespace {

constexpr float SecondsBetweenSlots = 0.08f;

Widget Slot(const FurnitureGoods& goods, float delay) {
    return Well(Column(goods.Picture(170).AlignSelf(Align::Center),
                       Label(goods.LocaID()).FontSize(Theme::SmallTextSize).Centered().MaxLines(2))
                    .Gap(Theme::SmallGap))
        .Named(goods.Name())
        .Width(220)
        .Then([delay](SceneObject& slot) {
            // The scale stays at zero through the delay and then overshoots to full size within
            // 0.25 s. The first slot waits 0.08 s and is done at 0.33 s, the sixth waits 0.48 s
            // and is done at 0.73 s.
            slot.Add<Animator>().AddEntry(
                Clip().Scale(slot, {{0, {0, 0}}, {delay, {0, 0}}, {delay + 0.25f, {1, 1}, Tween::Overshoot}}));
        });
}

} // namespace

void ProgressionItemPopup::OnAttach() {
    Dialog("Unlocked", Column(Art("ui/confetti").Height(110), Title(titleTerm).As(title),
                              Row().Named("Slots").AlignX(Align::Center).AlignY(Align::Stretch).As(slots),
                              Paragraph("Game/UnlockedText").Centered(),
                              Button("Close", "Game/UnlockedClose")
                                  .Primary()
                                  .MinWidth(280)
                                  .AlignSelf(Align::Center)
                                  .OnClick(this, &ProgressionItemPopup::Close))
                           .Gap(20)
                           .MinWidth(620))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, &ProgressionItemPopup::Close)
        .As(navigationGroup)
        .Hidden()
        .BuildInto(Object());
}

void ProgressionItemPopup::Open(const ProgressionDataLevel& level) {
    Log::Info("Open ProgressionItemPopup");
    Object().SetActive(true);
    // An earlier NameTheGiver may have left its own title here.
    title->SetTerm(titleTerm);
    slots->DestroyChildren();
    const std::vector<FurnitureGoods> goods = FurnitureGoods::Of(level);
    // Goods beyond SlotCount get no slot.
    for (std::size_t i = 0; i < std::min(goods.size(), SlotCount); ++i) {
        Slot(goods[i], SecondsBetweenSlots * static_cast<float>(i + 1)).Build(*slots);
    }
}

void ProgressionItemPopup::NameTheGiver(std::string_view titleTerm, std::string key, std::string term) {
    title->SetTermWithParameter(titleTerm, std::move(key), std::move(term));
}

void ProgressionItemPopup::Close() {
    // The button, the back action and an owner can all end up here, but onClosed must be raised
    // once for each opening.
    if (!IsOpen()) return;
    // Goes inactive before the event, so handlers find IsOpen false, and one that calls Close
    // again stops at the check above.
    Object().SetActive(false);
    onClosed.Raise();
}

bool ProgressionItemPopup::IsOpen() const {
    return Object().IsActiveSelf();
}

void ProgressionItemPopup::PushToNavigationGroupStack() {
    Game().navigationGroupManager->PushGroupToStack(*navigationGroup);
}

} // namespace gleanwick
