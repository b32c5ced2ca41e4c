#pragma once

#include <string>
#include <string_view>

namespace gleanwick {

class Members;

/// A version number, major.minor.counter. The counter rises with every commit and alone decides which is older.
struct GameVersion {
    GameVersion() = default;
    /// A piece that is missing or no integer counts as 0.
    explicit GameVersion(std::string_view text, std::string architecture = {});

    /// "1.0.5", or "1.0.5 (arm64)" with an architecture.
    std::string ToString() const;
    std::string ToStringNoArch() const;
    bool IsOlderThan(const GameVersion& other) const { return counter < other.counter; }

    void Describe(Members& members);
    bool operator==(const GameVersion&) const = default;

    int major = 0;
    int minor = 0;
    int counter = 0;
    std::string arch;
};

} // namespace gleanwick
