/*
 * Checks the game's own containers and the singleton lookup through their public calls: removal,
 * weighted picks, random popping, index stepping and where an instance comes from. The random
 * tests compare counts or pairs, so they do not depend on a particular draw order.
 */
#include "core/collections/collection_extensions.h"
#include "core/collections/randomized_dictionary.h"
#include "core/collections/singletons.h"
#include "core/collections/weighted_list.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using Collections = EngineTest;

struct Weight final : IWeightable {
    explicit Weight(float weight) : value(weight) {}
    float GetWeight() const override { return value; }
    float value;
};

// The second A is not added, which leaves ABCD. Removing B puts D into its place, giving ADC, and
// the index of D must follow from 3 to 1.
TEST_F(Collections, RemovingMovesTheLastElementIntoTheGap) {
    BrindlewoodOptimizedList<char> list;
    list.AddRange(std::string("ABCDA"));
    EXPECT_TRUE(list.Remove(list[1]));
    EXPECT_EQ(std::string(list.begin(), list.end()), "ADC");
    EXPECT_EQ(list.IndexOf('D'), 1);
    EXPECT_EQ(list.IndexOf('B'), -1);
    EXPECT_TRUE(list.Remove('C'));
    EXPECT_FALSE(list.Remove('C'));
    EXPECT_EQ(std::string(list.begin(), list.end()), "AD");
}

TEST_F(Collections, PicksFollowTheWeights) {
    Weight light{1}, none{0}, heavy{3};
    WeightedList<Weight*> list({&light, &none, &heavy});
    std::map<Weight*, int> picks;
    for (int i = 0; i < 4000; ++i) {
        ++picks[list.GetRandomWeighted()];
    }
    EXPECT_EQ(picks[&none], 0);
    // The weights 1, 0 and 3 give the heavy one three picks in four, or 3000 of 4000. The margin
    // of 150 is over five standard deviations.
    EXPECT_NEAR(picks[&heavy], 3000, 150);

    // Runs until a null pick. The weightless entry must leave the list too, or the count would not
    // reach 0.
    while (list.GetRandomWeightedAndRemove()) {
    }
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TotalWeight(), 0);
}

TEST_F(Collections, PoppingKeepsKeysAndValuesTogether) {
    RandomizedDictionary<int, std::string> dictionary;
    for (int key = 0; key < 20; ++key) {
        dictionary.Add(key, std::to_string(key));
    }
    EXPECT_FALSE(dictionary.Add(3, "again"));
    int popped = 0;
    for (; const auto entry = dictionary.TryPopRandom(); ++popped) {
        EXPECT_EQ(entry->second, std::to_string(entry->first));
    }
    EXPECT_EQ(popped, 20);
}

TEST_F(Collections, SteppingWrapsAround) {
    const std::array<int, 5> five{};
    // From 2, twelve steps back reach -10, a multiple of five, hence 0. A start of 7 lies outside
    // the list and gives 1, not the 3 of plain modulo.
    for (const auto [from, step, expected] : {std::array{4, 1, 0}, {0, -1, 4}, {7, 1, 1}, {2, -12, 0}}) {
        EXPECT_EQ(CollectionExtensions::GetNewIndexByStep(five, from, step), expected);
    }
    ExpectLoggedError("Collection is empty");
    EXPECT_EQ(CollectionExtensions::GetNewIndexByStep(std::vector<int>(), 0, 1), -1);
}

TEST_F(Collections, ASingletonPrefersTheOneInTheScene) {
    struct Bell : SingletonBehaviour<Bell> {};
    SceneObject& hidden = Root().AddChild("Hidden");
    hidden.SetActive(false);
    // The instance is found although its object is inactive. Once it is destroyed, a new one
    // appears under the persistent root.
    const Bell& placed = hidden.Add<Bell>();
    EXPECT_EQ(&Bell::Instance(), &placed);
    hidden.Destroy();
    EXPECT_EQ(Bell::Instance().Object().Parent(), &Scenes::Persistent());
}

} // namespace
} // namespace gleanwick
