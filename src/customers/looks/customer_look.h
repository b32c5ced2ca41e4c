#pragma once

#include "customers/looks/customer_look_layer.h"

#include <optional>
#include <span>
#include <vector>

// Sprite-set looks: the simpler look model, a plain stack of whole-figure pictures. The game itself uses only their
// index by name, through which saved sprite sets are read back; drawing them at random is for trying out new sets.

namespace gleanwick {

class SpriteRenderer;

/// The sprite sets of one set layer for one skin tone.
struct CustomerLookLayerList {
    std::string skintone;
    std::string copyFromOtherLayer; ///< A note for artists.
    std::vector<CustomerLookLayer> sprites;

    void Describe(Members& members);
};

/// One layer of a look set.
class CustomerLookSetLayer {
public:
    /// The sprites for the skin tone, or those of the first list when no list has it.
    std::span<const CustomerLookLayer> GetSkinLayers(std::string_view skintone) const;
    std::vector<std::string> GetAllSetNames(std::string_view skintone) const;

    /// The index of a sprite set drawn by weight; -1 for none.
    int GenerateRandomLayer(std::string_view skintone) const;
    const CustomerLookLayer* GetPrepicked(std::string_view skintone, int index) const;

    /// Authoring: files a picture under its name, for the skin tones that `skintone` contains ("" and "All": all).
    void AddSprite(std::string_view skintone, std::string_view spriteName, const Sprite& sprite);
    /// Authoring: drops the sprite sets that have no picture, and all of an ignored layer.
    void CheckNullRefs();

    void Describe(Members& members);

    std::string name;
    bool ignore = false;
    std::string tiedToLayer; ///< Reuses the index picked for the layer of that name.
    float emptyWeight = 0;
    std::vector<CustomerLookLayerList> skinLayers;
};

/// A look as a stack of sprite sets, in drawing order.
class CustomerLook {
public:
    /// Loads data/looks/sets and indexes its sprite sets, once.
    static void Init();
    static const CustomerLookLayer* Parse(std::string_view id);
    static std::optional<CustomerLook> GetRandomLook();

    void ApplyLookState(CustomerLookLayerState pose, bool ignoreSortingOrder,
                        std::span<SpriteRenderer* const> renderers) const;
    void ApplyWithLimit(CustomerLookLayerState pose, size_t max, std::span<SpriteRenderer* const> renderers) const;
    bool IsUnique() const { return true; }

    void Describe(Members& members);

    std::vector<const CustomerLookLayer*> layers;
    std::string voice;
};

/// A family of sprite-set looks. A data asset.
class CustomerLookSet {
public:
    CustomerLook GenerateRandomLook() const;
    void Describe(Members& members);

    std::string name;
    bool disableInGame = false;
    std::string artFolder;
    float weight = 1;
    std::vector<CustomerLookSetLayer> layers;
};

} // namespace gleanwick
