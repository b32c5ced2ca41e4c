#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/io/json_input.h"

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace gleanwick {

struct Curve;

/// How a type is written and read. Specialise it with
///     static Json Write(const T& value);
///     static void Read(const JsonInput& input, T& value);
/// Records need no specialisation: they have a `Describe` (members.h).
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
void FromJson(const JsonInput& input, T& value) {
    JsonCodec<T>::Read(input, value);
}

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The plain values, whose forms are in json_codec.cpp.
template <class T>
concept PlainJsonValue = OneOf<T, bool, int, std::uint32_t, std::int64_t, float, double, std::string, Vec2, Vec2i, Vec3,
                               Rect, Color, Color32, Curve, Json>;

template <PlainJsonValue T>
struct JsonCodec<T> {
    static Json Write(const T& value);
    static void Read(const JsonInput& input, T& value);
};

/// Written as its number. Read from its number or its name; data files use the name.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return static_cast<int>(value); }

    static void Read(const JsonInput& input, T& value) {
        if (const std::optional<T> named = ParseEnum<T>(input.Value().AsString())) {
            value = *named;
        } else if (!input.Value().IsNull()) {
            input.FailIfStrictUnknown("value", input.Value().AsString());
            int number = 0;
            FromJson(input, number);
            value = static_cast<T>(number);
        }
    }
};

/// A data asset, by name. It needs `static T* Parse(name)` and `AssetName()`.
template <class T>
struct JsonCodec<T*> {
    static Json Write(const T* asset) { return asset ? Json(asset->AssetName()) : Json(); }

    static void Read(const JsonInput& input, T*& asset) {
        const std::string& name = input.Value().AsString();
        asset = name.empty() ? nullptr : T::Parse(name);
        if (!asset && !input.Value().IsNull()) {
            input.FailIfStrictUnknown("name", name);
        }
    }
};

/// Anything that holds one value or none; none is null.
template <class Holder, class T>
struct NullableJsonCodec {
    static Json Write(const Holder& holder) { return holder ? ToJson<T>(*holder) : Json(); }

    static void Read(const JsonInput& input, Holder& holder) {
        holder.reset();
        if (input.Value().IsNull()) {
            return;
        }
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            holder.emplace();
        } else {
            holder = std::make_unique<T>();
        }
        FromJson(input, *holder);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> : NullableJsonCodec<std::optional<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : NullableJsonCodec<std::shared_ptr<T>, T> {};
template <class T>
struct JsonCodec<std::unique_ptr<T>> : NullableJsonCodec<std::unique_ptr<T>, T> {};

template <class Range>
Json ElementsToJson(const Range& elements) {
    Json array = Json::EmptyArray();
    for (const auto& element : elements) {
        array.Add(ToJson<typename Range::value_type>(element));
    }
    return array;
}

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) { return ElementsToJson(list); }

    static void Read(const JsonInput& input, std::vector<T>& list) {
        const std::size_t count = input.Elements().size();
        list.clear();
        list.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::same_as<T, bool>) {
                bool flag = false;
                FromJson(input.Element(i), flag);
                list.push_back(flag);
            } else {
                FromJson(input.Element(i), list.emplace_back());
            }
        }
    }
};

template <class T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> {
    static Json Write(const std::array<T, Size>& list) { return ElementsToJson(list); }

    static void Read(const JsonInput& input, std::array<T, Size>& list) {
        const std::size_t count = input.Elements().size();
        if (count != Size) {
            const std::string problem = "expected " + std::to_string(Size) + " elements";
            // The player's settings keep a default rather than a value made up of what was there.
            if (input.IsMemberByMember()) input.Fail(problem);
            input.FailIfStrict(problem);
        }
        for (std::size_t i = 0; i < count && i < Size; ++i) {
            FromJson(input.Element(i), list[i]);
        }
    }
};

/// How a dictionary key becomes a member name and back. `Read` gives nothing for a name that makes no key.
template <class T>
struct JsonKey;

template <class T>
concept PlainJsonKey = OneOf<T, std::string, int, std::uint32_t, std::int64_t, Vec2i>;

template <PlainJsonKey T>
struct JsonKey<T> {
    static std::string Write(const T& key);
    static std::optional<T> Read(const std::string& name);
};

template <class T>
    requires std::is_enum_v<T>
struct JsonKey<T> {
    static std::string Write(T key) { return EnumName(key); }

    static std::optional<T> Read(const std::string& name) {
        const std::optional<int> number = JsonKey<int>::Read(name);
        return number ? std::optional(static_cast<T>(*number)) : ParseEnum<T>(name);
    }
};

template <class T>
struct JsonKey<T*> {
    static std::string Write(const T* key) { return std::string(key->AssetName()); }

    static std::optional<T*> Read(const std::string& name) {
        T* asset = T::Parse(name);
        return asset ? std::optional(asset) : std::nullopt;
    }
};

/// FromJson that gives the problem, as the error says it, instead of throwing. What `value` holds after a problem is
/// only partly read, so a caller that keeps going reads into a copy.
template <class T>
std::optional<std::string> TryFromJson(const JsonInput& input, T& value) {
    try {
        FromJson(input, value);
    } catch (const JsonError& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Warns that lenient reading fell back at `at` with `outcome`, such as "is left out", because of `problem`. The path
/// is named once, also when the problem already begins with it.
void WarnFallback(const JsonInput& at, std::string_view outcome, std::string_view problem);

/// Visits a dictionary's entries. It is an array of one-member objects; a data file may use one plain object.
void ForEachJsonEntry(const JsonInput& input,
                      const std::function<void(const std::string& name, const JsonInput& value)>& visit);

template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> {
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json array = Json::EmptyArray();
        for (const auto& [key, value] : map) {
            Json entry;
            entry.Add(JsonKey<Key>::Write(key), ToJson(value));
            array.Add(std::move(entry));
        }
        return array;
    }

    static void Read(const JsonInput& input, OrderedMap<Key, Value>& map) {
        map.clear();
        ForEachJsonEntry(input, [&map, &input](const std::string& name, const JsonInput& value) {
            const std::optional<Key> key = JsonKey<Key>::Read(name);
            if (!key) {
                value.Fail("unknown key");
            }
            if (map.Contains(*key)) {
                value.FailIfStrict("repeated key");
            } else if (input.IsMemberByMember()) {
                ReadEntryAlone(value, map, *key);
            } else {
                FromJson(value, map[*key]);
            }
        });
    }

private:
    /// An entry that cannot be read is left out alone, so that one bad binding costs no other.
    static void ReadEntryAlone(const JsonInput& value, OrderedMap<Key, Value>& map, const Key& key) {
        Value read{};
        if (const std::optional<std::string> problem = TryFromJson(value, read)) {
            return WarnFallback(value, "is left out", *problem);
        }
        map[key] = std::move(read);
    }
};

} // namespace gleanwick
