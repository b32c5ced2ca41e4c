/*
 * Checks JSON at two levels: the parser and writer on plain text, and the codec that turns JSON
 * into C++ values and back. Lamp describes its members once, and that description serves both Read
 * and ToJson. Lenient reading forgives much of what strict reading refuses, and ErrorOf turns a
 * refusal into its message so that the exact wording can be compared.
 */
#include "engine/io/members.h"

#include <gtest/gtest.h>

#include <locale>

namespace gleanwick {
namespace {

enum class Shade { Paper = 0, Glass = 3 };

struct Bulb {
    // Gives a pointer to a shared static object, or null for an unknown name, so whoever holds the
    // pointer does not own it.
    static Bulb* Parse(std::string_view name) {
        static Bulb warm;
        return name == warm.AssetName() ? &warm : nullptr;
    }
    std::string AssetName() const { return "Warm"; }
};

struct Lamp {
    std::string name;
    bool isLit = false;
    int watts = 40;
    std::int64_t bought = 0;
    Shade shade = Shade::Paper;
    Bulb* bulb = nullptr;
    std::vector<Lamp> arms;

    // The order here is the order in the written text. A member with OmitDefault is left out while
    // it equals its default; watts has no such flag and is written even at 40.
    void Describe(Members& members) {
        members("name", name, Required);
        members("lit", isLit, OmitDefault);
        members("watts", watts);
        members("bought", bought, OmitDefault);
        members("shade", shade, OmitDefault);
        members("bulb", bulb, OmitDefault);
        members("arms", arms, OmitDefault);
    }
};

template <class T>
T Read(std::string_view text, Reading reading = Reading::Lenient) {
    // Members that the text does not mention keep the defaults given here.
    T value{};
    FromJson(JsonInput(Json::Parse(text), reading), value);
    return value;
}

// Catches parse errors and conversion errors alike, since Read does both steps; other exceptions
// pass through.
template <class T>
std::string ErrorOf(std::string_view text, Reading reading) {
    try {
        Read<T>(text, reading);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, IndentsOnlyTheOuterLevels) {
    const Json json = Json::Parse("\xEF\xBB\xBF"
                                  R"({"b": [{"x": [1, 2.5]}, null], "a": {}})");
    EXPECT_EQ(json.ToText(), R"({"b":[{"x":[1,2.5]},null],"a":{}})");
    EXPECT_EQ(json.ToText(3), "{\n  \"b\": [\n    {\"x\":[1,2.5]},\n    null\n  ],\n  \"a\": {}\n}");
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    const Json odd = Json::Array{"a\"\\\n\x01é\xff", std::nan(""), 0.1f};
    // The stray byte comes back as U+FFFD and NaN as 0. The float is written as 0.1, not as the
    // 0.10000000149 that it is as a double.
    EXPECT_EQ(Json::Parse(odd.ToText()), Json(Json::Array{"a\"\\\n\x01é\uFFFD", 0.0, 0.1}));
}

TEST(Json, ABrokenByteInAFileReadsAsAReplacement) {
    EXPECT_EQ(Json::Parse("{\"shopName\": \"Ann\xff\xc3s\"}").Find("shopName")->AsString(), "Ann\uFFFD\uFFFDs");
    // Only inside a string is a broken byte replaced; elsewhere it is an error.
    EXPECT_THROW(Json::Parse("[\xff]"), JsonError);

    // Half of a pair of UTF-16 escapes, as a cut inside an emoji writes it, costs its letter only.
    const std::pair<const char*, Json::Array> escapes[]{
        {R"(["Ann\ud83c"])", {"Ann\uFFFD"}},
        {R"(["\udc00s\ud83c\ud83c\udde9\ud83c\uddea"])", {"\uFFFDs\uFFFD🇩🇪"}},
        {R"(["\\ud83c", "\ud83cx", "\uD83C\u0041"])", {"\\ud83c", "\uFFFDx", "\uFFFDA"}},
    };
    // In the second text a lone low half becomes U+FFFD, and so does a high half followed by
    // another high half, which then still pairs with its own low half. In the third an escaped
    // backslash starts no escape, and the A after a lone half is kept.
    for (const auto& [file, strings] : escapes) {
        EXPECT_EQ(Json::Parse(file), Json(strings)) << file;
    }
    EXPECT_THROW(Json::Parse(R"(["\ud83"])"), JsonError);
}

TEST(Json, NumbersIgnoreTheSystemsLocale) {
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it. The global locale is put back below, as other
    // tests in the process share it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Continental));
    EXPECT_EQ(Json::Parse("[1234.5,1234567]").ToText(), "[1234.5,1234567]");
    std::locale::global(before);
}

TEST(Json, RefusesDeepNestingAndNeverQuotesTheInput) {
    EXPECT_NO_THROW(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
    // The message gives only the place, 16 characters into the second line, so a secret in a
    // broken file does not reach a log.
    EXPECT_EQ(ErrorOf<Json>("{\n\"token\": \"secret", Reading::Lenient), "invalid JSON at line 2, position 16");
}

TEST(Json, RefusesAnythingAfterTheDocument) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the strings; a plain literal would end at the first
    // one, and some of these texts would then be valid.
    for (const std::string& text : {"{\"a\":1}\0garbage"s, "{\"a\":1}\0"s, "{\"a\":1} {\"b\":2}"s, "{\"a\":1}x"s,
                                    "[1]\n\0\0"s, "\0{\"a\":1}"s, "{\"a\":\"\0\"}"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    EXPECT_EQ(ErrorOf<Json>("{\"a\":1}\n\0secret"s, Reading::Lenient), "invalid JSON at line 2, position 0");
    EXPECT_EQ(Json::Parse("{\"a\":1} \n\t"), Json(Json::Object{{"a", 1}}));
}

TEST(Members, ARecordComesBackAsItWasWritten) {
    // The number in bought is above 2^53, where a double can no longer hold each whole number, so
    // it shows that integers are not read through one.
    const Lamp lamp{"Ada", true, 0, 133'500'000'000'000'001, Shade::Glass, Bulb::Parse("Warm"), {{}}};
    const std::string text = ToJson(lamp).ToText();
    EXPECT_EQ(text, R"({"name":"Ada","lit":true,"watts":0,"bought":133500000000000001,"shade":3,"bulb":"Warm",)"
                    R"("arms":[{"name":"","watts":40}]})");
    EXPECT_EQ(ToJson(Read<Lamp>(text)).ToText(), text);
}

TEST(Members, SavesAreReadLeniently) {
    const Lamp lamp = Read<Lamp>(R"({"NAME": "Ada", "lit": 1, "extra": [], "bulb": "Gone", "shade": "Glass"})");
    // The name matched in spite of its case, 1 counted as true, and the unknown bulb became null
    // and was therefore omitted. A number beyond the range of int is still an error.
    EXPECT_EQ(ToJson(lamp).ToText(), R"({"name":"Ada","lit":true,"watts":40,"shade":3})");
    EXPECT_EQ(ErrorOf<Lamp>(R"({"watts": 3000000000})", Reading::Lenient), "watts: expected a whole number in range");
}

TEST(Members, DataFilesAreReadStrictly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "name: is missing"},
        {R"({"name": "", "wats": 1})", "wats: unknown or repeated member"},
        {R"({"name": "", "lit": 1})", "lit: expected true or false"},
        {R"({"name": "", "shade": "Silk"})", "shade: unknown value \"Silk\""},
        {R"({"name": "", "arms": [{"name": "", "bulb": "Gone"}]})", "arms[0].bulb: unknown name \"Gone\""},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ErrorOf<Lamp>(text, Reading::Strict), error);
    }
}

TEST(JsonCodec, VectorsFlagsAndColoursFallBack) {
    // Components are rounded to two decimals. On reading, null counts as 0 and a fourth number is
    // ignored.
    EXPECT_EQ(ToJson(Vec3{1.234f, 2, -0.006f}).ToText(), "[1.23,2.0,-0.01]");
    EXPECT_EQ(Read<Vec3>("[1, null, 3, 4]"), (Vec3{1, 0, 3}));
    EXPECT_EQ(Read<Vec2i>("\"3:4\""), (Vec2i{3, 4}));
    EXPECT_EQ(Read<Vec2i>("\"3\""), Vec2i{});
    EXPECT_EQ(Read<std::vector<bool>>(R"([1, 2, "true", true])"), (std::vector{true, false, false, true}));
    EXPECT_EQ(ToJson(Read<Color>("\"#ff000080\"")).AsString(), "#FF000080");
    EXPECT_EQ(Read<Color>("\"#teapot\""), Color::White());
}

TEST(JsonCodec, DictionariesAreArraysOfOneMemberObjects) {
    using Cells = OrderedMap<Vec2i, int>;
    const auto cells = Read<Cells>(R"([{" 3 : 4 ": 1, "1:1": 2}, 7, {"3:4": 9}])");
    // Spaces in a key do not matter, the bare 7 is skipped, and the first of two equal keys wins,
    // so 3:4 keeps 1 and not 9.
    EXPECT_EQ(ToJson(cells).ToText(), R"([{"3:4":1},{"1:1":2}])");
    EXPECT_EQ(ErrorOf<Cells>("{}", Reading::Lenient), "Expected a JSON array for dictionary deserialization.");

    using Shades = OrderedMap<Shade, int>;
    // As a key an enum is written by its name, whereas a member such as shade is written as its
    // number.
    EXPECT_EQ(ToJson(Read<Shades>(R"([{"3": 1}])")).ToText(), R"([{"Glass":1}])");
    EXPECT_EQ(ErrorOf<Shades>(R"([{"Silk": 1}])", Reading::Lenient), "[0].value: unknown key");
}

} // namespace
} // namespace gleanwick
