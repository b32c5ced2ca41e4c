#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gleanwick {

/// One line of an `.iso` file, with the lines between its braces.
struct IsoStatement {
    std::string place; // file and line, for errors
    std::string text;
    std::vector<IsoStatement> body;
};

std::vector<IsoStatement> ParseIso(const std::filesystem::path& file);

/// The words of a statement, once `$1` and `a/b/c` have been settled. Reading what is not there throws.
class IsoWords {
public:
    IsoWords(std::string_view text, int turn);

    const std::string& Verb() const { return verb; }
    /// The words after the verb that are no options.
    const std::vector<std::string>& Values() const { return values; }
    std::vector<std::string> ValuesFrom(std::size_t index) const {
        return {values.begin() + static_cast<std::ptrdiff_t>(index), values.end()};
    }
    const std::string& Value(std::size_t index) const;
    float Number(std::size_t index) const;
    Vec2 Pair(std::size_t index) const { return {Number(index), Number(index + 1)}; }
    Vec3 Triple(std::size_t index) const { return {Number(index), Number(index + 1), Number(index + 2)}; }
    /// Fails unless there are that many values.
    void Expect(std::size_t count) const;

    bool Has(const std::string& option) const { return options.contains(option); }
    float Option(const std::string& option, float fallback) const;
    const std::string& Option(const std::string& option, const std::string& fallback) const;

private:
    std::string verb;
    std::vector<std::string> values;
    std::map<std::string, std::string> options;
};

/// A palette name or six hex digits, as "#rrggbb". "none" stays as it is.
std::string IsoColor(const std::string& word);

} // namespace gleanwick
