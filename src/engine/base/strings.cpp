/*
 * Compares, splits and rewrites text as plain bytes, without regard to locale or to characters of
 * several bytes.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace gleanwick::Strings {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What lies behind the last separator is a piece even if empty: "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so replacing "a" with "aa" does not find its
    // own result again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace gleanwick::Strings
