#include "customers/actor/fake_dialogue_customer.h"

#include "customers/actor/customer_animation.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void FakeDialogueCustomer::OnAttach() {
    Object().SetActive(false);
    Object().Add<SortingGroup>();
    customerAnimation = Object().AddChild("Person").Add<CustomerAnimation>();
    focusPoint = Object().AddChild("FocusPoint");
    focusPoint->SetLocalPosition({0, 1.5f});
}

} // namespace gleanwick
