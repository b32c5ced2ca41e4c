#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"

#include <gmock/gmock.h>

#include <set>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, ConversionsAndSumsSaturateAndRoundToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncToInt(-1.9), -1);
    EXPECT_EQ(TruncToInt(1e30), INT32_MAX);
    EXPECT_EQ(FloorToInt(-Infinity), INT32_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ((Vec2i{INT32_MAX, INT32_MIN} + Vec2i{1, -1}), (Vec2i{INT32_MAX, INT32_MIN}));
}

TEST(Random, RepeatsWithItsSeedAndKeepsToItsRanges) {
    const auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int> values = draw(7);
    EXPECT_EQ(values, draw(7));
    EXPECT_NE(values, draw(8));
    EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Utf8, NeverCutsInsideACharacterAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Left("Größe", 4), "Größ");
    EXPECT_EQ(Utf8::Length("a\xff\xc3"), 3U);
    EXPECT_EQ(Utf8::ToUpper("größe\xff"), "GRÖßE\uFFFD");
    EXPECT_EQ(Utf8::Trim("\u00a0 a b\t"), "a b");
    EXPECT_EQ(Utf8::Trim("  "), "");
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalAndCopying) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Remove("z");
    map["z"] = 4;
    map["a"] = 5;
    OrderedMap<std::string, int> copy = map;
    map.clear();
    copy.RemoveIf([](const auto& entry) { return entry.second == 3; });
    EXPECT_THAT(copy, ElementsAre(Pair("a", 5), Pair("z", 4)));
    EXPECT_FALSE(copy.Contains("m"));
}

TEST(Curve, PassesThroughItsPointsWithoutOvershooting) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {1, 1}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 8}}}).Evaluate(0.5f), 2);
}

enum class Fruit { Apple = 0, Pear = 7 };

TEST(EnumNames, GoBothWaysAndCopeWithGaps) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Fruit{3}), "3");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), std::nullopt);
}

TEST(RunLocal, StartsAfreshInTheNextRun) {
    static RunLocal<int> counter;
    counter = 5;
    EndRun();
    EXPECT_EQ(*counter, 0);
}

} // namespace
} // namespace gleanwick
