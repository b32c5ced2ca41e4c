/*
 * Builds the popup hidden and hands its object to the box manager, which can then show it; the
 * button and the back key both only hide it, so the same object serves again.
 */
#include "ui/screens/messages/max_boxes_popup.h"

#include "core/lifecycle/game_manager.h"
#include "items/boxes/box_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void MaxBoxesPopup::OnAttach() {
    const auto close = [this] { Object().SetActive(false); };
    Dialog("MaxBoxesPopup",
           Column(Row(Icon("boxes/plain_rose", 130), Icon("boxes/plain_teal", 130)).Gap(0).AlignSelf(Align::Center),
                  Title("Game/MaxBoxesTitle"), Paragraph("Game/MaxBoxesText").Centered(),
                  Button("Okay", "Game/MaxBoxesOkay").Primary().SelectedFirst().OnClick(this, close))
               .Width(700))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, close)
        .Hidden()
        .BuildInto(Object());
}

// The manager gets the object itself, so closing must not destroy it.
void MaxBoxesPopup::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().boxManager->maxBoxesReachedPopup = Object();
}

} // namespace gleanwick
