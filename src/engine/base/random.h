#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace gleanwick {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to but without `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t state;
};

/// The game's one source of chance. What only decorates (sparkles, the pitch of a sound) uses a generator of its own,
/// so that a run plays the same whether or not it is seen and heard.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();

/// An index below `count`; 0 when `count` is 0.
std::size_t Index(std::size_t count);

/// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
    return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list) {
    for (std::size_t count = std::size(list); count > 1; --count) {
        std::swap(list[count - 1], list[Index(count)]);
    }
}

} // namespace Random
} // namespace gleanwick
