/*
 * Links selection colours to clickables and keeps at most one of them hovered. UpdateHover reads
 * the colour under the pointer from IDCamera and passes it to SelectID, which asks the registered
 * reaches first and the colour table second, and sends MouseExit and MouseEnter when the result
 * changes. Colours are drawn at random from a stock that Unset refills. The game-wide ids are a
 * separate counter that travels with the save.
 */
#include "input/selection/selection_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "input/actions/brin_input.h"
#include "input/selection/id_camera.h"

namespace gleanwick {
namespace {
constexpr int ColorsPerBatch = 128;
constexpr std::uint8_t ColorStep = 5;
} // namespace

void SelectionManager::SceneAwake() {
    ResetCounter();
    Game().selectionManager = this;
}

void SelectionManager::BeforeGameStart(BrinSaveGame& save) {
    // Continuing from the saved count keeps new ids apart from those handed out before the save.
    // GetGameID raises it first, so a saved 40 gives 41 next.
    gameIDCounter = save.gameIDCounter;
}

void SelectionManager::SaveGame(BrinSaveGame& save) {
    save.gameIDCounter = gameIDCounter;
}

void SelectionManager::ResetCounter() {
    cachedColors.clear();
    counterColor = {0, 0, 0, 255};
}

// Counts like an odometer in steps of 5, with red as the fastest digit: (5, 0, 0) comes first, and
// after (255, 0, 0) red falls to 0 and green carries, giving (0, 5, 0).
Color32 SelectionManager::GenerateNextColor() {
    for (std::uint8_t* channel : {&counterColor.r, &counterColor.g, &counterColor.b}) {
        if (*channel <= 255 - ColorStep) {
            *channel += ColorStep;
            return counterColor;
        }
        *channel = 0;
    }
    ResetCounter();
    return counterColor;
}

Color32 SelectionManager::GetNextID() {
    if (cachedColors.empty()) {
        for (int i = 0; i < ColorsPerBatch; ++i) {
            cachedColors.push_back(GenerateNextColor());
        }
        return GenerateNextColor();
    }
    // Moving the random pick to the end lets it be removed without shifting the others.
    std::swap(Random::Pick(cachedColors), cachedColors.back());
    const Color32 color = cachedColors.back();
    cachedColors.pop_back();
    return color;
}

void SelectionManager::Set(Color32 color, Handle<IClickable> clickable) {
    selectionList[color] = std::move(clickable);
}

void SelectionManager::Unset(Color32 color, const IClickable* clickable) {
    // Only the present owner frees a colour. A clickable that lost it to a later Set would
    // otherwise put a colour still in use back into the stock.
    if (clickable && Find(color) == clickable) {
        selectionList.erase(color);
        cachedColors.push_back(color);
    }
    if (activeClickable == clickable) activeClickable = nullptr;
}

Handle<IClickable> SelectionManager::Find(Color32 color) const {
    const auto found = selectionList.find(color);
    return found == selectionList.end() ? nullptr : found->second;
}

void SelectionManager::UpdateHover() {
    if (!GameManager::GameIsRunning || BrinInput::IsTouchscreen() || Game().shopManager->ShopIsClosed()) return;
    const GameState state = Game().stateManager->CurrentGameState();
    if (state == GameState::Game || state == GameState::PaintShop) SelectID(Game().IdCamera->GetSelectedID());
}

void SelectionManager::SetReach(Handle<IClickable> clickable, Reach reach) {
    // Drops an earlier reach of the same clickable, so that each has one at most, and also entries
    // whose object is gone.
    UnsetReach(clickable.Get());
    reaches.emplace_back(std::move(clickable), std::move(reach));
}

void SelectionManager::UnsetReach(const IClickable* clickable) {
    std::erase_if(reaches, [clickable](const auto& entry) { return !entry.first || entry.first == clickable; });
}

Handle<IClickable> SelectionManager::FindReaching(Vec2 point) const {
    Handle<IClickable> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& [clickable, reach] : reaches) {
        if (!clickable || !clickable->IsClickable()) continue;
        const std::optional<Rect> area = reach();
        if (!area || !area->Contains(point)) continue;
        const float distance = (area->Center() - point).Length();
        // The comparison is strict, so of two equally near reaches the one registered earlier
        // wins.
        if (distance < nearestDistance) {
            nearest = clickable;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void SelectionManager::SelectID(Color32 color) {
    const bool isCovered = BrinInput::IsPointerOverUI() && !BrinInput::IsTouchscreen();
    Handle<IClickable> found = isCovered ? nullptr : FindReaching(BrinInput::MousePosition());
    if (!found && !isCovered) found = Find(color);
    if (found == activeClickable) return;

    // The active handle is already null while MouseExit runs, and the old object hears of its exit
    // before the new one hears of its enter.
    if (const Handle<IClickable> left = std::exchange(activeClickable, nullptr)) left->MouseExit();
    activeClickable = found;
    if (found && found->IsClickable()) found->MouseEnter();
}

Furniture* SelectionManager::TryGetSelectedFurniture() const {
    return Find(Game().IdCamera->GetSelectedID()).As<Furniture>().Get();
}

IDMode SelectionManager::SelectionMode() const {
    return Game().IdCamera->SelectionMode();
}

void SelectionManager::SetSelectionMode(IDMode mode) {
    Game().IdCamera->SwitchIDMode(mode);
    selectionModeChanged.Raise(mode);
    // None is not remembered, so after Items and then None, RestoreSelectionMode goes back to
    // Items.
    if (mode != IDMode::None) lastRealSelectionMode = mode;
}

ItemRenderer* SelectionManager::TryGetItemRenderer(std::uint32_t id) const {
    const auto found = itemRenderers.find(id);
    return found == itemRenderers.end() ? nullptr : found->second.Get();
}

} // namespace gleanwick
