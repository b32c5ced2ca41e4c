#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "input/selection/clickable.h"
#include "input/selection/id_mode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace gleanwick {

class Furniture;
class ItemRenderer;

/// Knows every clickable world object by its selection colour and tells them when they are hovered.
/// It also hands out the game-wide object ids and finds placed items by theirs.
///
/// A clickable takes a colour (GetNextID), gives it to its sprites (SpriteRenderer::SetPick), registers (Set), and
/// calls Unset when it is destroyed.
class SelectionManager : public BrinBehaviour {
public:
    Handle<IClickable> activeClickable;
    Event<IDMode> selectionModeChanged;

    Color32 GetNextID();
    void Set(Color32 color, Handle<IClickable> clickable);
    void Unset(Color32 color, const IClickable* clickable);
    /// Makes the object of that colour the hovered one.
    void SelectID(Color32 color);
    /// Hovers what is under the pointer now, where the state of the game allows hovering.
    void UpdateHover();
    /// Screen pixels within which a clickable is taken before whatever the colours show there; none while it waits for
    /// no click. A customer waiting to pay reaches out around the small bubble that floats over the till.
    using Reach = std::function<std::optional<Rect>()>;
    void SetReach(Handle<IClickable> clickable, Reach reach);
    void UnsetReach(const IClickable* clickable);
    /// Of the clickables that reach the point, the one whose reach is centred nearest; else null.
    Handle<IClickable> FindReaching(Vec2 point) const;
    /// The piece under the pointer now, or null.
    Furniture* TryGetSelectedFurniture() const;

    IDMode SelectionMode() const;
    void SetSelectionMode(IDMode mode);
    void RestoreSelectionMode() { SetSelectionMode(lastRealSelectionMode); }
    IDMode LastRealSelectionMode() const { return lastRealSelectionMode; }

    std::uint32_t GetGameID() { return ++gameIDCounter; }
    std::uint32_t GameIDCounter() const { return gameIDCounter; }

    void Register(Handle<ItemRenderer> item, std::uint32_t id) { itemRenderers[id] = std::move(item); }
    void Unregister(std::uint32_t id) { itemRenderers.erase(id); }
    ItemRenderer* TryGetItemRenderer(std::uint32_t id) const;

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

private:
    void Update() override { UpdateHover(); }

    void ResetCounter();
    Color32 GenerateNextColor();
    Handle<IClickable> Find(Color32 color) const;

    std::unordered_map<Color32, Handle<IClickable>> selectionList;
    std::vector<std::pair<Handle<IClickable>, Reach>> reaches;
    std::unordered_map<std::uint32_t, Handle<ItemRenderer>> itemRenderers;
    std::vector<Color32> cachedColors;
    Color32 counterColor{0, 0, 0, 255};
    std::uint32_t gameIDCounter = 0;
    IDMode lastRealSelectionMode = IDMode::None;
};

} // namespace gleanwick
