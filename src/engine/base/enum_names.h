#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The names of an `enum class`, taken from the compiler so that they are written only once.
// It sees the values 0 to 63; specialise EnumLimit for an enumeration with higher ones.

namespace gleanwick {

template <class Enum>
inline constexpr int EnumLimit = 64;

template <class Enum>
struct EnumEntry {
    Enum value;
    std::string_view name;
};

namespace detail {

// The signature ends in "Colour::Red]" for a named value and in "(Colour)7]" for any other.
template <auto Value>
consteval auto NameInSignature() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class Enum, int... Values>
consteval auto CollectEntries(std::integer_sequence<int, Values...>) {
    constexpr std::array<std::string_view, sizeof...(Values)> names{NameInSignature<static_cast<Enum>(Values)>()...};
    std::array<EnumEntry<Enum>, (!names[Values].empty() + ...)> entries{};
    std::size_t count = 0;
    for (std::size_t value = 0; value < names.size(); ++value) {
        if (!names[value].empty()) entries[count++] = {static_cast<Enum>(value), names[value]};
    }
    return entries;
}

} // namespace detail

/// Every named value, ascending.
template <class Enum>
std::span<const EnumEntry<Enum>> EnumEntries() {
    static constexpr auto entries = detail::CollectEntries<Enum>(std::make_integer_sequence<int, EnumLimit<Enum>>{});
    return entries;
}

template <class Enum>
bool IsDefined(Enum value) {
    return std::ranges::count(EnumEntries<Enum>(), value, &EnumEntry<Enum>::value) > 0;
}

/// A value without a name is written as its number.
template <class Enum>
std::string EnumName(Enum value) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<Enum>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

} // namespace gleanwick
