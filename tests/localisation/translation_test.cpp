/*
 * Checks how terms become the text on the screen: lookup and fallback, filling of placeholders,
 * pronoun choices, number formats and the labels that show the result. The fixture replaces the
 * loaded texts by a few small containers and chooses a language through the settings. Tests then
 * translate strings directly or build a label in the scene and read its text after each change.
 */
#include "core/persistence/game_settings.h"
#include "engine/canvas/text.h"
#include "engine/text/markup.h"
#include "localisation/sheets/web_link.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/font_switcher.h"
#include "localisation/terms/locale.h"
#include "localisation/terms/term_search.h"
#include "support/engine_test.h"
#include "support/temporary_data_folder.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

/// The real languages with a handful of texts of its own.
class Translation : public EngineTest {
protected:
    Translation() {
        // The game's texts go, but the language list stays, so a test can choose Thai although no
        // container here has Thai texts.
        BrinLoca::Instance().resources->list.clear();
        Add(BrinLanguage::English, "Items",
            {{"Cup", "Cup"},
             {"OnlyEnglish", "Tea"},
             {"Blank", ""},
             {"Hello", "Hello, <b>World</b>!"},
             {"Count", "{count} of {max}"},
             {"Sign", "Welcome to {ShopName}!"},
             {"Owned", "{Player}'s"},
             {"Waits", "[He|She|They] waits for {what}."}});
        Add(BrinLanguage::English, "Extra", {{"Spoon", "Spoon"}});
        Add(BrinLanguage::German, "Items", {{"Cup", "Tasse"}, {"Count", "{count} von {max}"}});
        // Init comes after the containers are in place, so that lookups see the new list. Choosing
        // None then leaves the tests reading English.
        BrinLoca::Instance().Init();
        Choose(BrinLanguage::None);
    }

    static void Add(BrinLanguage language, const std::string& id, const LocaParameters& texts) {
        BrinLocaRessource container{language, id};
        for (const auto& [key, text] : texts) {
            container.data.Set(key, BrinKeyTranslation(text));
        }
        // Each call adds a container of its own for one language. German gets none called Extra,
        // which the fallback tests rely on.
        BrinLoca::Instance().resources->list.push_back({id, {container}});
    }

    static void Choose(BrinLanguage language) {
        GameSettings::Instance().general.Language = language;
        // Writing the setting alone does not switch the texts; this call makes the change take
        // effect.
        BrinLoca::LanguageChanged();
    }

    static Locale& NewLabel(const std::string& term) {
        const auto build = [&](SceneObject& label) {
            // The text comes first, as the locale writes into it.
            label.Add<Text>();
            label.Add<Locale>(term);
        };
        return *Root().Instantiate("Label", build).Get<Locale>();
    }

    /// What the player reads.
    static std::string Shown(const std::string& markup) {
        std::string text;
        for (const auto& character : ParseMarkup(markup).characters) {
            // Keeps one byte per character, which is enough for the ASCII names compared here.
            text += static_cast<char>(character.codePoint);
        }
        return text;
    }

    TemporaryDataFolder dataFolder;
};

} // namespace

TEST_F(Translation, RecordsNormaliseAndFillTheirText) {
    // Raw text on the left, shown text on the right. A placeholder without a value shows its bare
    // name, as {max} does. A value that names a term is translated, but stays as written in the
    // text with a pronoun choice. With no pronoun chosen the third option is taken, and a second
    // line made only of a choice loses its line break.
    const std::pair<const char*, const char*> cases[] = {
        {"Hello—it’s me", "Hello–it's me"},
        {"ten\\u202fkm", "ten\u202Fkm"},
        {"go 10\u00A0km now", "go <nobr>10 km</nobr> now"},
        {"a | b", "a | b"},
        {"{count} of {max}", "3 of max"},
        {"A {thing}.", "A Cup."},
        {"[He|She|They] has {thing}", "They has Items/Cup"},
        {"[a|b|c]\n[d|e|f]\nend", "c\nfend"},
        {"See {Items/Cup}", "See Cup"},
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(BrinLoca::TranslateRaw(raw, {{"count", "3"}, {"thing", "Items/Cup"}}), shown);
    }
    // The versions for each pronoun are built along with the record, so they can be read without
    // translating first.
    const BrinKeyTranslation gendered("[He|She|They] waits.");
    EXPECT_EQ(gendered.GenderedMatches.at(PlayerPronouns::Male).Value, "He waits.");
    EXPECT_EQ(gendered.GenderedMatches.at(PlayerPronouns::Female).Value, "She waits.");
}

TEST_F(Translation, OnlyAMissingContainerFallsBackToEnglish) {
    EXPECT_EQ(BrinLoca::Translate("items/CUP"), "Cup");
    EXPECT_TRUE(BrinLoca::HasKey(" Items/Cup "));
    EXPECT_FALSE(BrinLoca::HasKey("<a/b"));

    Choose(BrinLanguage::Thai);
    // Thai has no container at all, so English is used even for the term inside the parameter.
    EXPECT_EQ(BrinLoca::TranslateRaw("A {thing}", {{"thing", "Items/Cup"}}), "A Cup");

    std::vector<std::string> missing;
    // Listening starts here, so only the German lookups below can be reported.
    BrinLoca::OnMissingTerm().AddUnowned([&](std::string_view term) { missing.emplace_back(term); });
    Choose(BrinLanguage::German);
    EXPECT_EQ(BrinLoca::Translate("Items/Cup"), "Tasse");
    // The whole container is missing in German, so English steps in without a report, although
    // HasKey still says no.
    EXPECT_EQ(BrinLoca::Translate("Extra/Spoon"), "Spoon");
    EXPECT_FALSE(BrinLoca::HasKey("Extra/Spoon"));
    // Items exists in German but lacks this term: no fallback to English, just the term in
    // brackets and one report.
    EXPECT_EQ(BrinLoca::Translate("Items/OnlyEnglish"), "[Items/OnlyEnglish]");
    // With a fallback text given, that text is shown with its parameters filled in, and nothing is
    // reported.
    EXPECT_EQ(BrinLoca::Translate("Items/A/B", "{n} left", "n", "2"), "2 left");
    EXPECT_EQ(BrinLoca::Translate("3/5", "3/5"), "3/5");
    EXPECT_THAT(missing, ElementsAre("Items/OnlyEnglish"));
}

TEST_F(Translation, TypedNamesShowAsTyped) {
    // These names look like a placeholder, a term, markup and a pronoun choice. As a variable's
    // value each must come out letter by letter.
    for (const std::string name : {"{ShopName}/x", "AC/DC", "<b>Bold", "[a|b|c]"}) {
        BrinLoca::SetVariable("ShopName", name);
        EXPECT_EQ(Shown(BrinLoca::Translate("Items/Sign")), "Welcome to " + name + "!");
    }
    // The first of these is a real term and would be translated as a plain value, so Verbatim
    // marks it as typed text.
    for (const std::string name : {"Items/Cup", "<color=red>x"}) {
        EXPECT_EQ(Shown(BrinLoca::TranslateRaw("{who}", {{"who", BrinLoca::Verbatim(name)}})), name);
    }
}

TEST_F(Translation, AVariableThatIsATermIsTranslatedButNeverReentered) {
    BrinLoca::SetVariable("Player", "Ada");
    // The shop name is now a term whose text holds {Player}, so two rounds of filling lead to
    // "Ada's".
    BrinLoca::SetVariable("ShopName", "Items/Owned");
    EXPECT_EQ(BrinLoca::Translate("Items/Sign"), "Welcome to Ada's!");
    // The text now contains itself. It is entered once more, and the inner {ShopName} then stays
    // as the plain term, which ends the recursion.
    BrinLoca::SetVariable("ShopName", "Items/Sign");
    EXPECT_EQ(BrinLoca::Translate("Items/Sign"), "Welcome to Welcome to Items/Sign!!");
}

TEST_F(Translation, XModeCrossesOutTranslatedLettersAndBracketsTheRest) {
    BrinLoca::SetXMode(true);
    // Only letters are crossed out. Punctuation and tags stay, so the layout can still be judged.
    EXPECT_EQ(BrinLoca::Translate("Items/Hello"), "XXXXX, <b>XXXXX</b>!");
    EXPECT_EQ(BrinLoca::Translate("Plain", "Plain"), "[Plain]");
    EXPECT_EQ(BrinLoca::Translate("Items/Nothing", "Plain"), "Plain");
}

TEST_F(Translation, NumbersAreGroupedByLanguage) {
    EXPECT_EQ(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(1234567), "1,234,567");
    // Three digits need no separator, and the minus sign must not count as a digit.
    EXPECT_EQ(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(-123), "-123");
    Choose(BrinLanguage::German);
    EXPECT_EQ(BrinLoca::ThousandSeparatorCultureInfo().FormatN0(-1500), "-1.500");
}

TEST_F(Translation, ShopNamesTakeOneWordFromEachSlot) {
    // One word per slot makes the random name predictable.
    NameGenerator pattern;
    pattern.elements = {{{"Old"}}, {{"Corner"}}};
    const ShopNameGenerator generator{{pattern}};
    EXPECT_EQ(generator.GetRandomShopName(), "Old Corner");
    Choose(BrinLanguage::ChineseSimplified);
    EXPECT_EQ(generator.GetRandomShopName(), "OldCorner");
    // Without Chinese texts the language information falls back to English, yet the words above
    // were joined without a space as the chosen language asks.
    EXPECT_EQ(BrinLoca::CurrentLanguageInfo().Language, BrinLanguage::English);
}

TEST_F(Translation, AuthorsFindSimilarTerms) {
    // The match is by text: the term's English text is "Tea". The result leaves out the
    // container's name.
    EXPECT_THAT(TermSearch::GetSimilar("Items/Tea"), ElementsAre("OnlyEnglish"));
    EXPECT_EQ(BrinLoca::Instance().GetRaw("Extra/Spoon", BrinLanguage::German), "Missing");

    std::vector<std::string> found;
    // The search runs as a routine and reports through the callback, so the engine has to step
    // before anything is found.
    Root().Add<Component>().StartRoutine(
        TermSearch::SearchSimilar("my SPOON", [&](const std::string& term, const auto&) { found.push_back(term); }));
    Step(3);
    EXPECT_THAT(found, ElementsAre("Extra/Spoon"));
}

TEST_F(Translation, ALabelKeepsItsParametersAndFollowsTheLanguageWhileShown) {
    Locale& label = NewLabel("Items/Cup");
    const Text& text = label.TextElement();
    EXPECT_EQ(text.GetText(), "Cup");

    // SetTerm adds its count to the max set before and does not clear it; both are needed for "3
    // von 5".
    label.SetParameter("max", "5").SetTerm("Items/Count", {{"count", "3"}});
    Choose(BrinLanguage::German);
    EXPECT_EQ(text.GetText(), "3 von 5");
    // The term is already set, so this call does not redraw the label. The new count waits until
    // the label is shown again.
    label.SetParameter("count", "4").SetTermOnce("Items/Count");
    label.Object().SetActive(false);
    Choose(BrinLanguage::English);
    // A hidden label ignores the change of language and catches up when it is activated.
    EXPECT_EQ(text.GetText(), "3 von 5");
    label.Object().SetActive(true);
    EXPECT_EQ(text.GetText(), "4 of 5");
}

TEST_F(Translation, ALabelShowsFallbacksAndMarksEmptyTexts) {
    Locale& label = NewLabel("Items/Cup");
    const Text& text = label.TextElement();
    label.SetTerm(" ", "nothing");
    EXPECT_EQ(text.GetText(), "nothing");
    // A blank term shows the fallback but does not replace the label's own term.
    EXPECT_EQ(label.Term, "Items/Cup");
    label.SetTerm("-", "free");
    EXPECT_EQ(text.GetText(), "free");
    label.SetTerm("Items/Blank");
    EXPECT_EQ(text.GetText(), "[EMPTY]: Items/Blank");

    // The text equals a real term, so hiding, showing and a change of language would each be a
    // chance to translate it by mistake.
    label.SetUntranslated("Items/Cup");
    label.Object().SetActive(false);
    label.Object().SetActive(true);
    Choose(BrinLanguage::German);
    EXPECT_EQ(text.GetText(), "Items/Cup");
}

TEST_F(Translation, AWatchingLabelTranslatesTermsThatAreWrittenIntoIt) {
    Locale& label = NewLabel("");
    label.continuousDetection = true;
    for (const auto& [written, shown] : {std::pair{"Items/Cup", "Cup"}, {"plain", "plain"}}) {
        label.TextElement().SetText(written);
        // The label looks at its text during a step, so written text is not translated before
        // that.
        Step();
        EXPECT_EQ(label.TextElement().GetText(), shown);
    }
}

TEST_F(Translation, TheClearFontReachesEveryShownTextAtOnce) {
    const Text& localised = NewLabel("Items/Cup").TextElement();
    Text& plain = Root().AddChild("Plain").Add<Text>("12");
    // This text has no locale, so the switcher has to bring it the font.
    plain.Object().Add<FontSwitcher>();

    GameSettings::Instance().general.ClearFont = true;
    BrinLoca::LanguageChanged();
    // No step is run in between: the call itself must have reached both texts.
    EXPECT_EQ(localised.GetFont(), Font::Clear);
    EXPECT_EQ(plain.GetFont(), Font::Clear);
}

} // namespace gleanwick
