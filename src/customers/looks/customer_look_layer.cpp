/*
 * Holds the pictures of one sprite set, hands out the one for a pose and fills in missing poses
 * while the set is read. Lookup by name is passed on to the index in CustomerLook, which loads the
 * look sets at first use.
 */
#include "customers/looks/customer_look_layer.h"

#include "customers/looks/customer_look.h"
#include "engine/io/members.h"

namespace gleanwick {
namespace {

void CompletePose(Sprite& pose, const Sprite& normal, std::string_view suffix) {
    // The other picture is looked for under the normal one's name, so without a normal picture
    // there is nothing to search: "hat" leads to "hat_excited".
    if (!pose && normal) pose = Sprite::Find(std::string(normal.Name()).append(suffix));
    if (!pose) pose = normal;
}

} // namespace

const CustomerLookLayer* CustomerLookLayer::Parse(std::string_view id) {
    return CustomerLook::Parse(id);
}

// The reference points into this sprite set and is good for as long as the set exists.
const Sprite& CustomerLookLayer::SpriteFor(CustomerLookLayerState pose) const {
    if (pose == CustomerLookLayerState::Excited) return excited;
    return pose == CustomerLookLayerState::Looking ? looking : normal;
}

CustomerLookLayer CustomerLookLayer::Clone() const {
    CustomerLookLayer copy = *this;
    copy.playerCreatorOnly = true;
    return copy;
}

void CustomerLookLayer::Describe(Members& members) {
    members("name", name);
    members("playerCreatorOnly", playerCreatorOnly);
    members("weight", weight);
    members("normal", normal);
    members("excited", excited);
    members("looking", looking);
    // Checking and completing change or judge what was read, so writing stops here and leaves the
    // set as it is.
    if (members.IsWriting()) return;
    members.Check(weight >= 1 && weight <= 10, "weight", "must lie between 1 and 10");
    CompletePose(excited, normal, "_excited");
    CompletePose(looking, normal, "_looking");
}

} // namespace gleanwick
