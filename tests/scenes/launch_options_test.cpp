/*
 * Checks which command lines LaunchOptions::Parse accepts and which end in std::invalid_argument.
 */
#include "scenes/launch_options.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

using Words = std::vector<std::string>;

TEST(LaunchOptions, LetsThePlatformsOwnArgumentsThrough) {
    const Words words{"-brindlewood", "value", "--device", "mobile", "Brindlewood-Playtest", "--window", "1280x720"};
    EXPECT_EQ(LaunchOptions::Parse(words).windowSize, (Vec2i{1280, 720}));
}

TEST(LaunchOptions, RefusesAnythingElse) {
    // A leading dash is not enough to pass: "-x" must throw although "-brindlewood" above does
    // not. Each case ends in a different word, so the last word alone tells in a failure which one
    // it was.
    for (const Words& words : {Words{"--fast"},
                               {"stray"},
                               {"-x"},
                               {"--window"},
                               Words{"--window", "1280"},
                               Words{"--window", "0x-5"},
                               Words{"--device", "toaster"}}) {
        EXPECT_THROW(LaunchOptions::Parse(words), std::invalid_argument) << words.back();
    }
}

} // namespace
} // namespace gleanwick
