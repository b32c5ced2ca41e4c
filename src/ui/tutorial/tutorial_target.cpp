/*
 * Finds what a tutorial arrow points at and where that lies on the screen. FindObject picks an
 * object of the wanted kind, or follows the path when no kind is set. FindOnScreen takes a cell
 * first, and otherwise turns the found object into a rectangle in pixels. Nothing is remembered
 * between calls, so the answer follows the game as pieces, customers and trash come and go.
 */
#include "ui/tutorial/tutorial_target.h"

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/canvas/element.h"
#include "engine/io/members.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_connection.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "ui/tutorial/object_paths.h"

namespace gleanwick {
namespace {

SceneObject* FindTrash() {
    // Looks in the first room only, and needs at least one room to exist.
    const std::vector<TrashRenderer*> pieces = Game().trashManager->GetTrashIn(*Room::GetRooms().front());
    return pieces.empty() ? nullptr : &pieces.front()->Object();
}

SceneObject* FindPiece(FurnitureType type) {
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        // A piece that is being dragged is passed over, and the next one of its type is taken.
        if (piece->furnitureType == type && !piece->isDragging) return &piece->Object();
    }
    return nullptr;
}

SceneObject* FindRoomButton() {
    for (const Handle<Room>& room : Room::GetRooms()) {
        for (const Handle<RoomConnection>& button : room->roomConnections) {
            if (button->IsShown()) return &button->Object();
        }
    }
    return nullptr;
}

SceneObject* FindCustomer(CustomerState state) {
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        // A customer who was paid no longer counts, even while the state still matches.
        if (customer->state == state && !customer->wasPaid) return &figure->Object();
    }
    return nullptr;
}

/// Around the pictures by which the object is picked.
std::optional<Rect> WorldBoundsOf(const SceneObject& object) {
    // Stays empty when no sprite qualifies, which lets the caller fall back to the object's
    // position.
    std::optional<Rect> bounds;
    for (const SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) {
        if (!sprite->IsVisible() || !sprite->GetSprite() || sprite->PickLayer() == Layers::None) continue;
        const Rect part = sprite->WorldBounds();
        // The first part is taken as it is, because a union with an empty rectangle at the origin
        // would stretch the bounds to there. Parts from (2, 0) to (3, 1) and from (4, 0) to (5, 2)
        // give (2, 0) to (5, 2).
        bounds = bounds ? bounds->Union(part) : part;
    }
    return bounds;
}

} // namespace

SceneObject* TutorialTarget::FindObject() const {
    switch (thing) {
    case Thing::Trash: return FindTrash();
    case Thing::Box: return FindPiece(FurnitureType::ItemBox);
    case Thing::Table: return FindPiece(FurnitureType::Furniture);
    case Thing::RoomButton: return FindRoomButton();
    case Thing::PayingCustomer: return FindCustomer(CustomerState::Buying);
    case Thing::Host: return FindCustomer(CustomerState::TutorialConversation);
    case Thing::None: break;
    }
    // Reached only without a kind, so a path given along with a kind is ignored.
    return path.empty() ? nullptr : FindByPath(Scenes::ActiveRoot(), path, false);
}

std::optional<Rect> TutorialTarget::FindOnScreen() const {
    const Camera& camera = *Game().gameCam;
    // A cell wins over an object and gives a rectangle without size, with both corners on the same
    // point.
    if (cell) {
        const Vec2 point = camera.WorldToScreenPoint(GridSettings::Furniture().Cell2World(*cell, {}));
        return Rect{point, point};
    }
    const SceneObject* object = FindObject();
    if (!object) return std::nullopt;
    // An element already knows its place on the screen, so the camera is left out.
    if (Element* element = object->Get<Element>()) return element->ScreenRect();
    // An object without a visible picture is pointed at by its position.
    const Rect bounds = WorldBoundsOf(*object).value_or(Rect{object->Position(), object->Position()});
    return Rect{camera.WorldToScreenPoint(bounds.min), camera.WorldToScreenPoint(bounds.max)};
}

void TutorialTarget::Describe(Members& members) {
    members("object", path);
    members("thing", thing);
    members("cell", cell);
    members("side", side);
}

} // namespace gleanwick
