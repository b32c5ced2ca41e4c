#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class InventoryBox;
class Members;

/// The player's storage boxes. A running game has at least one.
class ItemInventory : public BrinBehaviour {
public:
    /// Columns and rows of every box.
    Vec2i boxSize;
    std::vector<std::shared_ptr<InventoryBox>> itemBoxes;

    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void Describe(Members& members);

    std::shared_ptr<InventoryBox> NewBox(std::string boxName = "My Box", Color color = {1, 0, 1, 1});
};

} // namespace gleanwick
