/*
 * Describes and checks the data that looks are built from, and answers which picture and colours
 * an entry gives a particular person. The Describe methods pass fields by name to Members and
 * report values that break a rule. IsPossibleForSelection relies on SpritesFor for its picture,
 * while recoloured materials are made on first use and kept in the entry. The static lookups all
 * read the shared LookAssets.
 */
#include "customers/looks/npc_visual_layer.h"

#include "customers/looks/look_assets.h"
#include "engine/base/random.h"
#include "engine/io/members.h"

namespace gleanwick {

void JointPlacement::Describe(Members& members) {
    members("position", position, Required);
    members("scale", scale);
}

void ColorVariant::Describe(Members& members) {
    members("targetColors", targetColors, Required);
    members.Check(!targetColors.empty(), "targetColors", "is empty");
    // Set before previewColor itself is described, so the first target colour is the default and a
    // preview colour in the data can still replace it.
    if (members.IsReading() && !targetColors.empty()) previewColor = targetColors.front();
    members("previewColor", previewColor);
}

ClothingColorList* ClothingColorList::Parse(std::string_view name) {
    return LookAssets::Get().colorLists.Find(name);
}

int ClothingColorList::GetRandomColor() const {
    return static_cast<int>(Random::Index(variants.size()));
}

void ClothingColorList::Describe(Members& members) {
    members("originalVariantPreviewColor", originalVariantPreviewColor);
    members("variants", variants);
}

// A picture for exactly this body and skin wins over the shared one. A body that is listed without
// this skin falls back to `sprites`, just like a body that is not listed at all.
const CustomerLookLayer* VisualEntry::SpritesFor(NpcBodyType bodyType, NpcSkinTone skinTone) const {
    if (const auto* skins = bodyTypes.Find(bodyType)) {
        if (const CustomerLookLayer* own = skins->Find(skinTone)) return own;
    }
    return sprites ? &*sprites : nullptr;
}

bool VisualEntry::IsPossibleForSelection(NpcBodyType bodyType, NpcSkinTone skinTone) const {
    const CustomerLookLayer* set = SpritesFor(bodyType, skinTone);
    return set && !set->playerCreatorOnly;
}

Material VisualEntry::GetColorMaterialForVariant(int variant) const {
    // With three variants, 0 to 2 pass, while -1 and 3 get the plain material.
    if (!colorVariants || variant < 0 || variant >= std::ssize(colorVariants->variants)) return {};
    const auto index = static_cast<size_t>(variant);
    // Gives every variant a slot, filled on its first request and reused afterwards. The cache
    // changes although the method is const.
    variantMaterials.resize(colorVariants->variants.size());
    Material& material = variantMaterials[index];
    if (!material.colorSwap) material = material.WithColors(sourceColors, colorVariants->variants[index].targetColors);
    return material;
}

void VisualEntry::Describe(Members& members) {
    members("sprites", sprites);
    members("bodyTypes", bodyTypes);
    members("genderRange", genderRange);
    members("sortingID", sortingID);
    members("colorVariants", colorVariants);
    members("sourceColors", sourceColors);

    // Shared sprites, when given, must hold a picture even if `bodyTypes` has some; without them,
    // one listed body is enough.
    members.Check(sprites ? !sprites->IsEmpty() : !bodyTypes.empty(), "sprites", "names no picture");
    members.Check(genderRange.x <= genderRange.y, "genderRange", "runs backwards");
    if (!colorVariants) return;
    for (const ColorVariant& variant : colorVariants->variants) {
        // WithColors gets both lists together, so two source colours call for two target colours
        // in each variant.
        members.Check(variant.targetColors.size() == sourceColors.size(), "sourceColors",
                      "must have as many colours as each variant of the colour list");
    }
    members.Check(!sprites || sourceColors.empty() || sprites->normal.HasKey(sourceColors.front().ToColor32()),
                  "sourceColors", "starts with a colour that is not among the picture's data-keys");
}

const std::vector<NpcVisualLayer*>& NpcVisualLayer::GetVisualLayers() {
    return LookAssets::Get().visualLayers;
}

NpcVisualLayer* NpcVisualLayer::Parse(std::string_view name) {
    return LookAssets::Get().layerAssets.Find(name);
}

void NpcVisualLayer::Describe(Members& members) {
    members("parentLayer", parentLayer);
    members("visualSetType", visualSetType);
    members("joint", joint);
    members("alwaysPickFirstEntry", alwaysPickFirstEntry);
    members("showsSkin", showsSkin);
    members("canBeEmpty", canBeEmpty);
    members("emptyPercentage", emptyPercentage);
    members("entries", entries, Required);
    members.Check(emptyPercentage >= 0 && emptyPercentage <= 1, "emptyPercentage", "must lie between 0 and 1");
    members.Check(!entries.Contains(""), "entries", "has an empty key, which stands for nothing");
}

} // namespace gleanwick
