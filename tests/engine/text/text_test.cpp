/*
 * Turns markup into styled characters, shapes them into glyphs, wraps the glyphs into lines and
 * draws them, checking what comes out at each stage. The parsing tests look at characters and
 * styles alone. The rest mostly go through the fixture's helpers: markup is parsed, shaped and
 * wrapped, and the glyphs' byte offsets lead back to the source, so that expected lines can be
 * written as plain strings. Tests that need pixels or vertices rasterise a glyph or draw a block
 * into a list of their own. Some replace what the engine relies on, such as the break iterators or
 * the first font folder, before they shape anything.
 */
#include "engine/base/break_iterators.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "engine/render/draw_list.h"
#include "engine/text/font_face.h"
#include "engine/text/outside_text.h"
#include "engine/text/text_block.h"
#include "support/engine_test.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace gleanwick {
namespace {

using testing::ElementsAre;

// Joins the code points of the parsed characters and leaves styles and pictures out, so a test can
// compare the text alone.
std::string Shown(const StyledText& text) {
    std::string shown;
    for (const auto& character : text.characters)
        Utf8::Append(shown, character.codePoint);
    return shown;
}

TEST(Markup, KnownTagsVanishAndEverythingElseShows) {
    // Each pair is a source and what shows of it. The broken bytes are written as two adjacent
    // literals because a hex escape takes in every hex digit that follows, and the b would become
    // part of it. The two bytes of an unfinished character at the end give one replacement
    // character, not two.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><br><nobr>b c</nobr>", "a\nb c"},
        {"<size=130%>a</size><color=#ff000080>b<color=red>c", "abc"},
        {"</b></size></color>stray", "stray"},
        {"1 < 2 > 0 <i>x <b", "1 < 2 > 0 <i>x <b"},
        {"<size=big><size=-5%><color=#12><color=>", "<size=big><size=-5%><color=#12><color=>"},
        {"a\xff"
         "b\xe2\x82",
         "a\uFFFDb\uFFFD"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Shown(ParseMarkup(source)), shown);
}

TEST(Markup, StylesNestAndEnd) {
    // The characters are a, b, c and d, at 0 to 3. The inner size replaces the outer one instead
    // of multiplying it: b has 0.5, not 2 times 0.5. Its end brings back 2 for c, which is still
    // bold, and d is back at 1 with the wave alone.
    const StyledText text = ParseMarkup("<size=200%>a<b><size=50%>b</size>c</b></size><wave>d<sprite name=\"coin\">");
    // A character holds an index into the table of styles, not a style of its own. The index
    // passed here counts characters after the tags are gone.
    const auto style = [&](size_t i) { return text.styles[text.characters[i].style]; };
    EXPECT_THAT((std::vector{style(0).scale, style(1).scale, style(2).scale, style(3).scale}),
                ElementsAre(2, 0.5f, 2, 1));
    EXPECT_TRUE(!style(0).bold && style(2).bold && !style(3).bold && style(3).wavy);
    EXPECT_THAT(text.pictures, ElementsAre("coin"));
}

TEST(Markup, OutsideTextShowsAsGivenAndLeavesNoStyleBehind) {
    for (const std::string typed : {"<size=400%>Eve", "<lt>b>", "</b><br><sprite name=coin>", "<"}) {
        // The text that follows starts with "b>" so that a typed "<" at the very end would
        // complete a bold tag if it were not made literal. With "<" typed, the result must read
        // "<b>" as three visible characters.
        const StyledText text = ParseMarkup("<b>" + Literal(typed) + "b>");
        EXPECT_EQ(Shown(text), typed + "b>");
        // One style from before the bold tag and one from after it. A typed size tag that took
        // effect would add a third.
        EXPECT_EQ(text.styles.size(), 2U);
        EXPECT_EQ(Shown(ParsePlain(typed)), typed);
    }
}

// The helpers are static because they keep nothing between calls: each one shapes or draws from
// its arguments, so a test may call them in any order and compare the results.
class Typesetting : public EngineTest {
protected:
    static ShapedText Shape(std::string_view markup) { return {ParseMarkup(markup), Font::Rounded, false}; }

    /// The source of each line when there is just the room for `widest`.
    static std::vector<std::string> Lines(const std::string& markup, std::string_view widest) {
        const ShapedText text = Shape(markup);
        std::vector<std::string> lines;
        // The slack of a tenth of an em keeps rounding from breaking a line that fits exactly, and
        // is too narrow to let another letter in. A blank at the end of a line does not count
        // against the room: "one two " fits where "one two" does.
        for (const auto& line : text.Wrap(Shape(widest).Width() + 0.1f)) {
            // The end is one past the line's last glyph, so the next line's first byte closes this
            // one, and the source's length closes the last. Tags have no glyph and therefore fall
            // to the line before them, which is why a line can read "a <nobr>".
            const size_t end = line.end < text.Glyphs().size() ? text.Glyphs()[line.end].byte : markup.size();
            lines.push_back(markup.substr(text.Glyphs()[line.first].byte, end - text.Glyphs()[line.first].byte));
        }
        return lines;
    }

    // Uses a fresh list for each call, so that the corners of two calls can be compared one by
    // one. Each quad gives four of them.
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
    // There is room for "a b", but the break between b and c is barred, so both move down
    // together.
    EXPECT_THAT(Lines("a <nobr>b c</nobr>", "a b"), ElementsAre("a <nobr>", "b c</nobr>"));
    EXPECT_THAT(Lines("a\n\nb", "a b c"), ElementsAre("a\n", "\n", "b"));
    // One word without a place to break is cut between characters. Each letter is two bytes long,
    // so a cut at a wrong byte would show in the slices.
    EXPECT_THAT(Lines("ööööö", "öö"), ElementsAre("öö", "öö", "ö"));
    EXPECT_THAT(Lines("旧货商店", "旧货"), ElementsAre("旧货", "商店"));
}

TEST_F(Typesetting, WithoutRulesOfBreakingLinesBreakAtBlanksAndGraphemesAreCharacters) {
    for (const auto refused : {BreakIterators::Kind::Line, BreakIterators::Kind::Grapheme}) {
        // Stands in for ICU with one kind of rules missing: the refused kind gets a failing status
        // and null, the other a real iterator. Each round thus tests one fallback by itself.
        BreakIterators::OpenWith([refused](BreakIterators::Kind kind, UErrorCode& status) -> UBreakIterator* {
            if (kind != refused)
                return ubrk_open(kind == BreakIterators::Kind::Line ? UBRK_LINE : UBRK_CHARACTER, "", nullptr, 0,
                                 &status);
            status = U_MISSING_RESOURCE_ERROR;
            return nullptr;
        });
        EXPECT_THAT(Lines("one two three", "one two"), ElementsAre("one two ", "three"));
        const ShapedText marked = Shape("a\u0332");
        ASSERT_EQ(marked.Glyphs().size(), 2U);
        // The underline mark joins its letter only while the grapheme rules are there, which is in
        // the round that refuses the line rules. Without them it counts as a character of its own.
        EXPECT_EQ(marked.Glyphs()[1].joinsPrevious, refused == BreakIterators::Kind::Line);
    }
    // Several texts are shaped while the rules are missing, yet each kind is reported once.
    EXPECT_THAT(LoggedLines("ICU cannot find line breaks"), testing::SizeIs(1));
    EXPECT_THAT(LoggedLines("ICU cannot find graphemes"), testing::SizeIs(1));
}

TEST_F(Typesetting, SpacingWidensCharactersWordsLinesAndParagraphs) {
    constexpr float Size = 20;
    // The room of 1000 is far wider than these texts, so lines end only at line feeds and a change
    // in size comes from the spacing alone. Spacing is in hundredths of an em: 10 at size 20 is 2
    // pixels.
    const auto measure = [](const std::string& text, TextSpacing spacing, float lineCut = 0) {
        TextBlock block;
        block.EditSource() = {.text = text, .spacing = spacing};
        return block.Measure(Size, 1000, 0, lineCut);
    };
    const Vec2 word = measure("ab cd", {});
    // A tenth of an em is 2 pixels: five characters, and one blank among them.
    EXPECT_NEAR(measure("ab cd", {.character = 10}).x, word.x + 10, 0.01f);
    EXPECT_NEAR(measure("ab cd", {.word = 10}).x, word.x + 2, 0.01f);
    EXPECT_NEAR(measure("ab cd", {.character = -10}).x, word.x - 10, 0.01f);
    // A single line takes the line spacing once and no paragraph spacing, hence 2 and not 4.
    EXPECT_FLOAT_EQ(measure("ab cd", {.line = 10, .paragraph = 10}).y, word.y + 2);

    const Vec2 lines = measure("ab\ncd\nef", {});
    EXPECT_FLOAT_EQ(lines.y, 3 * ShapedText::LineHeight * Size);
    // Line spacing counts for all three lines, 3 times 2, while paragraph spacing below counts for
    // the two gaps between them, 2 times 2.
    EXPECT_FLOAT_EQ(measure("ab\ncd\nef", {.line = 10}).y, lines.y + 6);
    EXPECT_FLOAT_EQ(measure("ab\ncd\nef", {.paragraph = 10}).y, lines.y + 4) << "not after the last";
    EXPECT_FLOAT_EQ(measure("ab\ncd\nef", {.line = 10}, 10).y, lines.y) << "closed up again";
    // At this size -500 would take 100 pixels from each line, more than its height, so the height
    // has to be held above zero.
    EXPECT_GT(measure("ab\ncd\nef", {.line = -500}).y, 0) << "never onto each other";
    EXPECT_FLOAT_EQ(measure("ab\ncd", {.character = 10}).x, measure("ab", {.character = 10}).x)
        << "a line end takes no room";
}

TEST_F(Typesetting, KernsAndFallsBackForMissingCharacters) {
    EXPECT_LT(Shape("AV").Width(), Shape("A").Width() + Shape("V").Width());
    const ShapedText mixed = Shape("aЖ店");
    for (const auto& glyph : mixed.Glyphs())
        EXPECT_NE(glyph.index, 0U);
    EXPECT_NE(mixed.Glyphs()[0].face, mixed.Glyphs()[2].face);

    // A letter keeps its marks in a face that has them all, when its own face lacks one.
    for (const std::string marked : {"s\u0336t\u0336", "a\u0332", "e\u0301\u0336", "o\u0489"}) {
        const ShapedText text = Shape(marked);
        for (const auto& glyph : text.Glyphs())
            EXPECT_NE(glyph.index, 0U) << marked;
    }

    // Names in the scripts of South and Southeast Asia have faces of their own, shaped as their script asks.
    for (const std::string name : {"สมศักดิ์", "ປານີ", "សុខា", "प्रिया", "অমিত", "ਹਰਪ੍ਰੀਤ", "ભાવિન", "ସୁଧୀର", "முருகன்", "శ్రీనివాస్",
                                   "ಕೃಷ್ಣ", "മീര", "නිමල්", "မောင်"}) {
        const ShapedText text = Shape(name);
        for (const auto& glyph : text.Glyphs())
            EXPECT_NE(glyph.index, 0U) << name;
    }
    // Thai marks take no room and stand over their consonant: the thanthakhat on top of the sara i.
    const ShapedText thai = Shape("ดิ์");
    ASSERT_EQ(thai.Glyphs().size(), 3U);
    constexpr float Size = 100;
    const float consonant = thai.Glyphs()[0].advance * Size;
    // The ink of one glyph in pixels, with y growing upwards: the bottom is the bitmap's top less
    // its height.
    struct Ink {
        float middle, bottom, top;
    };
    const auto ink = [&](size_t i) {
        const auto& glyph = thai.Glyphs()[i];
        const FontFace::Bitmap bitmap = glyph.face->Rasterise(glyph.index, Size, 0, 0);
        // Both marks have no advance, so the pen stands at the consonant's end for either of them,
        // and the glyph's own offset has to bring it back over the letter.
        const Vec2 at = Vec2{i > 0 ? consonant : 0, 0} + glyph.offset * Size;
        return Ink{at.x + static_cast<float>(bitmap.left) + static_cast<float>(bitmap.width) / 2,
                   at.y + static_cast<float>(bitmap.top - bitmap.height), at.y + static_cast<float>(bitmap.top)};
    };
    for (const size_t mark : {1, 2}) {
        EXPECT_EQ(thai.Glyphs()[mark].advance, 0) << mark;
        EXPECT_GT(ink(mark).middle, 0) << mark;
        EXPECT_LT(ink(mark).middle, consonant) << mark;
        // Allows an overlap of a twentieth of the size, 5 pixels here, since a mark may touch what
        // it stands on.
        EXPECT_GT(ink(mark).bottom, ink(0).top - Size / 20) << mark;
    }
    EXPECT_GT(ink(2).bottom, ink(1).top - Size / 20) << "the marks stack";
    // Devanagari joins a consonant and the virama into a conjunct, and draws the vowel sign i before its consonant.
    EXPECT_LT(Shape("प्रिया").Glyphs().size(), 6U);
    // In the source the consonant comes first and the vowel sign second. The glyphs come the other
    // way round, so the second must be the one that the consonant has when it stands alone.
    const ShapedText ki = Shape("कि");
    ASSERT_EQ(ki.Glyphs().size(), 2U);
    EXPECT_EQ(ki.Glyphs()[1].index, Shape("क").Glyphs()[0].index);
    EXPECT_EQ(ki.Glyphs()[0].face, ki.Glyphs()[1].face);
}

// A font that cannot be used is left out, which the log says once, and its characters fall back to the next face.
TEST_F(Typesetting, AFontThatCannotBeReadIsLeftOutOnce) {
    const std::string notAFont(400, 'x');
    // FreeType reads a bitmap font, which has no tables for HarfBuzz to shape with.
    std::string bitmapFont = "STARTFONT 2.1\nFONT -misc-fixed-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
                             "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\nCHARSET_REGISTRY \"ISO10646\"\n"
                             "CHARSET_ENCODING \"1\"\nFONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\n"
                             "STARTCHAR smile\nENCODING 9786\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n";
    // Eight rows, as the height in the glyph's bounding box asks. The glyph is encoded as 9786,
    // which is the ☺ of the text below, so this font would be the one to draw it if it could be
    // used.
    for (int row = 0; row < 8; ++row)
        bitmapFont += "3C\n";
    bitmapFont += "ENDCHAR\nENDFONT\n";

    // Counts across both files, because the log keeps the first file's line while the second is
    // tried: one line is expected after the first file and two after the second.
    size_t lines = 0;
    for (const std::string& file : {notAFont, bitmapFont}) {
        const TemporaryDataFolder folder;
        Files::Write(folder.Path() + "/DejaVuSans.ttf", file);
        FontFace::LookFirstIn(folder.Path());
        // The second time shows that the failure is remembered: the text still falls back, and no
        // further line is logged.
        for (int time = 0; time < 2; ++time) {
            const ShapedText text = Shape("a☺b");
            ASSERT_EQ(text.Glyphs().size(), 3U);
            EXPECT_NE(text.Glyphs()[1].index, 0U) << "another face draws it";
        }
        EXPECT_THAT(LoggedLines("DejaVuSans.ttf"), testing::SizeIs(++lines));
    }
}

// The font folders are walked once, and a folder that cannot be read hides nothing that lies beside it.
TEST(FontSearch, AFolderThatCannotBeReadHidesNothingBesideIt) {
    const TemporaryDataFolder folder;
    const std::filesystem::path root = folder.Path();
    // The search below may run as another user, who must be able to list this folder and enter it.
    // Only the folders locked on purpose may stand in its way.
    constexpr auto readable = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                              std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                              std::filesystem::perms::others_exec;
    std::filesystem::permissions(root, readable);
    std::filesystem::create_directories(root / "quicksand");
    // An empty file will do, since the test asks for the path of the font and does not load it.
    Files::Write((root / "quicksand" / "Quicksand-Medium.ttf").string(), "");
    std::filesystem::permissions(root / "quicksand", readable);
    // Made after the font, since some file systems list the newest first.
    const auto locked = {"a", "c", "e", "g", "i", "k", "m", "o"};
    for (const char* name : locked) {
        // The inner folder has to be made before the outer one loses its permissions.
        std::filesystem::create_directories(root / name / "inside");
        std::filesystem::permissions(root / name, std::filesystem::perms::none);
    }
    FontFace::LookFirstIn(root);
    // The superuser reads any folder: the search goes as somebody else.
    const auto user = static_cast<uid_t>(setfsuid(geteuid() == 0 ? 65534 : geteuid()));
    // The lookup must stand between the two calls of setfsuid, the first of which returns the user
    // to go back to. For anyone but the superuser the switch changes nothing, as the locks already
    // hold.
    const std::filesystem::path found = FontFace::FileOf(Font::Rounded, false);
    setfsuid(user);
    EXPECT_EQ(found, root / "quicksand" / "Quicksand-Medium.ttf");
    // This font is not in the test's folder, so the folder put first does not shut out the others.
    EXPECT_EQ(FontFace::FileOf(Font::Clear, false).filename(), "OpenSans-Regular.ttf");
    // Gives the permissions back so that the temporary folder can be removed with what it holds.
    for (const char* name : locked)
        std::filesystem::permissions(root / name, std::filesystem::perms::owner_all);
    EndRun();
}

TEST_F(Typesetting, EachEmojiSequenceIsOneColourGlyphAndStaysWhole) {
    const std::string family = "👩‍👩‍👧";
    const std::pair<std::string, size_t> cases[] = {
        {"🇩🇪", 1}, {"👋🏽", 1}, {family, 1}, {"1️⃣", 1}, {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", 1},
        {"❤️", 1},  {"😀", 1},   {"🇩🇪🇯🇵", 2},
    };
    for (const auto& [emoji, count] : cases) {
        const ShapedText shaped = Shape(emoji);
        // A sequence may leave extra glyphs without an advance. They are not counted here, but
        // they too must come from a colour face and have a real index.
        size_t inked = 0;
        for (const auto& glyph : shaped.Glyphs()) {
            EXPECT_NE(glyph.index, 0U) << emoji;
            EXPECT_TRUE(glyph.face && glyph.face->IsColour()) << emoji;
            inked += glyph.advance > 0 ? 1 : 0;
        }
        EXPECT_EQ(inked, count) << emoji;
        // Widths this small force a break wherever one is allowed, so a line that ended inside a
        // sequence would show up here.
        for (const float width : {0.0f, 1.0f})
            for (const auto& line : shaped.Wrap(width))
                EXPECT_FALSE(line.end < shaped.Glyphs().size() && shaped.Glyphs()[line.end].joinsPrevious) << emoji;
    }
    EXPECT_THAT(Lines(family + family + family, family), ElementsAre(family, family, family));
    const std::string accented = "e\u0301";
    EXPECT_THAT(Lines(accented + accented + accented, "e"), ElementsAre(accented, accented, accented));
    const ShapedText combined = Shape(accented + accented);
    // Each accented letter is 3 bytes, one for the e and two for its accent, and the text is 6.
    // The caret may therefore stand at 0, 3 or 6. The offsets run half an em past the end to cover
    // a click beyond the text.
    for (float offset = 0; offset < combined.Width() + 0.5f; offset += 0.05f)
        EXPECT_EQ(combined.ByteAtOffset(offset, 6) % 3, 0U) << "the caret stands between graphemes";
    EXPECT_FALSE(Shape("a☺b").Glyphs()[1].face->IsColour()) << "a symbol without a request for colour stays a letter";
}

TEST_F(Typesetting, ACharacterThatNoFontHasShowsABoxAndControlsShowNothing) {
    const ShapedText text = Shape("a\u0001b\U0010FFFDc");
    // Five characters give four glyphs: a, b, the box and c. Index 0 is the font's glyph for a
    // missing character.
    ASSERT_EQ(text.Glyphs().size(), 4U) << "the control takes no glyph";
    EXPECT_EQ(text.Glyphs()[2].index, 0U);
    EXPECT_GT(text.Glyphs()[2].advance, 0.3f);
    EXPECT_FALSE(text.Glyphs()[2].isBlank);
    for (const size_t i : {0, 1, 3})
        EXPECT_NE(text.Glyphs()[i].index, 0U);

    TextBlock box;
    box.EditSource().text = "\U0010FFFD";
    box.Arrange(30, 400);
    EXPECT_EQ(Corners(box, TextMotion::Still).size(), 4U) << "one quad";
}

TEST_F(Typesetting, RightToLeftRunsReadInTheirOwnOrderInsideALeftToRightLine) {
    const std::string source = "ab אבג 12 cd";
    const ShapedText text = Shape(source);
    const auto lines = text.Wrap(ShapedText::Unlimited);
    ASSERT_EQ(lines.size(), 1U);
    std::string shown;
    // Goes through the glyphs from left to right and looks each one up in the source by its byte.
    // The Hebrew letters come out reversed, while 12 keeps its digits in order and moves to their
    // left.
    for (const size_t i : text.VisualOrder(lines[0])) {
        size_t at = text.Glyphs()[i].byte;
        Utf8::Append(shown, Utf8::Next(source, at));
    }
    EXPECT_EQ(shown, "ab 12 גבא cd");

    // Arabic letters join: the first letter of a word takes another form than the letter alone.
    const ShapedText word = Shape("x مرحبا");
    EXPECT_EQ(word.Glyphs()[2].byte, 2U);
    EXPECT_NE(word.Glyphs()[2].index, Shape("م").Glyphs()[0].index);
    // An odd level runs from right to left and an even one from left to right. The glyphs
    // themselves stay in the order of the source, so the word's first letter is at 2, after the x
    // and the blank.
    EXPECT_TRUE(word.Glyphs()[2].level % 2 == 1 && word.Glyphs()[0].level == 0);
}

/// The characters of a text on one line, from left to right as they are shown.
std::string ShownInOrder(const std::string& source) {
    const ShapedText text{ParsePlain(source), Font::Rounded, false};
    std::string shown;
    for (const auto& line : text.Wrap(ShapedText::Unlimited))
        for (const size_t i : text.VisualOrder(line)) {
            size_t at = text.Glyphs()[i].byte;
            const char32_t character = Utf8::Next(source, at);
            // Leaves out the invisible characters, such as the directional controls, so the
            // expected strings hold only what a reader sees.
            if (!Utf8::IsIgnorable(character)) Utf8::Append(shown, character);
        }
    return shown;
}

TEST_F(Typesetting, AnOutsideNameReordersNeitherItselfNorTheWordsAfterIt) {
    EXPECT_EQ(ShownInOrder("\u202eAnna bought a lamp"), "pmal a thguob annA") << "as it is told";
    for (const std::string name : {"\u202eAnna", "\u202bAnna", "\u2067Anna", "Anna\u202c", "\u2067\u202eAnna\u2069"})
        EXPECT_EQ(ShownInOrder(OutsideText::Isolated(name) + " bought a lamp"), "Anna bought a lamp") << name;
    // A right-to-left name keeps its own order, and the words after it theirs.
    EXPECT_EQ(ShownInOrder(OutsideText::Isolated("אבג 12") + " bought 3"), "12 גבא bought 3");
    // An override that is closed again is kept and turns the name round, but its effect ends with
    // the name.
    EXPECT_EQ(ShownInOrder(OutsideText::Isolated("\u202eAnna\u202c") + " bought"), "annA bought");
}

TEST_F(Typesetting, EveryKindOfLineEndBreaksTheLineAndShowsNothing) {
    for (const std::string end : {"\n", "\r", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        const std::string source = "one" + end + "two";
        EXPECT_THAT(Lines(source, "one two three"), ElementsAre("one" + end, "two")) << source;
        const ShapedText text = Shape(source);
        for (const auto& glyph : text.Glyphs())
            if (glyph.byte >= 3 && glyph.byte < 3 + end.size())
                EXPECT_TRUE(glyph.isBlank && glyph.advance == 0 && !glyph.face) << source;
    }
    // Two carriage returns are two line ends with an empty line between them, whereas a carriage
    // return and a line feed are one.
    EXPECT_THAT(Lines("a\r\rb", "a b c"), ElementsAre("a\r", "\r", "b"));
}

TEST_F(Typesetting, EmojiAreDrawnInTheirOwnColoursAndWithAnOutline) {
    // The shaped text is a temporary and gone after this line, so the reference relies on the face
    // living longer than the text.
    FontFace& emoji = *Shape("😀").Glyphs()[0].face;
    const uint32_t index = Shape("😀").Glyphs()[0].index;
    const FontFace::Bitmap picture = emoji.Rasterise(index, 20, 0, 0);
    ASSERT_TRUE(picture.isColour);
    EXPECT_THAT(picture.width, testing::AllOf(testing::Ge(16), testing::Le(28)));
    EXPECT_THAT(picture.height, testing::AllOf(testing::Ge(16), testing::Le(28)));
    bool isYellow = false;
    // Four bytes a pixel, red first and opacity last: this looks for one opaque pixel with much
    // red and little blue.
    for (size_t i = 0; i + 3 < picture.coverage.size(); i += 4)
        isYellow |= picture.coverage[i + 3] == 255 && picture.coverage[i] > 200 && picture.coverage[i + 2] < 100;
    EXPECT_TRUE(isYellow);
    const FontFace::Bitmap outline = emoji.Rasterise(index, 20, 0, 2);
    EXPECT_FALSE(outline.isColour);
    // An outline of 2 pixels adds 2 on each side. It has coverage but no colours, so it can be
    // tinted.
    EXPECT_EQ(outline.width, picture.width + 4);

    TextBlock block;
    block.EditSource().text = "a😀";
    block.Arrange(20, 400);
    DrawList list;
    list.Reset({400, 100}, {});
    block.Draw(list, {{}, {400, 100}}, {.color = Color::Hex(0x4a3340)});
    ASSERT_EQ(list.Vertices().size(), 8U);
    EXPECT_NE(list.Vertices().front().color, (Color32{255, 255, 255, 255}));
    // The letter's quad carries the text's colour. The emoji's is white, which leaves the
    // picture's own colours as they are.
    EXPECT_EQ(list.Vertices().back().color, (Color32{255, 255, 255, 255}));
}

TEST_F(Typesetting, WavesMoveUnlessTheyAreToStandStill) {
    TextBlock block;
    block.EditSource().text = "<wave>hello</wave>";
    block.Arrange(30, 400);
    const auto wavy = Corners(block, TextMotion::Wavy);
    const auto still = Corners(block, TextMotion::Still);
    // The block is not arranged again, so whatever changes between the drawings comes from the
    // time that has passed.
    Step(10);
    EXPECT_NE(Corners(block, TextMotion::Wavy), wavy);
    EXPECT_EQ(Corners(block, TextMotion::Still), still);
}

TEST_F(Typesetting, AnyJumbleOfTagsCanBeMeasuredAndDrawn) {
    // Pieces that mean something only together, or break each other: halves of tags, a lone first
    // byte of a character, joiners and marks with nothing before them, and an override that is not
    // closed.
    const std::vector<std::string> pieces{"<",
                                          ">",
                                          "<b>",
                                          "</size>",
                                          "<size=999%>",
                                          "<size=0%>",
                                          "<br>",
                                          " ",
                                          "word",
                                          "\xc3",
                                          "\u0301",
                                          "店",
                                          "<nobr>",
                                          "<sprite name=coin>",
                                          "<sprite name=>",
                                          "<wave>",
                                          "\n",
                                          "🇩🇪",
                                          "\u200d",
                                          "👩🏽",
                                          "\ufe0f",
                                          "א",
                                          "مر",
                                          "\u202e"};
    for (int round = 0; round < 300; ++round) {
        TextBlock block;
        for (int i = Random::Range(0, 12); i > 0; --i)
            block.EditSource().text += Random::Pick(pieces);
        block.Arrange(20, static_cast<float>(Random::Range(0, 3) * 60), Random::Range(0, 3));
        // The sum is not finite if either coordinate is infinite or not a number, so one check
        // covers both.
        for (const Vec2 corner : Corners(block, TextMotion::Wavy))
            ASSERT_TRUE(std::isfinite(corner.x + corner.y));
    }
}

} // namespace
} // namespace gleanwick
