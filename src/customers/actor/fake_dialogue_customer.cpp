/*
 * Places and dresses a figure for a cut-scene. Attaching builds its parts and leaves it switched
 * off; Show then puts it on a cell, aims the focus point, switches it on and gives it the
 * character's look.
 */
#include "customers/actor/fake_dialogue_customer.h"

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/io/members.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {

void FakeDialogueCustomer::OnAttach() {
    Object().SetActive(false);
    Object().Add<SortingGroup>();
    customerAnimation = Object().AddChild("Person").Add<CustomerAnimation>();
    focusPoint = Object().AddChild("FocusPoint");
}

void FakeDialogueCustomer::Show(const StoryCharacter& character) {
    // Uses the nearest available cell to the configured one. If there is none, the figure stands
    // on the configured cell regardless.
    const Vec2i place = Game().customerManager->TryGetNearestAvailableNavigationCell(cell, nullptr).value_or(cell);
    Object().SetPosition(GridSettings::Furniture().Cell2WalkWorld(place));
    Object().Get<SortingGroup>()->SetSortingOrder(Game().furnitureManager->FindSortingOrderForCell(place));
    focusPoint->SetLocalPosition(focusOffset);
    Object().SetActive(true);

    // The figure's animation is detached from game time before its first pose is played.
    customerAnimation->FollowGameTime(false);
    customerAnimation->SetLook(character);
    customerAnimation->LookRight(true);
    customerAnimation->PlayLookAnimation();
}

void FakeDialogueCustomer::Describe(Members& members) {
    members("cell", cell);
    members("focusOffset", focusOffset);
}

} // namespace gleanwick
