/*
 * Builds an index of sprite sets from the look set files, finds sets by name, draws random looks
 * by weight and shows a look on a row of sprite renderers. Lookup and drawing share one index,
 * which is filled at first use and points into the loaded assets, so their lists must not grow or
 * shrink afterwards. A random look takes two kinds of weighted draw: one for the look set, then
 * one for the sprite set of each untied layer. The authoring part sorts single pictures into
 * sprite sets by the name they share.
 */
#include "customers/looks/customer_look.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"
#include "engine/render/sprite_renderer.h"

#include <cctype>
#include <map>

namespace gleanwick {
namespace {

// `loaded` holds the look sets and the other two members point into them. A set disabled in the
// game stays in `loaded` but is missing from both.
struct LookSetIndex {
    AssetList<CustomerLookSet> loaded;
    std::vector<CustomerLookSet*> lookSets;
    // The transparent comparison lets Parse search with a string_view without building a string
    // first.
    std::map<std::string, CustomerLookLayer*, std::less<>> lookSprites;
};

RunLocal<LookSetIndex> setIndex;

void AddToIndex(CustomerLookSet& set) {
    setIndex->lookSets.push_back(&set);
    for (CustomerLookSetLayer& layer : set.layers) {
        for (CustomerLookLayerList& skin : layer.skinLayers) {
            for (CustomerLookLayer& sprites : skin.sprites) {
                // emplace keeps the entry that is already there, so when a name occurs in several
                // skin tone lists or sets, it leads to the one indexed first.
                setIndex->lookSprites.emplace(sprites.name, &sprites);
            }
        }
    }
}

void Draw(std::span<const CustomerLookLayer* const> layers, CustomerLookLayerState pose, bool ignoreSortingOrder,
          std::span<SpriteRenderer* const> renderers) {
    // Loops over the renderers rather than the layers, so that those left over from a taller look
    // are hidden. With three renderers and two layers, i = 2 gets an empty sprite and turns
    // invisible. Layers beyond the last renderer are not drawn.
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Sprite sprite = i < layers.size() && layers[i] ? layers[i]->SpriteFor(pose) : Sprite{};
        if (!ignoreSortingOrder) renderers[i]->SetSortingOrder(static_cast<int>(i));
        renderers[i]->SetVisible(static_cast<bool>(sprite));
        if (sprite) renderers[i]->SetSprite(sprite);
    }
}

// Gives the pictures of one sprite set a common key by lowering the case and cutting out the pose
// markers wherever they stand: "Hat" and "Hat_looking" both become "hat".
std::string SetNameOf(std::string_view spriteName) {
    std::string key(spriteName);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view pose : {"_excited", "_looking"}) {
        while (key.find(pose) != std::string::npos) {
            key.erase(key.find(pose), pose.size());
        }
    }
    return key;
}

void FileSprite(std::vector<CustomerLookLayer>& sets, std::string_view spriteName, const Sprite& sprite) {
    const std::string key = SetNameOf(spriteName);
    const auto found = std::ranges::find(sets, key, &CustomerLookLayer::name);
    const bool isNew = found == sets.end();
    CustomerLookLayer& set = isNew ? sets.emplace_back() : *found;
    set.name = key;
    if (spriteName.ends_with("excited")) {
        set.excited = sprite;
    } else if (spriteName.ends_with("looking")) {
        set.looking = sprite;
    } else {
        set.normal = sprite;
        // A normal picture that opens a new set stands in for the other poses until their own
        // pictures are filed. In a set that exists already it leaves them alone, so a pose filed
        // earlier is not overwritten.
        if (isNew) set.excited = set.looking = sprite;
    }
}

} // namespace

void CustomerLookLayerList::Describe(Members& members) {
    members("skintone", skintone);
    members("copyFromOtherLayer", copyFromOtherLayer);
    members("sprites", sprites);
    members.Check(ParseEnum<NpcSkinTone>(skintone).has_value(), "skintone", "is no skin tone");
}

std::span<const CustomerLookLayer> CustomerLookSetLayer::GetSkinLayers(std::string_view skintone) const {
    // Guards the call to front() below, which needs at least one list.
    if (skinLayers.empty()) return {};
    const auto found = std::ranges::find(skinLayers, skintone, &CustomerLookLayerList::skintone);
    return (found == skinLayers.end() ? skinLayers.front() : *found).sprites;
}

std::vector<std::string> CustomerLookSetLayer::GetAllSetNames(std::string_view skintone) const {
    std::vector<std::string> names;
    for (const CustomerLookLayer& sprites : GetSkinLayers(skintone)) {
        names.push_back(sprites.name);
    }
    return names;
}

// Draws one number over the empty weight and all set weights together, then walks down the list
// until it is used up. With emptyWeight 1 and weights 2 and 3 the total is 6; a draw of 4.5 leaves
// 3.5 after the empty share, 1.5 after the first set and -1.5 after the second, so index 1 is
// returned. A draw of up to 1 gives -1.
int CustomerLookSetLayer::GenerateRandomLayer(std::string_view skintone) const {
    if (ignore || skinLayers.empty()) return -1;
    const std::span<const CustomerLookLayer> sets = GetSkinLayers(skintone);
    float total = emptyWeight;
    for (const CustomerLookLayer& set : sets) {
        total += set.weight;
    }
    float rest = Random::Range(0.0f, total) - emptyWeight;
    if (rest <= 0) return -1;
    for (size_t i = 0; i < sets.size(); ++i) {
        rest -= sets[i].weight;
        if (rest <= 0) return static_cast<int>(i);
    }
    // Reached when rounding leaves a small rest after the last set; the layer then stays empty.
    return -1;
}

// Turns an index from GenerateRandomLayer into a sprite set. The upper bound matters for tied
// layers, whose index was drawn from another layer's list and may be too large for this one; they
// then show nothing.
const CustomerLookLayer* CustomerLookSetLayer::GetPrepicked(std::string_view skintone, int index) const {
    const std::span<const CustomerLookLayer> sets = GetSkinLayers(skintone);
    return ignore || index < 0 || index >= std::ssize(sets) ? nullptr : &sets[static_cast<size_t>(index)];
}

void CustomerLookSetLayer::AddSprite(std::string_view skintone, std::string_view spriteName, const Sprite& sprite) {
    Log::Info("{} => {}", spriteName, sprite.Name());
    if (skinLayers.empty()) {
        // The first picture of a layer creates a list for each skin tone, so that the loop below
        // has somewhere to file it.
        for (const auto& tone : EnumEntries<NpcSkinTone>()) {
            skinLayers.emplace_back().skintone = tone.name;
        }
    }
    for (CustomerLookLayerList& list : skinLayers) {
        // The argument may join several tone names: "PaleWhite" files the picture under both Pale
        // and White.
        if (skintone.empty() || skintone == "All" || skintone.find(list.skintone) != std::string_view::npos) {
            FileSprite(list.sprites, spriteName, sprite);
        }
    }
}

void CustomerLookSetLayer::CheckNullRefs() {
    for (CustomerLookLayerList& list : skinLayers) {
        // Sets after an erased one move down an index, and tied layers share their picks by index.
        std::erase_if(list.sprites, [this](const CustomerLookLayer& set) { return ignore || set.IsEmpty(); });
    }
}

void CustomerLookSetLayer::Describe(Members& members) {
    members("name", name);
    members("ignore", ignore);
    members("tiedToLayer", tiedToLayer);
    members("emptyWeight", emptyWeight);
    members("skinLayers", skinLayers);
    members.Check(emptyWeight >= 0 && emptyWeight <= 10, "emptyWeight", "must lie between 0 and 10");
}

void CustomerLook::Init() {
    // The loaded list doubles as the sign that the index is built, which lets Parse and
    // GetRandomLook call this each time.
    if (!setIndex->loaded.empty()) return;
    AssetFiles::Load("data/looks/sets", setIndex->loaded);
    for (CustomerLookSet* set : setIndex->loaded) {
        if (!set->disableInGame) AddToIndex(*set);
    }
}

const CustomerLookLayer* CustomerLook::Parse(std::string_view id) {
    Init();
    const auto found = setIndex->lookSprites.find(id);
    return found == setIndex->lookSprites.end() ? nullptr : found->second;
}

std::optional<CustomerLook> CustomerLook::GetRandomLook() {
    Init();
    float total = 0;
    for (const CustomerLookSet* set : setIndex->lookSets) {
        total += set->weight;
    }
    // Rounding can leave a little over after the last set; a further pass then takes the first.
    constexpr int passes = 5;
    // With set weights 10 and 30, a draw of 25 leaves 15 after the first set and -15 after the
    // second, so the second makes the look.
    float rest = Random::Range(0.0f, total);
    for (int pass = 0; pass < passes; ++pass) {
        for (CustomerLookSet* set : setIndex->lookSets) {
            rest -= set->weight;
            if (rest <= 0) return set->GenerateRandomLook();
        }
    }
    // Without an enabled set the total is 0 and the passes have nothing to visit, so the caller
    // gets an empty result.
    Log::Error("Could not get a random look! No more available?");
    return std::nullopt;
}

void CustomerLook::ApplyLookState(CustomerLookLayerState pose, bool ignoreSortingOrder,
                                  std::span<SpriteRenderer* const> renderers) const {
    Draw(layers, pose, ignoreSortingOrder, renderers);
}

void CustomerLook::ApplyWithLimit(CustomerLookLayerState pose, size_t max,
                                  std::span<SpriteRenderer* const> renderers) const {
    // first() must not be asked for more layers than there are, hence the min. The limit keeps the
    // start of the stack, which has the lowest sorting orders.
    Draw(std::span(layers).first(std::min(max, layers.size())), pose, false, renderers);
}

void CustomerLook::Describe(Members& members) {
    members("layers", layers);
    members("voice", voice, OmitDefault);
}

CustomerLook CustomerLookSet::GenerateRandomLook() const {
    // These names are compared with the `skintone` of the lists as plain text; a layer without a
    // matching list uses its first one.
    static constexpr std::array skintones{"White", "BrownDark", "BrownLight", "Pinkish", "Pale"};
    const std::string_view skintone = Random::Pick(skintones);

    CustomerLook look;
    std::map<std::string, int> picked;
    // Walks from the last layer to the first, so the last one ends up at the bottom of the stack.
    // It also means that a layer can be tied to one further down the list, whose pick is known by
    // then.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        picked[layer->name] = -1;
        // Index 0 stands when the layer named in tiedToLayer has not been visited yet or does not
        // exist.
        int index = 0;
        if (layer->tiedToLayer.empty()) {
            index = picked[layer->name] = layer->GenerateRandomLayer(skintone);
        } else if (const auto tied = picked.find(layer->tiedToLayer); tied != picked.end()) {
            index = tied->second;
        }
        // Layers that came out empty are left out, so a position in the look does not tell which
        // set layer it came from.
        if (const CustomerLookLayer* sprites = layer->GetPrepicked(skintone, index)) look.layers.push_back(sprites);
    }
    return look;
}

void CustomerLookSet::Describe(Members& members) {
    members("disableInGame", disableInGame);
    members("artFolder", artFolder);
    members("weight", weight);
    members("layers", layers);
    members.Check(weight >= 1 && weight <= 50, "weight", "must lie between 1 and 50");
}

} // namespace gleanwick
