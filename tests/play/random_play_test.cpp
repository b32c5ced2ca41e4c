#include "support/random_play.h"

namespace gleanwick {
namespace {

/// A taste of ./check soak: one seed for each kind of shop.
class ShortSoak : public RandomPlay, public testing::WithParamInterface<int> {};

TEST_P(ShortSoak, NothingBreaks) {
    PlayAtRandom(static_cast<std::uint64_t>(GetParam()), 1500);
}

INSTANTIATE_TEST_SUITE_P(, ShortSoak, testing::Range(1, 4), testing::PrintToStringParamName());

} // namespace
} // namespace gleanwick
