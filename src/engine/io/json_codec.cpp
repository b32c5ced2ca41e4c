/*
 * Converts the plain value types and dictionary keys to and from Json. JsonCodec passes a value to
 * the Encode or Decode overload for its type; vectors, rects and curves go back through ToJson or
 * FromJson for their parts. The reading way carried by JsonInput decides what happens to odd
 * input: strict reading throws, while the other ways often fall back, though some failures throw
 * in each way. WarnFallback and ForEachJsonEntry serve the dictionary codec in the header.
 */
#include "engine/io/json_codec.h"

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace gleanwick {

namespace {

// The finite check drops an infinity or NaN. The cast lets the same check compile for whole
// numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::optional<Number> number = Strings::ParseNumber<Number>(Utf8::Trim(text));
    return number && std::isfinite(static_cast<double>(*number)) ? number : std::nullopt;
}

// Gives nothing for input that does not fit Number, and leaves the error to the caller. Outside
// strict reading a text such as "12" also counts as a number.
template <class Number>
std::optional<Number> AsNumber(const JsonInput& input) {
    const Json& json = input.Value();
    if (json.IsString() && !input.IsStrict()) return ParseNumber<Number>(json.AsString());
    if (!json.IsNumber()) return std::nullopt;

    if constexpr (std::integral<Number>) {
        // A real is accepted for a whole number only outside strict reading. The bound lies below
        // the largest 64-bit integer, about 9.2e18, so the rounding on the next line cannot
        // overflow.
        if (!json.IsInteger() && (input.IsStrict() || std::abs(json.AsNumber()) > 1e18)) return std::nullopt;
        // In the default rounding mode llrint takes halves to the even neighbour: 2.5 gives 2 and
        // 3.5 gives 4.
        const std::int64_t integer = json.IsInteger() ? json.AsInteger() : std::llrint(json.AsNumber());
        // Refuses instead of wrapping: -1 is no std::uint32_t, and 3000000000 is no 32-bit int.
        return std::in_range<Number>(integer) ? std::optional(static_cast<Number>(integer)) : std::nullopt;
    } else {
        // Compared before the cast, because converting a double beyond the range of float is
        // undefined. 1e39 is refused for a float, and a NaN fails the comparison too.
        const bool fits = std::abs(json.AsNumber()) <= double{std::numeric_limits<Number>::max()};
        return fits ? std::optional(static_cast<Number>(json.AsNumber())) : std::nullopt;
    }
}

/// Halves go away from zero. Multiplying as a float keeps 1.005 a half, as it reads.
double ToTwoDecimals(float value) {
    // 1.005 becomes 100.5 as a float, then 101, then 1.01. If a huge value overflows to infinity
    // here, the value is returned unrounded.
    const float hundredths = value * 100;
    return std::isfinite(hundredths) ? std::round(double{hundredths}) / 100 : double{value};
}

Json Encode(bool value) {
    return value;
}
Json Encode(int value) {
    return value;
}
// Widened by hand, since an unsigned value converts equally well to several Json constructors and
// the call would be ambiguous.
Json Encode(std::uint32_t value) {
    return std::int64_t{value};
}
Json Encode(std::int64_t value) {
    return value;
}
// Not rounded, unlike the components of vectors: 0.1f is written with the digits of its nearest
// double.
Json Encode(float value) {
    return double{value};
}
Json Encode(double value) {
    return value;
}
Json Encode(const std::string& value) {
    return value;
}
Json Encode(const Json& value) {
    return value;
}
Json Encode(Vec2i v) {
    return Json::Array{v.x, v.y};
}
Json Encode(Vec2 v) {
    return Json::Array{ToTwoDecimals(v.x), ToTwoDecimals(v.y)};
}
Json Encode(Vec3 v) {
    return Json::Array{ToTwoDecimals(v.x), ToTwoDecimals(v.y), ToTwoDecimals(v.z)};
}
Json Encode(const Rect& rect) {
    return Json::Array{Encode(rect.min), Encode(rect.max)};
}
// The zero padding keeps the text at nine characters, a length that ParseColor accepts.
Json Encode(Color32 color) {
    return fmt::format("#{:08X}", color.Packed());
}
// Passes through Color32, so a channel keeps no more than eight bits.
Json Encode(Color color) {
    return Encode(color.ToColor32());
}
Json Encode(const Curve& curve) {
    return ToJson(curve.points);
}

// Outside strict reading the integer 1 is true and whatever is neither a bool nor 1 is false. That
// includes null, which overwrites the value here, whereas a number is left alone by null.
void Decode(const JsonInput& input, bool& value) {
    if (!input.Value().IsBool()) input.FailIfStrict("expected true or false");
    value = input.Value().AsBool(input.Value().AsInteger() == 1);
}

// A lenient null keeps the value that the caller had put in. Other unreadable input throws even in
// lenient reading, and the value is then untouched.
template <OneOf<int, std::uint32_t, std::int64_t, float, double> Number>
void Decode(const JsonInput& input, Number& value) {
    if (input.Value().IsNull() && !input.IsStrict()) return;
    const std::optional<Number> number = AsNumber<Number>(input);
    if (!number) input.Fail(std::integral<Number> ? "expected a whole number in range" : "expected a number");
    value = *number;
}

// Null gives an empty text, in strict reading too. Lenient reading turns a number or flag into its
// JSON text, so 12 becomes "12".
void Decode(const JsonInput& input, std::string& value) {
    const Json& json = input.Value();
    if (json.IsString() || json.IsNull()) {
        value = json.AsString();
    } else if (input.IsStrict() || json.IsArray() || json.IsObject()) {
        input.Fail("expected a text");
    } else {
        value = json.ToText();
    }
}

void Decode(const JsonInput& input, Json& value) {
    value = input.Value();
}

/// An array of numbers, or the "3:4" of older files. Whatever is missing is 0.
template <class Number, std::size_t Size>
std::array<Number, Size> DecodeComponents(const JsonInput& input) {
    // Zeroed first, because the array codec leaves the elements that a short array lacks
    // untouched.
    std::array<Number, Size> components{};
    if (input.Value().IsArray() || input.IsStrict()) {
        // Strict reading comes here for a text as well, so that the array codec reports it.
        FromJson(input, components);
    } else if (const auto parts = Strings::Split(input.Value().AsString(), ':'); parts.size() >= Size) {
        // "3:x" gives 3 and 0, and parts beyond Size are ignored. A text with too few parts leaves
        // all components 0.
        for (std::size_t i = 0; i < Size; ++i) {
            components[i] = ParseNumber<Number>(parts[i]).value_or(0);
        }
    }
    return components;
}

void Decode(const JsonInput& input, Vec2i& value) {
    const auto [x, y] = DecodeComponents<int, 2>(input);
    value = {x, y};
}

void Decode(const JsonInput& input, Vec2& value) {
    const auto [x, y] = DecodeComponents<float, 2>(input);
    value = {x, y};
}

void Decode(const JsonInput& input, Vec3& value) {
    const auto [x, y, z] = DecodeComponents<float, 3>(input);
    value = {x, y, z};
}

// Takes two corners, min and then max, as [[0,0],[4,3]], without comparing them.
void Decode(const JsonInput& input, Rect& value) {
    std::array<Vec2, 2> corners;
    FromJson(input, corners);
    value = {corners[0], corners[1]};
}

std::optional<Color32> ParseColor(std::string_view text) {
    // Seven characters are #RRGGBB and nine are #RRGGBBAA.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so only a text read to its end
    // counts. Eight digits at most always fit 32 bits.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // Makes room for an opaque alpha: "#FF8000" is read as 0x00FF8000 and becomes 0xFF8000FF, thus
    // 255, 128, 0, 255.
    if (text.size() == 7) packed = packed << 8 | 0xff;
    const auto byte = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

void Decode(const JsonInput& input, Color32& value) {
    const std::optional<Color32> color = ParseColor(input.Value().AsString());
    if (!color) input.FailIfStrict("expected a colour as #RRGGBB or #RRGGBBAA");
    // Outside strict reading an unreadable colour becomes white, whatever the value was before.
    value = color.value_or(Color::White().ToColor32());
}

void Decode(const JsonInput& input, Color& value) {
    Color32 bytes;
    Decode(input, bytes);
    value = Color::From(bytes);
}

void Decode(const JsonInput& input, Curve& value) {
    FromJson(input, value.points);
    // Points with equal x pass. Writing rounds to hundredths, which can make close points equal.
    // Lenient reading keeps the order it found.
    if (!std::ranges::is_sorted(value.points, {}, &Vec2::x)) input.FailIfStrict("expected points in ascending order");
}

} // namespace

template <PlainJsonValue T>
Json JsonCodec<T>::Write(const T& value) {
    return Encode(value);
}

template <PlainJsonValue T>
void JsonCodec<T>::Read(const JsonInput& input, T& value) {
    Decode(input, value);
}

// The member bodies are visible only in this file, so each type in PlainJsonValue needs its line
// here, or its users fail to link. A new type also needs an Encode and a Decode.
template struct JsonCodec<bool>;
template struct JsonCodec<int>;
template struct JsonCodec<std::uint32_t>;
template struct JsonCodec<std::int64_t>;
template struct JsonCodec<float>;
template struct JsonCodec<double>;
template struct JsonCodec<std::string>;
template struct JsonCodec<Vec2>;
template struct JsonCodec<Vec2i>;
template struct JsonCodec<Vec3>;
template struct JsonCodec<Rect>;
template struct JsonCodec<Color>;
template struct JsonCodec<Color32>;
template struct JsonCodec<Curve>;
template struct JsonCodec<Json>;

template <PlainJsonKey T>
std::string JsonKey<T>::Write(const T& key) {
    if constexpr (std::same_as<T, Vec2i>) {
        return fmt::format("{}:{}", key.x, key.y);
    } else {
        return fmt::to_string(key);
    }
}

// A text key takes the name as it is. A Vec2i key always gives a result, with 0 for a part that is
// no number, so "3:x" is 3 and 0.
template <PlainJsonKey T>
std::optional<T> JsonKey<T>::Read(const std::string& name) {
    if constexpr (std::same_as<T, std::string>) {
        return name;
    } else if constexpr (std::same_as<T, Vec2i>) {
        const auto parts = Strings::Split(name, ':');
        if (parts.size() != 2) return Vec2i{};
        return Vec2i{ParseNumber<int>(parts[0]).value_or(0), ParseNumber<int>(parts[1]).value_or(0)};
    } else {
        // Giving nothing matters to the enum keys, which try a number first and then the name.
        return ParseNumber<T>(name);
    }
}

template struct JsonKey<std::string>;
template struct JsonKey<int>;
template struct JsonKey<std::uint32_t>;
template struct JsonKey<std::int64_t>;
template struct JsonKey<Vec2i>;

// With the path "keys[2].value", the problem "keys[2].value: expected a number" is cut to its last
// part. A failure deeper down, at "keys[2].value.x", keeps its longer path.
void WarnFallback(const JsonInput& at, std::string_view outcome, std::string_view problem) {
    const std::string path = at.Path();
    // A failure at that very place already names its path.
    if (problem.starts_with(path + ": ")) problem.remove_prefix(path.size() + 2);
    Log::Warning("[Json] {} {}: {}", path, outcome, problem);
}

// Visits in document order: [{"a":1},{"b":2}] gives a, then b. Null has no entries. The input
// passed to the visitor points at parents on this stack, so it must not be kept after the call.
void ForEachJsonEntry(const JsonInput& input,
                      const std::function<void(const std::string& name, const JsonInput& value)>& visit) {
    const auto visitMembers = [&visit](const JsonInput& object) {
        for (const auto& [name, value] : object.Value().AsObject()) {
            // In the player's files a key is input text, which stays out of error messages.
            visit(name, object.Member(object.IsStrict() ? std::string_view(name) : "value", value));
        }
    };
    const Json& json = input.Value();
    if (json.IsObject() && input.IsStrict()) {
        visitMembers(input);
    } else if (!json.IsArray() && !json.IsNull()) {
        // Outside strict reading a plain object ends here too.
        input.Fail("Expected a JSON array for dictionary deserialization.");
    }
    // After a plain object this loop does nothing, as AsArray is empty for it.
    for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
        visitMembers(input.Element(i));
    }
}

} // namespace gleanwick
