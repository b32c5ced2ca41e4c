/*
 * Groups digits from the right and keeps a minus sign out of the count.
 */
#include "localisation/terms/number_format.h"

namespace gleanwick {

std::string NumberFormat::FormatN0(std::int64_t value) const {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // -1234567 becomes -1234,567 and then -1,234,567, while -123 stays whole.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, groupSeparator);
    }
    return text;
}

} // namespace gleanwick
