/*
 * Loads the colour lists, visual layers and general settings of layered looks into one shared
 * object, checks that they fit together and derives a material for each skin tone. Loading runs
 * once, from the first call of Get, and goes from the parts to the whole, because the settings are
 * checked against the layers read before them.
 */
#include "customers/looks/look_assets.h"

#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"

namespace gleanwick {
namespace {

RunLocal<LookAssets> assets;

// A child layer has no choice of its own: it is drawn with the entry key chosen for its parent. So
// its keys must exist there, and the parent must be a top layer, because the look follows the link
// one step. The parent may have entries that the child lacks; the child then shows nothing for
// them.
void CheckAgainstParent(const NpcVisualLayer& layer) {
    const NpcVisualLayer* parent = layer.parentLayer;
    if (!parent) return;
    const std::string file = "data/looks/layers/" + layer.name + ".json";
    if (parent->parentLayer) throw AssetError(file, "parentLayer: has a parent itself");
    if (layer.visualSetType != parent->visualSetType)
        throw AssetError(file, "visualSetType: differs from the parent's");
    for (const auto& [key, entry] : layer.entries) {
        if (!parent->entries.Contains(key)) throw AssetError(file, "entries." + key + ": the parent has no such entry");
    }
}

} // namespace

LookAssets& LookAssets::Get() {
    // Marked first, because the files name each other and so ask for the assets while they are being read.
    if (!std::exchange(assets->isLoaded, true)) assets->Load();
    return *assets;
}

void LookAssets::Load() {
    AssetFiles::Load("data/looks/colors", colorLists);
    AssetFiles::Load("data/looks/layers", layerAssets);
    AssetFiles::Read("data/looks/looks.json", *this);
    // Waits until all layers are read, since a parent may come from a later file than its child.
    for (const NpcVisualLayer* layer : layerAssets) {
        CheckAgainstParent(*layer);
    }
    for (const auto& [tone, color] : skinTones) {
        // Each material swaps the one skin colour used in the art for the colour of the tone; the
        // pointer and 1 form a list of a single colour.
        skinMaterials[tone] = Material{}.WithColors({&skinSourceColor, 1}, {&color, 1});
    }
}

JointPlacement LookAssets::PlacementOf(NpcBodyType bodyType, LookJoint joint) const {
    // A joint missing from the skeleton sits at the origin unstretched, but the body type itself
    // must be there, which Describe checks.
    const JointPlacement* placement = skeletons.At(bodyType).Find(joint);
    return placement ? *placement : JointPlacement{};
}

void LookAssets::Describe(Members& members) {
    members("visualLayers", visualLayers, Required);
    members("fullBodyProbability", fullBodyProbability);
    members("genderProbabilityCurve", genderProbabilityCurve, Required);
    members("skeletons", skeletons, Required);
    members("skinSourceColor", skinSourceColor, Required);
    members("skinTones", skinTones, Required);

    for (const NpcVisualLayer* layer : layerAssets) {
        // The list gives the drawing order, so a layer left out would not be drawn and one listed
        // twice would be drawn twice.
        members.Check(std::ranges::count(visualLayers, layer) == 1, "visualLayers",
                      "must list " + layer->name + " once");
    }
    members.Check(skeletons.size() == NpcBodyTypeCount, "skeletons", "must hold every body type");
    members.Check(skinTones.size() == NpcSkinToneCount, "skinTones", "must hold every skin tone");
}

} // namespace gleanwick
