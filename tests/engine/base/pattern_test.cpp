/*
 * Checks matching, replacing and whole-text validation, with attention to shared group names,
 * multi-byte characters and invalid bytes.
 */
#include "engine/base/pattern.h"

#include <gmock/gmock.h>

namespace gleanwick {

TEST(Pattern, NamesGroupsAndKeepsEveryGroupOfOneName) {
    const Pattern pattern("(?'part'a+)-(?'part'b+)|(?'other'c)");
    const auto match = pattern.Match("x aa-b");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Index(), 2u);
    EXPECT_THAT(match->Captures("part"), testing::ElementsAre("aa", "b"));
    EXPECT_FALSE(match->HasGroup("other"));
    EXPECT_THROW(Pattern("(open"), std::invalid_argument);
}

TEST(Pattern, ReplacesWholeCharactersAndSurvivesBrokenText) {
    // There is no group 1, so "$1" stays as written, once each for ö and ß.
    EXPECT_EQ(Pattern("[^a-z]").Replace("größe", "$1"), "gr$1$1e");
    EXPECT_EQ(Pattern("x*").Replace("äb", "-"), "-ä-b-");
    EXPECT_EQ(Pattern("b").Replace("a\xff"
                                   "b",
                                   "c"),
              "a\xff"
              "c");
}

TEST(Pattern, AWholeTextPatternLetsNothingSlipPast) {
    const Pattern name("^[a-z]+$");
    EXPECT_TRUE(name.IsMatch("shop"));
    // In many regex dialects $ also matches before a final newline; here that must not let
    // "shop\n" through.
    for (const char* text : {"shop\n", "shop\xff/../x", "../\xffshop", ""}) {
        EXPECT_FALSE(name.IsMatch(text)) << text;
    }
}

} // namespace gleanwick
