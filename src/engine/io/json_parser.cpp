#include "engine/io/json.h"

#include "engine/base/utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace gleanwick {

namespace {

/// Names where the text went wrong without quoting it.
JsonError ErrorAt(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, position);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t column = before.size() - (before.rfind('\n') + 1);
    return JsonError(fmt::format("invalid JSON at line {}, position {}", line, column));
}

/// Builds a Json from the parser's events. It has no recursion, and it stops at the depth limit.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::string_view source) : text(source) {}

    Json TakeRoot() { return std::move(root); }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_float(double value, const std::string& /*digits*/) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool number_unsigned(std::uint64_t value) override {
        const bool fits = std::in_range<std::int64_t>(value);
        return fits ? Put(static_cast<std::int64_t>(value)) : Put(static_cast<double>(value));
    }

    bool key(std::string& name) override {
        open.back().nextName = std::move(name);
        return true;
    }

    bool start_object(std::size_t /*size*/) override { return Open(Json::EmptyObject()); }
    bool start_array(std::size_t /*size*/) override { return Open(Json::EmptyArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The library's own message quotes the input, so only the position is passed on.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        throw ErrorAt(text, position);
    }

private:
    struct OpenContainer {
        Json container;
        std::string nextName;
    };

    bool Open(Json container) {
        if (std::ssize(open) >= Json::MaxDepth) {
            throw JsonError(fmt::format("JSON nested deeper than {} levels", Json::MaxDepth));
        }
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back().container);
        open.pop_back();
        return Put(std::move(finished));
    }

    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (OpenContainer& parent = open.back(); parent.container.IsObject()) {
            parent.container.Add(parent.nextName, std::move(value));
        } else {
            parent.container.Add(std::move(value));
        }
        return true;
    }

    std::string_view text;
    std::vector<OpenContainer> open;
    Json root;
};

/// The UTF-16 unit of the escape "\\uXXXX" at `at`, or none.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "\\u" || at + 6 > text.size()) return std::nullopt;
    const char* const digits = text.data() + at + 2;
    unsigned unit = 0;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(unit) : std::nullopt;
}

/// Where an escape of half a surrogate pair stands alone, it becomes an escaped U+FFFD of the same length, so that
/// a writer that cut a pair apart costs one letter and not the whole file.
std::optional<std::string> WithoutLoneSurrogates(std::string_view text) {
    std::optional<std::string> mended;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const std::optional<unsigned> unit = EscapedUnit(text, at);
        if (!unit) {
            at += 2;
            continue;
        }
        const bool isHigh = *unit >= 0xD800 && *unit < 0xDC00;
        const std::optional<unsigned> next = isHigh ? EscapedUnit(text, at + 6) : std::nullopt;
        if (isHigh && next && *next >= 0xDC00 && *next < 0xE000) {
            at += 12;
            continue;
        }
        if (isHigh || (*unit >= 0xDC00 && *unit < 0xE000)) {
            if (!mended) mended.emplace(text);
            mended->replace(at, 6, "\\ufffd");
        }
        at += 6;
    }
    return mended;
}

} // namespace

Json Json::Parse(std::string_view text) {
    // The parser takes a NUL for the end of its input and would quietly drop what follows it. No document holds one.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) throw ErrorAt(text, nul);
    // One broken byte in a name must not cost the whole file, nor pass into the game.
    if (!Utf8::IsValid(text)) return Parse(Utf8::Repaired(text));
    if (const std::optional<std::string> mended = WithoutLoneSurrogates(text)) return Parse(*mended);
    TreeBuilder builder(text);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        throw JsonError("invalid JSON");
    }
    return builder.TakeRoot();
}

} // namespace gleanwick
