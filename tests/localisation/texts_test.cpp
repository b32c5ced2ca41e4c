// Checks the game's own texts and names.
#include "engine/base/pattern.h"
#include "engine/base/utf8.h"
#include "engine/io/asset_files.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/brin_loca_ressource.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using Texts = EngineTest;

// Returns a set, so translations may reorder or repeat placeholders: "{count} of {count}" gives
// just {count}. The braces are part of each name.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    // Static, so that the pattern is built once and not for every text.
    static const Pattern placeholder("{[^}]*}");
    std::set<std::string> names;
    for (const PatternMatch& match : placeholder.Matches(text)) {
        names.emplace(match.Value());
    }
    return names;
}

void ExpectEveryTermIn(BrinLanguage other, const BrinLocaRessource& container) {
    for (const auto& [key, text] : container.data.List()) {
        const std::string term = container.id + "/" + key;
        const BrinKeyTranslation* translated = BrinLoca::Instance().GetKey(term, other);
        // GetKey gives null for a missing term; an empty text is treated the same. Both are
        // recorded as failures and the loop goes on, so one run lists all gaps.
        if (!translated || translated->Value.empty()) {
            ADD_FAILURE() << term << " is missing in " << EnumName(other);
        } else {
            EXPECT_EQ(PlaceholdersOf(text.Value), PlaceholdersOf(translated->Value)) << term;
        }
    }
}

} // namespace

TEST_F(Texts, EveryLanguageHasTheSameTermsWithTheSamePlaceholders) {
    ASSERT_THAT(BrinLoca::GetLanguagesNames(), testing::IsSupersetOf({"English", "German"}));
    // Goes through the languages in both roles, so a term that exists only in German is noticed
    // just like one that exists only in English.
    for (const BrinLanguage language : BrinLoca::GetAllLanguages()) {
        for (const BrinLocaRessource* container : BrinLoca::Instance().GetAllContainers(language)) {
            for (const BrinLanguage other : BrinLoca::GetAllLanguages()) {
                ExpectEveryTermIn(other, *container);
            }
        }
    }
}

TEST_F(Texts, NoTermIsWrittenTwice) {
    // Stops at the first dot or slash after the container, so text/a/items.json and
    // text/a/items.more.json both give text/a/items and share their terms.
    const Pattern languageAndContainer("^text/[^/]+/[^./]+");
    std::map<std::string, std::string> fileOfTerm;
    for (const std::string& file : AssetFiles::List("text")) {
        const Json texts = AssetFiles::ReadJson(file);
        for (const JsonMember& text : texts.AsObject()) {
            const std::string term = fmt::format("{}/{}", languageAndContainer.Match(file)->Value(), text.name);
            // emplace keeps the first file when the term is already there, which lets the message
            // name both files. Lower case makes "Cup" and "cup" the same term.
            const auto [first, isNew] = fileOfTerm.emplace(Utf8::ToLower(term), file);
            EXPECT_TRUE(isNew) << text.name << " is in both " << first->second << " and " << file;
        }
    }
}

TEST_F(Texts, EveryLanguageHasPlentyOfNamesThatFitTheNameFields) {
    constexpr std::size_t longestName = 25;
    for (const BrinLanguageInformation& language : BrinLoca::Instance().Languages) {
        const std::vector<std::string>& people = language.nameGenerator.variants;
        EXPECT_GE(std::set(people.begin(), people.end()).size(), 150u) << language.name;

        std::set<std::string> shops;
        // Shop names can only be drawn at random, so many draws are made and the distinct ones
        // counted.
        for (int draw = 0; draw < 2000; ++draw) {
            shops.insert(language.shopNameGenerator.GetRandomShopName());
        }
        EXPECT_GE(shops.size(), 150u) << language.name;
        // Utf8::Length is used because size() counts bytes, and a letter such as ü takes two.
        EXPECT_THAT(shops, testing::Each(testing::ResultOf(Utf8::Length, testing::Le(longestName))));
    }
}

} // namespace gleanwick
