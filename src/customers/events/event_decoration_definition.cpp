/*
 * Reads one placement of an event decoration and, in strict mode, also checks that the piece suits
 * the purpose.
 */
#include "customers/events/event_decoration_definition.h"

#include "engine/io/members.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_id.h"

namespace gleanwick {

void EventDecorationDefinition::Describe(Members& members) {
    members("furniture", furniture, Required);
    members("position", position, Required);
    members("flipped", flipped);
    // Outside strict mode a null or differently typed piece passes; GameEventInstance::Describe
    // filters such placements out of its own list afterwards.
    if (!members.IsStrict()) return;

    members.Check(furniture && furniture->furnitureType == FurnitureType::EventDecoration, "furniture",
                  "must be of the type EventDecoration");
    const FurnitureTemplate& piece = *furniture->furnitureTemplate;
    members.Check(piece.canBeDeleted && piece.grids.empty() && piece.category->hidden, "furniture",
                  "must be deletable, without slots and in a hidden category");
}

} // namespace gleanwick
