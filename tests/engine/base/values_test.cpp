/*
 * Tests the small value types and helpers that the rest builds on: numbers, random draws, UTF-8
 * text, ordered maps, curves, enum names and per-run variables. Most of it concerns text, where
 * characters, graphemes and bytes are counted apart: lengths are in characters or graphemes, while
 * positions are byte offsets. The expected results mainly pin the edges, such as overflow, empty
 * input, broken bytes and gaps.
 */
#include "engine/base/break_iterators.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, ConversionsAndSumsSaturateAndRoundToEven) {
    // Halves go to the even neighbour, so 2.5 and 3.5 give 2 and 4. Values beyond int stop at its
    // limits, and NaN becomes 0.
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
    // The upper bound is exclusive, so Range(-1, 2) draws -1, 0 and 1; an empty range gives its
    // lower bound.
    EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The width of this range, 4294967295, does not fit an int.
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Utf8, NeverCutsInsideACharacterAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Left("Größe", 4), "Größ");
    EXPECT_EQ(Utf8::Length("a\xff\xc3"), 3U);
    // ß has no single-character capital here and stays, while the broken byte turns into U+FFFD.
    EXPECT_EQ(Utf8::ToUpper("größe\xff"), "GRÖßE\uFFFD");
    EXPECT_EQ(Utf8::Trim("\u00a0 a b\t"), "a b");
    EXPECT_EQ(Utf8::Trim("  "), "");
}

TEST(Utf8, CountsGraphemesAndBoundsTheirBytes) {
    // Three for the Thai word, one space, two flags and one joined family make seven.
    EXPECT_EQ(Utf8::Graphemes("กี่ไก่ 🇩🇪🇫🇷👨\u200D👩\u200D👧"), 7U);
    EXPECT_EQ(Utf8::Graphemes(""), 0U);
    // One grapheme of 301 bytes: the e and 150 accents of two bytes each.
    std::string heaped = "e";
    for (int i = 0; i < 150; ++i) {
        heaped += "\u0301";
    }
    EXPECT_EQ(Utf8::Graphemes(heaped + "a"), 2U);
    // The third grapheme would exceed the 64 bytes, so it is left out whole instead of being cut.
    EXPECT_EQ(Utf8::LeftGraphemes("ab" + heaped, 3, 64), "ab");
    EXPECT_EQ(Utf8::LeftGraphemes(heaped + "a", 2), heaped + "a");
    // A flag is two characters of four bytes, so the second one starts at byte 8, and byte 12 lies
    // within it.
    EXPECT_EQ(Utf8::NextGrapheme("🇩🇪🇫🇷", 0), 8U);
    EXPECT_EQ(Utf8::PreviousGrapheme("🇩🇪🇫🇷", 16), 8U);
    EXPECT_EQ(Utf8::GraphemeStartByte("🇩🇪🇫🇷", 12), 8U);
    EXPECT_EQ(Utf8::Graphemes("a\xff\xc3"), 3U);
    // The first Thai grapheme has three characters of three bytes each, which puts the a at byte
    // 9.
    EXPECT_THAT(Utf8::GraphemeStartBytes("กี่a🇩🇪🇫🇷"), testing::ElementsAre(0U, 9U, 10U, 18U));
    EXPECT_THAT(Utf8::GraphemeStartBytes(heaped + "a"), testing::ElementsAre(0U, heaped.size()));
    EXPECT_TRUE(Utf8::GraphemeStartBytes("").empty());

    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Utf8::Repaired("a\xff"
                             "b\xc3"),
              "a\uFFFDb\uFFFD");
    EXPECT_TRUE(Utf8::IsValid("Größe 🇩🇪"));
    // These bytes would encode a surrogate, which UTF-8 does not allow.
    EXPECT_FALSE(Utf8::IsValid("\xed\xa0\x80"));
    for (const char* hidden : {"", " \u00a0\t", "\u200B\u200D\u2060\uFEFF", "\u202E\u2066\u00AD", "\u3164\u0301"}) {
        EXPECT_FALSE(Utf8::IsVisible(hidden)) << hidden;
    }
    // One visible character is enough, and the replacement character counts as visible.
    for (const char* shown : {"a", "\u200B.", "กี่", "🇩🇪", "\uFFFD"}) {
        EXPECT_TRUE(Utf8::IsVisible(shown)) << shown;
    }
    for (const char32_t ignorable : {U'\u0001', U'\u200D', U'\uFE0F', U'\U000E0067', U'\u00AD', U'\u3164'}) {
        EXPECT_TRUE(Utf8::IsIgnorable(ignorable)) << static_cast<uint32_t>(ignorable);
    }
    // A space is not ignorable, although a text of nothing but spaces is not visible.
    for (const char32_t shown : {U'a', U' ', U'\u0301', U'\U0001F1E9', U'\U0010FFFD'}) {
        EXPECT_FALSE(Utf8::IsIgnorable(shown)) << static_cast<uint32_t>(shown);
    }
}

// Broken bytes are read one way everywhere: a stray byte is one character, and so is the longest start of one that is
// not completed. Walking graphemes forwards, backwards or from anywhere finds the same boundaries.
TEST(Utf8, BrokenBytesAreReadAlikeByEveryWalk) {
    // The text, its length in characters, and the byte offsets at which its graphemes start.
    struct Case {
        std::string text;
        std::size_t characters;
        std::vector<std::size_t> graphemes;
    };
    const Case cases[] = {
        {"a\x80\x80\x80"
         "b",
         5,
         {0, 1, 2, 3, 4}},
        {"\xf0\x9f"
         "a",
         2,
         {0, 2}},
        {"\xe2\x82", 1, {0}},
        {"e\xcc\x81\x80", 3, {0, 3}},
        {"\xed\xa0\x80", 3, {0, 1, 2}},
        {"\xc0\xaf\xff", 3, {0, 1, 2}},
        {"\xf4\x90\x80\x80", 4, {0, 1, 2, 3}},
        {"🇩🇪\x80🇫", 4, {0, 8, 9}},
        {"\x80"
         "e\u0301",
         3,
         {0, 1}},
    };
    for (const auto& [text, characters, graphemes] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Utf8::Length(text), characters);
        EXPECT_EQ(Utf8::Decode(text).size(), characters);
        // Each broken piece becomes exactly one U+FFFD, so repairing keeps the count.
        EXPECT_EQ(Utf8::Length(Utf8::Repaired(text)), characters);
        EXPECT_EQ(Utf8::Graphemes(text), graphemes.size());
        EXPECT_EQ(Utf8::GraphemeStartBytes(text), graphemes);

        // Both walks include the two ends of the text, so the end is added to the expected starts
        // before comparing.
        std::vector<std::size_t> forwards{0};
        while (forwards.back() < text.size()) {
            forwards.push_back(Utf8::NextGrapheme(text, forwards.back()));
        }
        std::vector<std::size_t> backwards{text.size()};
        while (backwards.back() > 0) {
            backwards.push_back(Utf8::PreviousGrapheme(text, backwards.back()));
        }
        std::ranges::reverse(backwards);
        std::vector<std::size_t> boundaries = graphemes;
        boundaries.push_back(text.size());
        EXPECT_EQ(forwards, boundaries);
        EXPECT_EQ(backwards, boundaries);
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            // The last boundary at or before the offset. The boundaries begin with 0, so there is
            // one to step back to. In "e\xcc\x81\x80", offsets 0 to 2 give 0, offset 3 gives 3 and
            // the end gives 4.
            const std::size_t start = *std::prev(std::ranges::upper_bound(boundaries, offset));
            EXPECT_EQ(Utf8::GraphemeStartByte(text, offset), start) << offset;
            if (offset < text.size()) {
                // Stepping back from just after a byte leads to the start of the grapheme that
                // holds it.
                EXPECT_EQ(Utf8::PreviousGrapheme(text, offset + 1), start) << offset;
            }
        }
    }
}

// Without ICU's rules, each character is a grapheme; that is said once, and nothing throws.
TEST(Utf8, WithoutGraphemeRulesEachCharacterIsOne) {
    // Line breaking still opens as usual; any other kind fails as if its rules were missing.
    BreakIterators::OpenWith([](BreakIterators::Kind kind, UErrorCode& status) -> UBreakIterator* {
        if (kind == BreakIterators::Kind::Line) return ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        status = U_MISSING_RESOURCE_ERROR;
        return nullptr;
    });
    const std::string flags = "🇩🇪\x80"
                              "e\u0301";
    EXPECT_EQ(Utf8::Graphemes(flags), 5U);
    // The two halves of the flag, the stray byte, the e and its accent now each stand alone, in 12
    // bytes altogether.
    EXPECT_THAT(Utf8::GraphemeStartBytes(flags), ElementsAre(0U, 4U, 8U, 9U, 10U));
    EXPECT_EQ(Utf8::NextGrapheme(flags, 1), 4U);
    EXPECT_EQ(Utf8::PreviousGrapheme(flags, 10), 9U);
    EXPECT_EQ(Utf8::PreviousGrapheme(flags, 6), 4U);
    EXPECT_EQ(Utf8::GraphemeStartByte(flags, 11), 10U);
    EXPECT_EQ(Utf8::LeftGraphemes(flags, 2), "🇩🇪");
    EXPECT_THAT(LoggedLines("ICU cannot find graphemes"), testing::SizeIs(1));
    EndRun();
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalAndCopying) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Removing z and adding it again moves it to the end, while assigning to a keeps its place.
    // The copy is taken before the clear and keeps its own entries.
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
    // Between two points of equal height the curve stays level, despite the steep rise before
    // them.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 8}}}).Evaluate(0.5f), 2);
}

// The gap between the values lets the test form a Fruit without a name, which is then written as
// its number.
enum class Fruit { Apple = 0, Pear = 7 };

TEST(EnumNames, GoBothWaysAndCopeWithGaps) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Fruit{3}), "3");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), std::nullopt);
}

TEST(RunLocal, StartsAfreshInTheNextRun) {
    // Being static, the variable itself outlives the run; EndRun resets its value to that of a
    // fresh int, 0.
    static RunLocal<int> counter;
    counter = 5;
    EndRun();
    EXPECT_EQ(*counter, 0);
}

} // namespace
} // namespace gleanwick
