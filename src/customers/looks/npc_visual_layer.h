#pragma once

#include "customers/looks/customer_look_layer.h"
#include "customers/looks/look_skeleton.h"
#include "engine/render/material.h"

#include <optional>
#include <vector>

namespace gleanwick {

/// One way to colour an entry.
struct ColorVariant {
    Color previewColor;
    std::vector<Color> targetColors;

    void Describe(Members& members);
};

/// The colours that entries are offered in. A data asset.
class ClothingColorList {
public:
    static ClothingColorList* Parse(std::string_view name);
    const std::string& AssetName() const { return name; }

    int GetRandomColor() const;
    void Describe(Members& members);

    std::string name;
    Color originalVariantPreviewColor;
    std::vector<ColorVariant> variants;
};

/// One choice of a layer: a hairstyle, a jumper.
class VisualEntry {
public:
    /// Null when the entry has nothing for that body and skin.
    const CustomerLookLayer* SpritesFor(NpcBodyType bodyType, NpcSkinTone skinTone) const;
    bool IsPossibleForSelection(NpcBodyType bodyType, NpcSkinTone skinTone) const;
    bool Suits(int genderValue) const { return genderValue >= genderRange.x && genderValue <= genderRange.y; }

    int GetRandomColor() const { return colorVariants ? colorVariants->GetRandomColor() : -1; }
    /// The plain material for -1 and for any variant that the entry does not have.
    Material GetColorMaterialForVariant(int variant) const;

    void Describe(Members& members);

    Vec2i genderRange{-100, 100};
    int sortingID = 0;                        ///< The order in the character creator.
    std::optional<CustomerLookLayer> sprites; ///< For every body and skin that `bodyTypes` leaves out.
    OrderedMap<NpcBodyType, OrderedMap<NpcSkinTone, CustomerLookLayer>> bodyTypes;
    ClothingColorList* colorVariants = nullptr;
    std::vector<Color> sourceColors;

private:
    // Kept here and not on the colour list, which entries with different source colours may share.
    mutable std::vector<Material> variantMaterials;
};

/// One layer of the stack that people are drawn from. A data asset, saved by its name.
class NpcVisualLayer {
public:
    /// Every layer, from front to back.
    static const std::vector<NpcVisualLayer*>& GetVisualLayers();
    static NpcVisualLayer* Parse(std::string_view name);
    const std::string& AssetName() const { return name; }

    bool IsEmpty() const { return entries.empty(); }
    bool IsWornWith(VisualSetType setType) const {
        return visualSetType == VisualSetType::Any || visualSetType == setType;
    }

    void Describe(Members& members);

    std::string name;
    /// A layer with a parent is never chosen: it shows its entry of the parent's key, in the parent's colours.
    NpcVisualLayer* parentLayer = nullptr;
    VisualSetType visualSetType = VisualSetType::Any;
    LookJoint joint = LookJoint::Root;
    bool alwaysPickFirstEntry = false;
    bool showsSkin = false; ///< Its pictures take the colour of the look's skin tone.
    bool canBeEmpty = false;
    float emptyPercentage = 1;
    OrderedMap<std::string, VisualEntry> entries;
};

/// One drawable layer of a look.
struct NpcVisualLayerResult {
    const NpcVisualLayer* info = nullptr;
    const CustomerLookLayer* value = nullptr;
    Material material;
    JointPlacement placement;
};

} // namespace gleanwick
