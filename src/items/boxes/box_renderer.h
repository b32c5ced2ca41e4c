#pragma once

#include "floor/furniture/furniture.h"

#include <memory>
#include <optional>

namespace gleanwick {

class ItemBox;

/// A bought box on the shop floor. A click takes out its next item and a right click moves it; empty, it goes away.
class BoxRenderer : public Furniture {
public:
    SoundEvent sfxTakeFromBox = "box/take";
    SoundEvent sfxPutBackIntoBox = "box/put_back";

    /// Set while the tutorial waits for the player to move a box.
    static inline RunLocal<bool> TakingItemBlocked;

    /// The nearest cell where a box is out of the customers' way.
    static std::optional<Vec2i> FindFreeCell(Vec2i near);
    /// Puts a box on the floor, by default where deliveries arrive. Null without a free cell and for an empty box.
    static BoxRenderer* CreateNewFrom(const std::shared_ptr<ItemBox>& box, std::optional<Vec2i> near = {});

    /// Null when the link is lost.
    const std::shared_ptr<ItemBox>& GetItemBox() const { return itemBox; }
    bool HasBox() const { return itemBox != nullptr; }
    void InitWithBox(std::shared_ptr<ItemBox> box);
    /// Refreshes the pictures, or removes the piece when there is nothing in it.
    void UpdateBox();
    bool IsInStoreArea() const;
    void SpawnSpecial(Item& item);
    void PlayPutBackSound() const;

    void HighlightBox();
    void UnHighlightBox();
    /// The warning that the box keeps the shop from opening.
    void BeginUIHighlight();
    void StopUIHighlight();

    void GameStart(const SerializedFurniture& saved) override;
    SerializedFurniture Serialize() override;
    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 clickPos) override;
    void MouseEnter() override;
    void MouseExit() override;
    void Flip() override;
    void PlaceAt(Vec2 position) override;

protected:
    void Build(const FurnitureTemplate& source) override;
    void Start() override;

private:
    bool CanBeHandled() const;
    void TakeOutItem();

    std::shared_ptr<ItemBox> itemBox;
    Handle<SpriteRenderer> boxSpriteRenderer;
    Handle<SpriteRenderer> lid;
    Handle<SceneObject> warningIcon;
    RoutineHandle blink;
};

} // namespace gleanwick
