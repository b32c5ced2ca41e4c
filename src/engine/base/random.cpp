/*
 * Implements the seeded generator and the shared one behind the Random functions. Every draw
 * advances the state, so an extra or reordered call changes the numbers after it.
 */
#include "engine/base/random.h"

#include "engine/base/run_local.h"

namespace gleanwick {
namespace {
RunLocal<RandomGenerator> generator;
}

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15u;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111ebu;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracting in 64 bits keeps the widest range from overflowing. For 3 to 6 the span is 3,
    // giving 3, 4 or 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float low, float high) {
    return low + (high - low) * Value();
}

float RandomGenerator::Value() {
    constexpr float largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, so both 0 and 1 can be reached.
    return static_cast<float>(Next() >> 40) / largest;
}

void Random::Seed(std::uint64_t seed) {
    generator = RandomGenerator(seed);
}

int Random::Range(int low, int high) {
    return generator->Range(low, high);
}

float Random::Range(float low, float high) {
    return generator->Range(low, high);
}

float Random::Value() {
    return generator->Value();
}

std::size_t Random::Index(std::size_t count) {
    return count == 0 ? 0 : generator->Next() % count;
}

} // namespace gleanwick
