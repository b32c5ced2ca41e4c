#pragma once

#include "customers/looks/look_types.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gleanwick {

class Members;
class NpcVisualLayer;
struct NpcVisualLayerResult;

/// What a look has chosen on one layer.
struct SerializedVisualLayer {
    NpcVisualLayer* layer = nullptr;
    std::string value; ///< The entry's key; empty for nothing.
    int color = -1;    ///< The colour variant; -1 for the sprites' own colours.

    bool operator==(const SerializedVisualLayer&) const = default;
    void Describe(Members& members);
};

/// How one person looks and sounds: skin, body, outfit and the chosen entry and colour of every layer. A plain value.
/// A `LookRig` draws it in the world and a `LookImage` on a screen.
class NpcVisualDefinition {
public:
    /// A random look. The order of the draws is fixed, so that a seed (a viewer's name) always gives the same person.
    static NpcVisualDefinition Create(VisualSetType setType = VisualSetType::Any);
    static NpcVisualDefinition Create(NpcSkinTone skinTone, NpcBodyType bodyType, int genderValue,
                                      VisualSetType setType);

    const SerializedVisualLayer* TryGetLayer(const NpcVisualLayer& layer) const;
    static std::optional<SerializedVisualLayer> TryGetFirstLayer(NpcVisualLayer& layer);
    void SetLayer(NpcVisualLayer& layer, std::string key);
    void SetLayer(NpcVisualLayer& layer, std::string key, int color);
    /// Without a choice on the layer this only adds an empty one; the colour is dropped.
    void SetLayerColor(NpcVisualLayer& layer, int index);

    /// The drawable layers from back to front; with `activeLayers`, only those and their children.
    std::vector<NpcVisualLayerResult> GetLayers(std::span<NpcVisualLayer* const> activeLayers = {}) const;

    bool operator==(const NpcVisualDefinition&) const = default;
    void Describe(Members& members);

    NpcSkinTone skinTone = NpcSkinTone::White;
    NpcBodyType bodyType = NpcBodyType::Neutral;
    VisualSetType setType = VisualSetType::Any;
    std::string voice;
    std::vector<SerializedVisualLayer> visuals;

private:
    SerializedVisualLayer& ChoiceFor(NpcVisualLayer& layer);
};

} // namespace gleanwick
