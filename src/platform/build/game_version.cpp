/*
 * Reads a version from dotted text and prints it back, with the architecture in brackets when
 * there is one. Incomplete text is filled up with zeros and raises no error.
 */
#include "platform/build/game_version.h"

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/io/members.h"

#include <fmt/format.h>

namespace gleanwick {

GameVersion::GameVersion(std::string_view text, std::string architecture) : arch(std::move(architecture)) {
    const std::vector<std::string_view> pieces = Strings::Split(text, '.');
    const auto number = [&pieces](std::size_t index) {
        // "1.4" gives 1, 4 and 0. A piece that does not parse as a number counts as 0, and pieces
        // after the third are ignored.
        return index < pieces.size() ? Strings::ParseNumber<int>(Utf8::Trim(pieces[index])).value_or(0) : 0;
    };
    major = number(0);
    minor = number(1);
    counter = number(2);
}

std::string GameVersion::ToString() const {
    return arch.empty() ? ToStringNoArch() : fmt::format("{} ({})", ToStringNoArch(), arch);
}

std::string GameVersion::ToStringNoArch() const {
    return fmt::format("{}.{}.{}", major, minor, counter);
}

void GameVersion::Describe(Members& members) {
    members("major", major);
    members("minor", minor);
    members("counter", counter);
    members("arch", arch);
}

} // namespace gleanwick
