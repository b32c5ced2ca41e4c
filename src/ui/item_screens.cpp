/*
 * Adds the item screens as children of the UI manager's object and stores the handles that the
 * manager exposes. The in-game UI must be there first, because the bin is given its screenButtons.
 */
#include "ui/item_screens.h"

#include "engine/io/asset_files.h"
#include "ui/controls/widgets.h"
#include "ui/hud/bin.h"
#include "ui/hud/hover_info/contributions_info_view.h"
#include "ui/hud/hover_info/hover_info_ui.h"
#include "ui/hud/ingame_ui.h"
#include "ui/screens/inventory/inventory_screens.h"
#include "ui/screens/messages/max_boxes_popup.h"
#include "ui/screens/messages/message_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void AddItemScreens(UIManager& ui) {
    SceneObject& root = ui.Object();
    AddInventoryScreens(ui);
    ui.hoverInfoUI = root.AddChild("HoverInfo").Add<HoverInfoUI>();
    root.AddChild("Contributions").Add<ContributionsInfoView>();
    ui.binUI = root.AddChild("Bin").Add<Bin>(ui.ingameUI->screenButtons);
    ui.messageUI = root.AddChild("Messages").Add<MessageUI>();
    // Reads into the component that was just added, so this has to follow the assignment above.
    AssetFiles::Read("data/scene/message_ui.json", *ui.messageUI);
    root.AddChild("MaxBoxesPopup").Add<MaxBoxesPopup>();
}

} // namespace gleanwick
