/*
 * Builds a piece from its template, restores and records it, and keeps its claim on floor cells,
 * its pictures and its hover feedback in step with its state. Instantiate makes the object and its
 * parts; after that a piece is either given a saved record by GameStart or taken up by a drag, and
 * Start then registers it for picking. The footprint depends on isFlipped, so the pose is set
 * before the cell, and a claim has to be released before either changes. Outline and tooltip
 * follow from isDragging, canBePlaced and whether customers can reach the piece.
 */
#include "floor/furniture/furniture.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/counter.h"
#include "floor/furniture/cycling_decoration.h"
#include "floor/furniture/furniture_customer_points_helper.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/furniture/furniture_tooltip.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/trash/trash_can.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {

namespace {

/// No clickable has this colour: a piece that shows it hides what is behind it and cannot be picked itself.
constexpr Color32 BlockingColor{255, 255, 255, 255};
constexpr float TransparencySpriteAmount = 0.6f;
constexpr float BlinkSeconds = 0.3f;

Furniture& AddBehaviour(SceneObject& object, FurnitureTemplate::Behaviour behaviour) {
    switch (behaviour) {
    case FurnitureTemplate::Behaviour::TrashCan: return object.Add<TrashCan>();
    case FurnitureTemplate::Behaviour::BoxRenderer: return object.Add<BoxRenderer>();
    case FurnitureTemplate::Behaviour::Counter: return object.Add<Counter>();
    case FurnitureTemplate::Behaviour::CyclingDecoration: return object.Add<CyclingDecoration>();
    case FurnitureTemplate::Behaviour::Furniture: break;
    }
    return object.Add<Furniture>();
}

} // namespace

Furniture& Furniture::Instantiate(const FurnitureTemplate& design, SceneObject& parent) {
    FurnitureID::Init();
    SceneObject& object = parent.Instantiate(design.name, [&](SceneObject& made) {
        Furniture& piece = AddBehaviour(made, design.behaviour);
        // Copies the shared properties alone and leaves the rest of the piece at its defaults. It
        // comes first because Land reads furnitureType; Land also needs the sorting group made
        // below.
        static_cast<FurnitureProperties&>(piece) = design;
        piece.source = &design;
        piece.sortingGroup = made.Add<SortingGroup>();
        piece.Land();
        piece.Build(design);
    });
    return *object.Get<Furniture>();
}

void Furniture::Build(const FurnitureTemplate& design) {
    // One renderer per layer, in the template's order: UpdateTransform pairs them by index, so a
    // subclass has to append its own pictures after these.
    for (const FurnitureTemplate::Layer& layer : design.layers) {
        spriteRenderers.emplace_back(
            Object().AddChild("Layer").Add<SpriteRenderer>(layer.original, layer.sortingOrder));
    }
    for (const GridProperties& properties : design.grids) {
        SceneObject& object = Object().AddChild("Grid");
        object.SetLocalPosition(properties.offset);
        grids.emplace_back(object.Add<FurniturePlacementGrid>(properties, *this));
    }
}

void Furniture::Start() {
    SelectionManager& selection = *Game().selectionManager;
    colorID = selection.GetNextID();
    selection.Set(colorID, this);
    // The renderers take their pick colour from colorID, so this has to follow the registration.
    SelectionModeChanged(selection.SelectionMode());
    customerPoints = FurnitureCustomerPointsHelper::RemoveAdjacentCustomerPoints(customerPoints);
}

void Furniture::OnDestroy() {
    if (GameManager::GameIsRunning && Game().selectionManager) Game().selectionManager->Unset(colorID, this);
}

void Furniture::GameStart(const SerializedFurniture& saved) {
    Object().SetPosition(saved.pos);
    isFlipped = saved.flip;
    isRotated = saved.rot;
    // Needs isFlipped, since flipping swaps the footprint: a 2 by 1 piece flipped at (4, 7) covers
    // 1 by 2 cells and gets maxCell (5, 9).
    SetCell(saved.cell);
    gameID = saved.gameID != 0 ? saved.gameID : Game().selectionManager->GetGameID();
    eventDecoId = saved.eventDecoId;
    // A restored piece counts as placed before, so a cancelled drag can put it back here.
    RememberPose(saved.pos);
    UpdateTransform();
    UpdateCellsObjectWasPlacedDown(true);

    // Stops at the shorter list, so a template that has gained or lost grids since the save does
    // not run past either end.
    for (std::size_t i = 0; i < grids.size() && i < saved.grids.size(); ++i) {
        grids[i]->GameStart(saved.grids[i]);
    }
    Object().name = fmt::format("{} (GID: {})", ID->name, gameID);
}

SerializedFurniture Furniture::Serialize() {
    SerializedFurniture record;
    if (furnitureType == FurnitureType::PrePlacedFurniture) return record;

    record.type = ID;
    record.gameID = gameID;
    record.cell = cell;
    record.pos = Object().Position();
    record.flip = isFlipped;
    record.rot = isRotated;
    record.eventDecoId = eventDecoId;
    for (const auto& grid : grids) {
        record.grids.push_back(grid->Serialize());
    }
    return record;
}

void Furniture::DayEnded() {
    for (const auto& grid : grids) {
        grid->DayEnded();
    }
}

void Furniture::SetCell(Vec2i lowest) {
    cell = lowest;
    maxCell = cell + Footprint();
}

void Furniture::UpdateCellsObjectWasPlacedDown(bool wasPlacedDown) {
    // Without this test a second claim would count a carpet or a hidden cell twice, and the
    // matching release would leave the counters above zero.
    if (std::exchange(holdsCells, wasPlacedDown) == wasPlacedDown) return;

    GridManager& grid = *Game().gridManager;
    const int change = wasPlacedDown ? 1 : -1;
    // The release walks the footprint from the current cell and isFlipped, so it has to run before
    // either is changed.
    for (int x = 0; x < Footprint().x; ++x) {
        for (int y = 0; y < Footprint().y; ++y) {
            RoomCellData& covered = grid.GetCell(cell + Vec2i{x, y});
            if (covered.invalid) continue;
            if (furnitureType == FurnitureType::Carpet) {
                // Carpets are counted and leave isBlocked alone, so lifting one does not unblock a
                // cell under another piece.
                covered.carpetsCounter += change;
            } else {
                covered.isBlocked = wasPlacedDown;
            }
            covered.SetWalkCellsDirty();
        }
    }

    // A room that is bought meanwhile brings cells that this piece never counted, so it remembers those it did.
    if (wasPlacedDown) {
        cellsHidden.clear();
        for (const Vec2i offset : hiddenCells) {
            if (!grid.GetCell(cell + Oriented(offset)).invalid) cellsHidden.push_back(cell + Oriented(offset));
        }
    }
    for (const Vec2i hidden : cellsHidden) {
        grid.GetCell(hidden).hiddenCounter += change;
        grid.GetCell(hidden).SetWalkCellsDirty();
    }
}

Vec2 Furniture::GetMouseOffset() const {
    // A flipped piece is mirrored, which swaps the axes of the grid, so the offset is swapped
    // along with the footprint.
    const Vec2 origin = isFlipped ? Vec2{mouseOffset.y, mouseOffset.x} : mouseOffset;
    return GridSettings::Furniture().Cell2World(Footprint().ToVec2() / 2, origin);
}

void Furniture::Flip() {
    // A piece that can be rotated goes through four poses: plain, flipped, rotated, rotated and
    // flipped, then plain again. This reads isFlipped before it changes, so isRotated switches on
    // every second flip.
    if (canBeRotated && isFlipped) isRotated = !isRotated;
    isFlipped = !isFlipped;
    UpdateTransform();
    Game().audioManager->FlipBig(Object());
}

void Furniture::UpdateTransform() {
    const Vec2 scale{isFlipped ? -1.0f : 1.0f, 1};
    Object().SetLocalScale(scale);
    // The tooltip is a child of the piece, so the same negative scale cancels out and its text
    // stays readable.
    if (tooltip) tooltip->Object().SetLocalScale(scale);
    if (!canBeRotated) return;

    for (std::size_t i = 0; i < source->layers.size(); ++i) {
        const FurnitureTemplate::Layer& layer = source->layers[i];
        spriteRenderers[i]->SetSprite(isRotated ? layer.alternativeSprite : layer.original);
    }
}

void Furniture::SetSortingOrder(int order) {
    sortingGroup->SetSortingOrder(order);
}

int Furniture::SortingOrder() const {
    return sortingGroup->SortingOrder();
}

bool Furniture::IsLockedByEvent() const {
    // Holds event decorations in place while the shop is open or closing; Click and MouseEnter
    // both ask.
    return furnitureType == FurnitureType::EventDecoration && Game().shopManager->ShopIsOpenOrClosing();
}

void Furniture::Click(Vec2 /*clickPos*/) {
    if (IsClickable() && !ShopManager::IsPaused() && !IsLockedByEvent()) StartDragging();
}

void Furniture::MouseEnter() {
    const GameState state = Game().stateManager->CurrentGameState();
    const bool isOnTheFloor =
        state == GameState::Game || state == GameState::ItemPlacement || state == GameState::FurniturePlacement;
    if (BrinInput::IsTouchscreen() || !isOnTheFloor || destroyed || IsLockedByEvent() || !IsClickable()) return;

    ShowOutline(true);
    CheckTooltips(true);
    PlayHoverSound();
    Game().extraGlyphs->ShowPickupGlyph(true);
    HighlightDecoItems(true);
}

void Furniture::MouseExit() {
    // Asks for less than MouseEnter, so that a highlight is still taken away when the game state
    // or the shop has changed since the pointer came in.
    if (destroyed || BrinInput::IsTouchscreen()) return;
    ShowOutline(false);
    Game().extraGlyphs->ShowPickupGlyph(false);
    CheckTooltips(false);
    HighlightDecoItems(false);
}

void Furniture::PlayHoverSound() {
    AudioExtensions::PlayAt(OnSelectSfx, Object(), Game().audioManager->furnitureHoverDefault);
}

void Furniture::SelectionModeChanged(IDMode mode) {
    const bool isSelectable = mode == IDMode::Furniture || mode == IDMode::Both ||
                              furnitureType == FurnitureType::ItemBox || furnitureType == FurnitureType::Interactable;
    for (const auto& renderer : spriteRenderers) {
        renderer->SetPick(isSelectable ? colorID : BlockingColor, Layers::Items | Layers::Furniture);
    }
}

void Furniture::ShowOutline(bool show) {
    isOutlined = show;
    RefreshOutline();
}

void Furniture::RefreshOutline() {
    if (!isOutlined) {
        sortingGroup->ClearOutline();
    } else {
        // canBePlaced is false by default and GameStart leaves it so, hence the test for
        // isDragging; otherwise a restored piece could get a red outline on hover.
        sortingGroup->SetOutline(isDragging && !canBePlaced ? outlinePlacementImpossibleColor : Color::White());
    }
}

void Furniture::SetFurnitureCanBePlaced(bool placeable) {
    canBePlaced = placeable;
    RefreshOutline();
    for (const auto& renderer : spriteRenderers) {
        renderer->SetAlpha(placeable ? 1 : TransparencySpriteAmount);
    }
}

Routine Furniture::ErrorRedHighlightBlinking() {
    for (float elapsed = 0; elapsed < BlinkSeconds; elapsed += Time::DeltaTime()) {
        sortingGroup->SetOutline(Lerp(outlinePlacementImpossibleColor, Color::White(), elapsed / BlinkSeconds));
        co_await NextFrame();
    }
    RefreshOutline();
}

void Furniture::HighlightDecoItems(bool highlight) {
    for (const auto& grid : grids) {
        for (const auto& item : grid->itemRenderers) {
            if (item && item->lockedAsDecoration) item->ShowDecoHighlightForFurnitureHover(highlight);
        }
    }
}

void Furniture::CheckTooltips(bool mouseIsIn) {
    // An unreachable piece shows its warning sign even without the pointer; the remarks need the
    // pointer on it. A dragged piece gets no warning, as it stands nowhere yet.
    const bool warning = !isDragging && !IsAccessible();
    const bool discounted = mouseIsIn && IsDiscounted();
    if (!warning && !discounted) return HideTooltips();

    Tooltip().ShowWarningSign(warning);
    Tooltip().ShowRemarks(mouseIsIn && warning ? "Game/FurnitureUnreachable" : "",
                          discounted ? "Game/FurnitureDiscounted" : "");
}

FurnitureTooltip& Furniture::Tooltip() {
    if (!tooltip) {
        const Rect picture = previewSprite.PaintedBounds();
        SceneObject& object = Object().AddChild("Tooltip");
        object.SetLocalPosition({picture.Center().x, picture.max.y});
        // Matches a piece that is already mirrored; later flips are passed on by UpdateTransform.
        object.SetLocalScale(Object().LocalScale());
        tooltip = object.Add<FurnitureTooltip>();
    }
    return *tooltip;
}

void Furniture::HideTooltips() {
    // Does not call Tooltip(), which would make one just to hide it.
    if (!tooltip) return;
    tooltip->ShowWarningSign(false);
    tooltip->ShowRemarks();
}

} // namespace gleanwick
