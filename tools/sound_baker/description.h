#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace gleanwick {

using Description = nlohmann::ordered_json;

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <class Work>
auto Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

template <class T>
T MemberOr(const Description& object, const char* member, T fallback) {
    return Within(member, [&] { return object.value(member, fallback); });
}

/// A misspelt member would otherwise be silently ignored.
inline void AllowOnly(const Description& object, std::initializer_list<std::string_view> members) {
    for (const auto& entry : object.items()) {
        if (std::ranges::find(members, entry.key()) == members.end()) {
            throw std::runtime_error(fmt::format("unknown member \"{}\"", entry.key()));
        }
    }
}

inline Description ReadDescription(const std::filesystem::path& file) {
    return Within(file.string(), [&] { return Description::parse(std::ifstream(file)); });
}

} // namespace gleanwick
