#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gleanwick {

/// The calls that led to where it was made, innermost first. Making one allocates nothing.
class StackTrace {
public:
    StackTrace();

    std::span<void* const> Frames() const { return std::span(frames).first(count); }
    /// Relative to the start of the program in memory, which is what addr2line wants.
    static std::uintptr_t Offset(const void* frame);

    /// The offsets on one line.
    std::string ToOffsets() const;
    /// Function, file and line of each call, without any folder. This takes a good part of a second.
    std::vector<std::string> Resolve() const;

private:
    std::array<void*, 48> frames{};
    std::size_t count = 0;
};

} // namespace gleanwick
