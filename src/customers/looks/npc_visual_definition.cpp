/*
 * Creates random people as a list of choices, one entry key and colour for each layer, and turns
 * such a list into the sprites, materials and placements to draw. Only the choices are stored;
 * GetLayers works out the rest from the shared look assets each time. Layers with a parent and
 * layers that always show their first entry store no choice when a look is created, and GetLayers
 * supplies theirs.
 */
#include "customers/looks/npc_visual_definition.h"

#include "core/lifecycle/game_manager.h"
#include "customers/looks/look_assets.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

std::optional<SerializedVisualLayer> ChooseAtRandom(NpcVisualLayer& layer, const NpcVisualDefinition& look,
                                                    int genderValue) {
    // A child layer follows its parent's choice in GetLayers, so it gets none here.
    if (layer.parentLayer) return std::nullopt;
    // With emptyPercentage 0.3, a draw of 0.2 leaves the layer empty and one of 0.5 goes on to
    // pick an entry.
    if (layer.canBeEmpty && Random::Value() < layer.emptyPercentage) return std::nullopt;
    if (layer.alwaysPickFirstEntry || !layer.IsWornWith(look.setType)) return std::nullopt;

    // Points at the keys inside the layer's entries, which stay untouched until the pick has been
    // copied.
    std::vector<const std::string*> candidates;
    for (const auto& [key, entry] : layer.entries) {
        if (entry.Suits(genderValue) && entry.IsPossibleForSelection(look.bodyType, look.skinTone)) {
            candidates.push_back(&key);
        }
    }
    if (candidates.empty()) return std::nullopt;
    const std::string& key = *Random::Pick(candidates);
    return SerializedVisualLayer{&layer, key, layer.entries.At(key).GetRandomColor()};
}

// For a child layer, `layer` is the child and `choice.layer` its parent: pictures and joint come
// from the child, the colour from the parent, so that both parts match. Gives nothing when the
// layer lacks the entry or has no sprites for this body and skin.
std::optional<NpcVisualLayerResult> Resolve(const NpcVisualDefinition& look, const NpcVisualLayer& layer,
                                            const SerializedVisualLayer& choice) {
    const VisualEntry* entry = layer.entries.Find(choice.value);
    const CustomerLookLayer* sprites = entry ? entry->SpritesFor(look.bodyType, look.skinTone) : nullptr;
    if (!sprites) return std::nullopt;

    const LookAssets& assets = LookAssets::Get();
    const Material material = layer.showsSkin
                                  ? assets.SkinMaterial(look.skinTone)
                                  : choice.layer->entries.At(choice.value).GetColorMaterialForVariant(choice.color);
    return NpcVisualLayerResult{&layer, sprites, material, assets.PlacementOf(look.bodyType, layer.joint)};
}

} // namespace

void SerializedVisualLayer::Describe(Members& members) {
    members("k", layer);
    members("v", value);
    // A colour of -1 is left out of the file to keep it short; reading always asks for it.
    if (members.IsReading() || color != -1) members("c", color);
}

NpcVisualDefinition NpcVisualDefinition::Create(VisualSetType setType) {
    const auto skinTone = static_cast<NpcSkinTone>(Random::Index(NpcSkinToneCount));
    const auto bodyType = static_cast<NpcBodyType>(Random::Index(NpcBodyTypeCount));
    const float gender = LookAssets::Get().genderProbabilityCurve.Evaluate(Random::Value());
    // The curve turns an even draw into the wanted spread of gender values, held to -100 to 100
    // before rounding.
    return Create(skinTone, bodyType, RoundToInt(Clamp(gender, -100.0f, 100.0f)), setType);
}

NpcVisualDefinition NpcVisualDefinition::Create(NpcSkinTone skinTone, NpcBodyType bodyType, int genderValue,
                                                VisualSetType setType) {
    NpcVisualDefinition look;
    look.skinTone = skinTone;
    look.bodyType = bodyType;
    look.setType = setType;
    // A look can be created while no game manager exists; it then keeps its default voice.
    if (GameManager::Exists()) look.voice = Game().audioManager->voices.FindVoiceFor(genderValue);
    // `Any` must be settled before the layers are drawn, because each of them is tested against
    // the outfit type. At a probability of 0.05, about one look in twenty is one piece.
    if (setType == VisualSetType::Any) {
        const bool isOnePiece = Random::Value() < LookAssets::Get().fullBodyProbability;
        look.setType = isOnePiece ? VisualSetType::FullBody : VisualSetType::DividedBody;
    }
    for (NpcVisualLayer* layer : NpcVisualLayer::GetVisualLayers()) {
        if (auto choice = ChooseAtRandom(*layer, look, genderValue)) look.visuals.push_back(std::move(*choice));
    }
    return look;
}

// The pointer leads into `visuals` and may dangle once a further choice is added.
const SerializedVisualLayer* NpcVisualDefinition::TryGetLayer(const NpcVisualLayer& layer) const {
    const auto found = std::ranges::find(visuals, &layer, &SerializedVisualLayer::layer);
    return found == visuals.end() ? nullptr : &*found;
}

std::optional<SerializedVisualLayer> NpcVisualDefinition::TryGetFirstLayer(NpcVisualLayer& layer) {
    if (layer.IsEmpty()) return std::nullopt;
    return SerializedVisualLayer{&layer, layer.entries.begin()->first};
}

// Adds a choice with an empty key when the layer has none, which can move the others in memory.
SerializedVisualLayer& NpcVisualDefinition::ChoiceFor(NpcVisualLayer& layer) {
    const auto found = std::ranges::find(visuals, &layer, &SerializedVisualLayer::layer);
    return found != visuals.end() ? *found : visuals.emplace_back(SerializedVisualLayer{&layer, ""});
}

void NpcVisualDefinition::SetLayer(NpcVisualLayer& layer, std::string key) {
    // Changes the key alone; a colour set earlier stays. The overload below replaces both.
    ChoiceFor(layer).value = std::move(key);
}

void NpcVisualDefinition::SetLayer(NpcVisualLayer& layer, std::string key, int color) {
    ChoiceFor(layer) = {&layer, std::move(key), color};
}

void NpcVisualDefinition::SetLayerColor(NpcVisualLayer& layer, int index) {
    // Has to be asked before ChoiceFor, which adds a missing choice and would make the answer
    // always true.
    const bool hadChoice = TryGetLayer(layer) != nullptr;
    SerializedVisualLayer& choice = ChoiceFor(layer);
    if (hadChoice) choice.color = index;
}

std::vector<NpcVisualLayerResult> NpcVisualDefinition::GetLayers(std::span<NpcVisualLayer* const> activeLayers) const {
    std::vector<NpcVisualLayerResult> results;
    for (NpcVisualLayer* layer : NpcVisualLayer::GetVisualLayers()) {
        // Choices are stored under the parent, so a child looks there for its own.
        NpcVisualLayer& source = layer->parentLayer ? *layer->parentLayer : *layer;
        if (!layer->IsWornWith(setType)) continue;
        // The filter names parents, and their children come along with them. An empty filter lets
        // all layers through.
        if (!activeLayers.empty() && std::ranges::count(activeLayers, &source) == 0) continue;

        std::optional<SerializedVisualLayer> choice;
        // Takes precedence over a stored choice, which is ignored for such a layer.
        if (source.alwaysPickFirstEntry) {
            choice = TryGetFirstLayer(source);
        } else if (const SerializedVisualLayer* chosen = TryGetLayer(source)) {
            choice = *chosen;
        }
        if (!choice) continue;
        if (auto result = Resolve(*this, *layer, *choice)) results.push_back(std::move(*result));
    }
    // The layers are listed from front to back, while LookRig gives the first result the lowest
    // sorting order, so the list is turned round.
    std::ranges::reverse(results);
    return results;
}

void NpcVisualDefinition::Describe(Members& members) {
    members("skin", skinTone, OmitDefault);
    members("body", bodyType, OmitDefault);
    members("set", setType, OmitDefault);
    members("voice", voice, OmitDefault);
    members("visuals", visuals);
    if (members.IsWriting()) return;

    for (const SerializedVisualLayer& choice : visuals) {
        // An empty key is allowed, since ChoiceFor creates choices that have one.
        members.Check(choice.layer && (choice.value.empty() || choice.layer->entries.Contains(choice.value)), "visuals",
                      "names an unknown entry: " + choice.value);
    }
    // These are stored as numbers, so a file can hold one that the enum does not have; a plain
    // default replaces it.
    if (!IsDefined(skinTone)) skinTone = NpcSkinTone::White;
    if (!IsDefined(bodyType)) bodyType = NpcBodyType::Neutral;
    if (!IsDefined(setType)) setType = VisualSetType::DividedBody;
    // Resolve follows the layer pointer of a choice, so none without a layer may remain.
    std::erase_if(visuals, [](const SerializedVisualLayer& choice) { return !choice.layer; });
}

} // namespace gleanwick
