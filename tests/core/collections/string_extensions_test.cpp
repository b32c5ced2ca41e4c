/*
 * Checks the text helpers for durations, cutting, numbers and identifiers, and that scrambled
 * integers and compressed text come back unchanged. Most tests hand `ExpectAll` a table of results
 * beside the text expected; the grapheme test runs several cutting functions over one shared table
 * instead.
 */
#include "core/collections/string_extensions.h"

#include "core/collections/string_compress_extension.h"
#include "core/persistence/obfuscated_integer.h"
#include "localisation/terms/brin_loca.h"
#include "support/engine_test.h"
#include "support/temporary_data_folder.h"

namespace gleanwick {
namespace {

using namespace StringExtensions;
using namespace std::chrono_literals;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

class Strings : public EngineTest {
protected:
    // The calls are evaluated while the list is built, so the loop compares finished strings and a
    // mismatch does not stop the remaining pairs.
    static void ExpectAll(Cases cases) {
        for (const auto& [actual, expected] : cases) {
            EXPECT_EQ(actual, expected);
        }
    }

    TemporaryDataFolder dataFolder;
};

TEST_F(Strings, DurationsTakeTheirLargestUnit) {
    const auto ago = [](auto age) { return DateTimeExtensions::ToLocalizedRelative(WallClock::Now() - age); };
    // Remainders are dropped, not rounded: 119 seconds are 1 minute and 59 days are 8 weeks, while
    // 60 days already count as 2 months. The short form of 3725 seconds keeps hours and minutes
    // and loses the last 5 seconds.
    ExpectAll({
        {ToTimeString(59), "59 seconds"},
        {ToTimeString(119), "1 minute"},
        {ToTimeString(59 * 86400), "8 weeks"},
        {ToTimeString(60 * 86400), "2 months"},
        {ToShortTimeString(3725), "1 h 2 m"},
        {ToShortTimeString(8 * 86400), "1 w"},
        {ago(90s), "Just now"},
        {ago(150min), "2 hours ago"},
        {ago(24h * 400), "A year ago"},
        {ago(24h * 800), "2 years ago"},
    });
}

TEST_F(Strings, CuttingCountsCharactersAndAcceptsEmptyText) {
    // The dots count towards the limit: of 8 characters, 5 are letters. A limit of 1 still keeps
    // one letter before the dots in `MaxString`. The umlauts take two bytes in UTF-8, so counting
    // bytes would cut elsewhere.
    ExpectAll({
        {MaxString("äöüäöüäöüä", 8, true), "äöüäö..."},
        {MaxString("0123456789", 1, true), "0..."},
        {Truncate("äöüäöüäöüä", 4, "..."), "ä..."},
        {Truncate("abc", 0), ""},
        {ToPascalCase("über"), "Über"},
        {ToCamelCase(""), ""},
        {ToShortID("WoodenTable_big", "7f3a"), "7fWoTabig"},
        {ToShortID("", "7f3a"), ""},
    });
}

// Each first grapheme is several characters that read as one letter.
const std::pair<const char*, const char*> Graphemes[]{
    {"กี่", "ไก่"},                         // Thai: a consonant under a vowel and a tone mark
    {"हिं", "दी"},                        // Devanagari: a vowel sign and a nasal mark
    {"e\u0301\u0323", "e"},              // Latin with combining marks
    {"🇩🇪", "🇫🇷"},                        // a flag of two regional letters
    {"👋🏽", "👋"},                      // a skin tone
    {"👨\u200D👩\u200D👧\u200D👦", "x"}, // a family joined by zero-width joiners
    {"1\uFE0F\u20E3", "2"},              // a keycap
    {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "🏴"}, // a flag of tags
};

TEST_F(Strings, CutsFallBetweenGraphemes) {
    for (const auto& [first, rest] : Graphemes) {
        const std::string text = std::string(first) + rest + rest + rest;
        SCOPED_TRACE(text);
        EXPECT_EQ(Truncate(text, 1), first);
        // The ellipsis takes one place of the two, and the three dots below take three of the
        // four, so one grapheme remains both times.
        EXPECT_EQ(Truncate(text, 2, "…"), std::string(first) + "…");
        EXPECT_EQ(MaxString(text, 4, true), std::string(first) + "...");
        // Two graphemes fit a limit of 2 and must stay whole. For flags this means pairing four
        // regional letters two by two.
        EXPECT_EQ(ToShortString(std::string(first) + first, 2), std::string(first) + first);
    }
}

// Zero takes the colour of a gain. Parsing accepts surrounding spaces and a plus sign, but a
// trailing letter or a value beyond the integer range gives 0.
TEST_F(Strings, NumbersAreGroupedAndParsedTolerantly) {
    ExpectAll({
        {ToMoneyString(-1500, true), "<color=#FF0000>-1,500</color>"},
        {ToMoneyString(0, true), "<color=#00FF00>0</color>"},
        {AsNiceRounded(1234.5f), "1,235"},
    });
    EXPECT_EQ(ToInt(" +42 "), 42);
    EXPECT_EQ(ToInt("4x"), 0);
    EXPECT_EQ(ToInt("99999999999"), 0);
    EXPECT_TRUE(ToBool("false"));
}

TEST_F(Strings, ScramblingAndCompressingCanBeUndone) {
    for (const int value : {0, -17, INT32_MAX, INT32_MIN}) {
        // The inner object scrambles the number into text, and the outer one reads it back. The
        // two extremes show that no bit of the range is lost.
        EXPECT_EQ(ObfuscatedInteger(ObfuscatedInteger(value).GetString()).GetInteger(), value);
    }
    EXPECT_THROW(ObfuscatedInteger("Zq").GetInteger(), std::invalid_argument);

    // A fixed compressed text pins the format itself. The round trips below would still pass if
    // both directions changed together.
    EXPECT_EQ(StringCompressExtension::Decompress("K0lNLMgvAQA="), "teapot");
    for (const std::string text : {"", "a", "ab", "Möbel, Möbel, Möbel"}) {
        EXPECT_EQ(StringCompressExtension::Decompress(StringCompressExtension::Compress(text)), text);
    }
}

} // namespace
} // namespace gleanwick
