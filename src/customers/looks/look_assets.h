#pragma once

#include "customers/looks/npc_visual_layer.h"
#include "engine/base/curve.h"
#include "engine/io/asset_list.h"

namespace gleanwick {

/// Everything under assets/data/looks that layered looks are made from (docs/people.md).
class LookAssets {
public:
    /// Reads and checks the files at first use. Throws AssetError.
    static LookAssets& Get();

    JointPlacement PlacementOf(NpcBodyType bodyType, LookJoint joint) const;
    const Material& SkinMaterial(NpcSkinTone skinTone) const { return skinMaterials.At(skinTone); }

    void Describe(Members& members);

    AssetList<ClothingColorList> colorLists;
    AssetList<NpcVisualLayer> layerAssets;
    std::vector<NpcVisualLayer*> visualLayers; ///< From front to back.
    float fullBodyProbability = 0.05f;
    Curve genderProbabilityCurve;
    OrderedMap<NpcBodyType, LookSkeleton> skeletons;
    Color skinSourceColor;
    OrderedMap<NpcSkinTone, Color> skinTones;

private:
    void Load();

    OrderedMap<NpcSkinTone, Material> skinMaterials;
    bool isLoaded = false;
};

} // namespace gleanwick
