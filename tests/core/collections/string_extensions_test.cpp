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
    static void ExpectAll(Cases cases) {
        for (const auto& [actual, expected] : cases) {
            EXPECT_EQ(actual, expected);
        }
    }

    TemporaryDataFolder dataFolder;
};

TEST_F(Strings, DurationsTakeTheirLargestUnit) {
    const auto ago = [](auto age) { return DateTimeExtensions::ToLocalizedRelative(WallClock::Now() - age); };
    ExpectAll({
        {ToTimeString(59), "59 seconds"},
        {ToTimeString(119), "1 minute"},
        {ToTimeString(59 * 86400), "8 weeks"},
        {ToTimeString(60 * 86400), "2 months"},
        {ToShortTimeString(3725), "1 h 2 m"},
        {ToShortTimeString(8 * 86400), "1 w"},
        {ago(90s), "Brand new"},
        {ago(150min), "2 hours ago"},
        {ago(24h * 400), "A year ago"},
        {ago(24h * 800), "2 years ago"},
    });
}

TEST_F(Strings, CuttingCountsCharactersAndAcceptsEmptyText) {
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
        EXPECT_EQ(ObfuscatedInteger(ObfuscatedInteger(value).GetString()).GetInteger(), value);
    }
    EXPECT_THROW(ObfuscatedInteger("Zq").GetInteger(), std::invalid_argument);

    EXPECT_EQ(StringCompressExtension::Decompress("K0lNLMgvAQA="), "teapot");
    for (const std::string text : {"", "a", "ab", "Möbel, Möbel, Möbel"}) {
        EXPECT_EQ(StringCompressExtension::Decompress(StringCompressExtension::Compress(text)), text);
    }
}

} // namespace
} // namespace gleanwick
