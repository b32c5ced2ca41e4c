#include "engine/text/outside_text.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

TEST(OutsideTextCleaning, LosesTheDirectionalControlsThatArePairedWithNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"\u202eAnna", "Anna"},
        {"\u202dAnna", "Anna"},
        {"\u202bAnna\u202aB", "AnnaB"},
        {"\u2067Anna", "Anna"},
        {"Anna\u202c\u2069", "Anna"},
        {"\u202eAnna\u202c", "\u202eAnna\u202c"},
        {"\u2066a\u202bb\u202cc\u2069", "\u2066a\u202bb\u202cc\u2069"},
        // A close inside an isolate cannot close what was opened outside it; an isolate's end closes what it holds.
        {"\u202ba\u2067b\u202cc\u2069", "a\u2067bc\u2069"},
        {"\u2067\u202ba\u2069", "\u2067a\u2069"},
        {"\u202ea\nb\u202c", "a\nb"},
        {"\u200fAnna\u200e", "\u200fAnna\u200e"},
    };
    for (const auto& [outside, kept] : cases)
        EXPECT_EQ(OutsideText::WithoutStrayDirections(outside), kept) << outside;
    EXPECT_EQ(OutsideText::Name("\u202eAnna\r\nLee\u2028\u2029Bo\vX\fY\u0085Z"), "Anna Lee Bo X Y Z");
}

// What a typed line and a viewer's name leave out alike.
TEST(OutsideTextCleaning, LosesControlsAndSeparatorsButKeepsFormatCharacters) {
    EXPECT_EQ(OutsideText::WithoutControls("a\tb\n\x01\x7f\u0085\u009fc\u2028\u2029d"), "abcd");
    EXPECT_EQ(OutsideText::WithoutControls("\u200d\u00a0\u202e\xff"), "\u200d\u00a0\u202e\uFFFD");
}

} // namespace
} // namespace gleanwick
