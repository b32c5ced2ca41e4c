/*
 * Maps the creator's JSON to its structs and rejects categories that the tabs can't use. The three
 * layers that random looks need are required next to the categories, because CharacterCreatorUI
 * dereferences them without a check.
 */
#include "ui/screens/creator/creator_design.h"

#include "engine/io/members.h"

namespace gleanwick {

void CreatorCategoryDesign::Describe(Members& members) {
    members("layer", layer, Required);
    members("icon", icon, Required);
    members("title", title, Required);
    members("view", view);
    members("showsLayerAlone", showsLayerAlone);
    members("showColorOptions", showColorOptions);
    members("ignoreOriginalColor", ignoreOriginalColor);
    members("colorsAreShared", colorsAreShared);
    // The null test comes first, so a layer that wasn't found fails the check instead of being
    // dereferenced.
    members.Check(layer && !layer->parentLayer, "layer", "must be a layer without a parent");
}

void CreatorDesign::Describe(Members& members) {
    members("categories", categories, Required);
    members("topLayer", topLayer, Required);
    members("bottomLayer", bottomLayer, Required);
    members("brilleLayer", brilleLayer, Required);
}

} // namespace gleanwick
