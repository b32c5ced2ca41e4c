#pragma once

#include <optional>
#include <string_view>

namespace gleanwick {

/// The two halves of "Container/Key".
struct TermParts {
    /// Nothing unless the text holds exactly one slash.
    static std::optional<TermParts> Of(std::string_view term) {
        const std::size_t slash = term.find('/');
        if (slash == std::string_view::npos || slash != term.rfind('/')) return std::nullopt;
        return TermParts{term.substr(0, slash), term.substr(slash + 1)};
    }

    std::string_view container;
    std::string_view key;
};

} // namespace gleanwick
