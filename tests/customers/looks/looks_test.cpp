/*
 * Checks how customers are put together from layers, in two ways. NpcVisualDefinition picks an
 * entry and colour for each layer and is drawn, saved and read back; CustomerLookSet picks sprites
 * by index, where one layer can follow another. Random results are repeated often enough for rare
 * choices to turn up.
 */
#include "customers/looks/customer_look.h"
#include "customers/looks/look_assets.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "support/engine_test.h"

#include <set>

namespace gleanwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Looks : public EngineTest {
protected:
    static NpcVisualLayer& Layer(std::string_view name) { return *NpcVisualLayer::Parse(name); }

    static NpcVisualDefinition Saved(std::string_view text) {
        NpcVisualDefinition look;
        const Json json = Json::Parse(text);
        FromJson(JsonInput(json, Reading::Lenient), look);
        return look;
    }

    // Returns the layer names in drawing order, back to front. Without a list of active layers,
    // the tests expect the whole person.
    static std::vector<std::string> Drawn(const NpcVisualDefinition& look, std::vector<NpcVisualLayer*> active = {}) {
        std::vector<std::string> names;
        for (const NpcVisualLayerResult& result : look.GetLayers(active)) {
            names.push_back(result.info->name);
        }
        return names;
    }
};

TEST_F(Looks, EveryRandomPersonIsFullyDressedAndEveryEntryTurnsUp) {
    std::set<std::pair<NpcVisualLayer*, std::string>> seen;
    // The number of rounds is what makes it practically certain that each entry is picked at least
    // once; a much larger wardrobe would need more.
    for (int i = 0; i < 1500; ++i) {
        const NpcVisualDefinition look = NpcVisualDefinition::Create();
        const std::vector<std::string> drawn = Drawn(look);
        ASSERT_THAT(drawn, IsSupersetOf({"Head", "Face", "Hair", "Torso", "NearArm", "FarLeg", "Shoes", "FarShoe"}));
        if (look.setType == VisualSetType::FullBody) {
            ASSERT_THAT(drawn, testing::AllOf(Contains("OnePiece"), Not(Contains("Top"))));
        } else {
            ASSERT_THAT(drawn, IsSupersetOf({"Top", "TopNearSleeve", "TopFarSleeve", "Bottom"}));
        }
        for (const SerializedVisualLayer& choice : look.visuals) {
            seen.emplace(choice.layer, choice.value);
        }
    }
    for (NpcVisualLayer* layer : NpcVisualLayer::GetVisualLayers()) {
        // Child layers follow their parent's key and the others are fixed to their first entry, so
        // neither has a free choice that could be counted.
        if (layer->parentLayer || layer->alwaysPickFirstEntry) continue;
        for (const auto& [key, entry] : layer->entries) {
            EXPECT_TRUE(seen.contains({layer, key})) << layer->name << " " << key;
        }
    }
}

TEST_F(Looks, AChildLayerFollowsItsParentsKeyAndColour) {
    NpcVisualDefinition look;
    look.SetLayer(Layer("Hair"), "bob", 4);
    // The back of the hair comes first, so that it is drawn behind the rest.
    EXPECT_THAT(Drawn(look, {&Layer("Hair")}), ElementsAre("HairBack", "Hair"));
    const std::vector<NpcVisualLayerResult> layers = look.GetLayers(std::array{&Layer("Hair")});
    EXPECT_TRUE(layers[0].material.colorSwap);
    EXPECT_EQ(layers[0].material, layers[1].material);

    // No colour is given, so the 4 from before must stay. The bun has no entry in HairBack, so
    // that layer is left out.
    look.SetLayer(Layer("Hair"), "bun");
    EXPECT_THAT(Drawn(look, {&Layer("Hair")}), ElementsAre("Hair"));
    EXPECT_EQ(look.TryGetLayer(Layer("Hair"))->color, 4);

    look.SetLayerColor(Layer("Top"), 3);
    EXPECT_EQ(look.TryGetLayer(Layer("Top"))->color, -1) << "no choice, so the colour is dropped";
}

TEST_F(Looks, EntriesThatShareAColourListKeepTheirOwnSourceColours) {
    const VisualEntry& jumper = Layer("Top").entries.At("jumper");
    VisualEntry other;
    // Both entries use the same list of variants and differ only in their source colours. A
    // material looked up by the list alone would come out the same for both.
    other.colorVariants = jumper.colorVariants;
    other.sourceColors = {Color::Black(), Color::White()};
    EXPECT_NE(jumper.GetColorMaterialForVariant(2), other.GetColorMaterialForVariant(2));
    // An index beyond the list gives the default material.
    EXPECT_EQ(jumper.GetColorMaterialForVariant(999), Material{});
}

TEST_F(Looks, SurviveASaveAndShrugOffABrokenOne) {
    const NpcVisualDefinition look = NpcVisualDefinition::Create();
    NpcVisualDefinition loaded;
    const Json written = ToJson(look);
    FromJson(JsonInput(written, Reading::Lenient), loaded);
    EXPECT_EQ(loaded, look);
    // A colour of -1 stands for no colour and is left out when written.
    EXPECT_EQ(ToJson(Saved(R"({"visuals": [{"k": "Hair", "v": "bob", "c": -1}]})")),
              Json::Parse(R"({"visuals": [{"k": "Hair", "v": "bob"}]})"));

    // Entries that are null, name an unknown layer or have an unknown key are dropped one by one.
    // The hair has a valid key, so it is still drawn despite its impossible colour.
    const NpcVisualDefinition broken = Saved(R"({"skin": 77, "body": -3, "set": 9, "visuals":
        [null, {"k": "Cape", "v": "x"}, {"k": "Top", "v": "gone"}, {"k": "Hair", "v": "bob", "c": 2000000000}]})");
    EXPECT_THAT(Drawn(broken), testing::AllOf(IsSupersetOf({"Head", "Hair"}), Not(Contains("Top"))));
}

TEST_F(Looks, ASpriteSetLayerTiedToAnotherTakesItsIndex) {
    CustomerLookSet set;
    for (const std::string name : {"early", "picked", "late"}) {
        CustomerLookSetLayer& layer = set.layers.emplace_back();
        layer.name = name;
        // The layers before and after picked are both tied to it, to show that the order matters.
        layer.tiedToLayer = name == "picked" ? "" : "picked";
        layer.AddSprite("All", name + "0", Sprite("people/hair/bob"));
        layer.AddSprite("All", name + "1", Sprite("people/hair/bun"));
        layer.AddSprite("Pale", name + "1_excited", Sprite("people/hair/curls"));
    }
    EXPECT_EQ(set.layers[0].GetSkinLayers("Pale")[1].excited, Sprite("people/hair/curls"));
    // Green has no sprites of its own and gets those under All. Without an excited sprite there,
    // the normal one stands in.
    EXPECT_EQ(set.layers[0].GetSkinLayers("Green")[1].excited, Sprite("people/hair/bun"));

    for (int i = 0; i < 20; ++i) {
        const CustomerLook look = set.GenerateRandomLook();
        ASSERT_EQ(look.layers.size(), 3U);
        // Layers are handled from last to first. The late one finds no choice to follow yet and
        // takes index 0, while early comes after picked and shares its index, seen as the last
        // digit of the name.
        EXPECT_EQ(look.layers[0]->name, "late0") << "handled before the layer that it is tied to";
        EXPECT_EQ(look.layers[2]->name.back(), look.layers[1]->name.back());
    }
}

} // namespace
} // namespace gleanwick
