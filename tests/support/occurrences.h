#pragma once

#include <string_view>

namespace gleanwick {

/// How often `part` stands in `text`, overlapping ones each counted.
inline int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace gleanwick
