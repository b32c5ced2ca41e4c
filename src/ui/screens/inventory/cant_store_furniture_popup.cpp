#include "ui/screens/inventory/cant_store_furniture_popup.h"

#include "core/lifecycle/game_manager.h"
#include "floor/furniture/furniture_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void CantStoreFurniturePopup::OnAttach() {
    const auto yes = [] { Game().furnitureManager->YesButtonCantStorePopup(); };
    const auto no = [] { Game().furnitureManager->NoButtonCantStorePopup(); };
    Dialog("CantStorePopup", Column(Icon("ui/storage", 120).AlignSelf(Align::Center), Title("Game/CantStoreTitle"),
                                    Paragraph("Game/CantStoreText").Centered(),
                                    Row(Button("No", "Game/CantStoreNo").OnClick(this, no),
                                        Button("Yes", "Game/CantStoreYes").Primary().SelectedFirst().OnClick(this, yes))
                                        .AlignX(Align::Stretch))
                                 .Width(620))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, no)
        .Hidden()
        .BuildInto(Object());
}

void CantStoreFurniturePopup::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().furnitureManager->cantStoreFurniturePopup = Object();
}

} // namespace gleanwick
