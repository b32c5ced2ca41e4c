#pragma once

#include "engine/base/utf8.h"

#include <map>
#include <string>
#include <string_view>

namespace gleanwick::StringSimilarity {

/// The entry whose lower-case name was typed, or null. Case, surrounding blanks and square brackets do not matter.
template <class Value>
Value* GetMostSimilar(std::string_view search, const std::map<std::string, Value*>& byName) {
    std::string name = Utf8::ToLower(Utf8::Trim(search));
    std::erase_if(name, [](char letter) { return letter == '[' || letter == ']'; });
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

} // namespace gleanwick::StringSimilarity
