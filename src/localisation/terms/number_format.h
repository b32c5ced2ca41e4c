#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gleanwick {

/// How a culture groups the digits of a number. The default is the English way.
struct NumberFormat {
    std::string_view name = "en-US";
    std::string_view groupSeparator = ",";

    /// The number in groups of three digits: "1,234,567".
    std::string FormatN0(std::int64_t value) const;
};

} // namespace gleanwick
