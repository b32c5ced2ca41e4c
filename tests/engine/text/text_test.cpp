#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/text/font_face.h"
#include "engine/text/text_block.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

std::string Shown(const StyledText& text) {
    std::string shown;
    for (const auto& character : text.characters)
        Utf8::Append(shown, character.codePoint);
    return shown;
}

TEST(Markup, KnownTagsVanishAndEverythingElseShows) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><br><nobr>b c</nobr>", "a\nb c"},
        {"<size=130%>a</size><color=#ff000080>b<color=red>c", "abc"},
        {"</b></size></color>stray", "stray"},
        {"1 < 2 > 0 <i>x <b", "1 < 2 > 0 <i>x <b"},
        {"<size=big><size=-5%><color=#12><color=>", "<size=big><size=-5%><color=#12><color=>"},
        {"a\xff"
         "b\xe2\x82",
         "a\uFFFDb\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Shown(ParseMarkup(source)), shown);
}

TEST(Markup, StylesNestAndEnd) {
    const StyledText text = ParseMarkup("<size=200%>a<b><size=50%>b</size>c</b></size><wave>d<sprite name=\"coin\">");
    const auto style = [&](size_t i) { return text.styles[text.characters[i].style]; };
    EXPECT_THAT((std::vector{style(0).scale, style(1).scale, style(2).scale, style(3).scale}),
                ElementsAre(2, 0.5f, 2, 1));
    EXPECT_TRUE(!style(0).bold && style(2).bold && !style(3).bold && style(3).wavy);
    EXPECT_THAT(text.pictures, ElementsAre("coin"));
}

TEST(Markup, OutsideTextShowsAsGivenAndLeavesNoStyleBehind) {
    for (const std::string typed : {"<size=400%>Eve", "<lt>b>", "</b><br><sprite name=coin>", "<"}) {
        const StyledText text = ParseMarkup("<b>" + Literal(typed) + "b>");
        EXPECT_EQ(Shown(text), typed + "b>");
        EXPECT_EQ(text.styles.size(), 2U);
        EXPECT_EQ(Shown(ParsePlain(typed)), typed);
    }
}

class Typesetting : public EngineTest {
protected:
    static ShapedText Shape(std::string_view markup) { return {ParseMarkup(markup), Font::Rounded, false}; }

    /// The source of each line when there is just the room for `widest`.
    static std::vector<std::string> Lines(const std::string& markup, std::string_view widest) {
        const ShapedText text = Shape(markup);
        std::vector<std::string> lines;
        for (const auto& line : text.Wrap(Shape(widest).Width() + 0.1f)) {
            const size_t end = line.end < text.Glyphs().size() ? text.Glyphs()[line.end].byte : markup.size();
            lines.push_back(markup.substr(text.Glyphs()[line.first].byte, end - text.Glyphs()[line.first].byte));
        }
        return lines;
    }

    static std::vector<Vec2> Corners(TextBlock& block, TextMotion motion) {
        DrawList list;
        list.Reset({400, 100}, {});
        block.Draw(list, {{}, {400, 100}}, {.motion = motion});
        std::vector<Vec2> corners;
        for (const auto& vertex : list.Vertices())
            corners.push_back(vertex.position);
        return corners;
    }
};

TEST_F(Typesetting, BreaksBetweenWordsAndInsideOneOnlyWhenItMust) {
    EXPECT_THAT(Lines("one two three", "one two"), ElementsAre("one two ", "three"));
    EXPECT_THAT(Lines("a <nobr>b c</nobr>", "a b"), ElementsAre("a <nobr>", "b c</nobr>"));
    EXPECT_THAT(Lines("a\n\nb", "a b c"), ElementsAre("a\n", "\n", "b"));
    EXPECT_THAT(Lines("ööööö", "öö"), ElementsAre("öö", "öö", "ö"));
    EXPECT_THAT(Lines("旧货商店", "旧货"), ElementsAre("旧货", "商店"));
}

TEST_F(Typesetting, KernsAndFallsBackForMissingCharacters) {
    EXPECT_LT(Shape("AV").Width(), Shape("A").Width() + Shape("V").Width());
    const ShapedText mixed = Shape("aЖ店");
    for (const auto& glyph : mixed.Glyphs())
        EXPECT_NE(glyph.index, 0U);
    EXPECT_NE(mixed.Glyphs()[0].face, mixed.Glyphs()[2].face);
}

TEST_F(Typesetting, WavesMoveUnlessTheyAreToStandStill) {
    TextBlock block;
    block.EditSource().text = "<wave>hello</wave>";
    block.Arrange(30, 400);
    const auto wavy = Corners(block, TextMotion::Wavy);
    const auto still = Corners(block, TextMotion::Still);
    Step(10);
    EXPECT_NE(Corners(block, TextMotion::Wavy), wavy);
    EXPECT_EQ(Corners(block, TextMotion::Still), still);
}

TEST_F(Typesetting, AnyJumbleOfTagsCanBeMeasuredAndDrawn) {
    const std::vector<std::string> pieces{
        "<",    ">",      "<b>", "</size>", "<size=999%>",        "<size=0%>",      "<br>",   " ", "word",
        "\xc3", "\u0301", "店",  "<nobr>",  "<sprite name=coin>", "<sprite name=>", "<wave>", "\n"};
    for (int round = 0; round < 300; ++round) {
        TextBlock block;
        for (int i = Random::Range(0, 12); i > 0; --i)
            block.EditSource().text += Random::Pick(pieces);
        block.Arrange(20, static_cast<float>(Random::Range(0, 3) * 60), Random::Range(0, 3));
        for (const Vec2 corner : Corners(block, TextMotion::Wavy))
            ASSERT_TRUE(std::isfinite(corner.x + corner.y));
    }
}

} // namespace
} // namespace gleanwick
