/*
 * Plays at random for 5000 moves in each of 200 tests, one test per seed.
 */
#include "support/random_play.h"

namespace gleanwick {
namespace {

constexpr int Seeds = 200;
constexpr int MovesPerSeed = 5000;

/// Set GLEANWICK_FIRST_SEED to go hunting in other seeds.
int FirstSeed() {
    const char* text = std::getenv("GLEANWICK_FIRST_SEED");
    return text ? std::stoi(text) : 1;
}

class RandomInput : public RandomPlay, public testing::WithParamInterface<int> {};

TEST_P(RandomInput, Seed) {
    PlayAtRandom(static_cast<std::uint64_t>(GetParam()), MovesPerSeed);
}

// Range leaves out its end: from first seed 1 it runs to 201, so the last test is 200.
INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::Range(FirstSeed(), FirstSeed() + Seeds),
                         testing::PrintToStringParamName());

} // namespace
} // namespace gleanwick
