#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// One match of a Pattern. Its views point into the searched text.
class PatternMatch {
public:
    std::string_view Value() const { return Group(0); }
    /// The byte offset of the match in the searched text.
    std::size_t Index() const { return index; }

    /// What a group captured; empty when it took no part in the match.
    std::string_view Group(std::size_t number) const;
    std::string_view Group(std::string_view name) const;
    bool HasGroup(std::string_view name) const { return !Captures(name).empty(); }
    /// What each group of that name captured, from left to right. A repeated group keeps only its last capture.
    std::vector<std::string_view> Captures(std::string_view name) const;

private:
    friend class Pattern;

    struct Capture {
        std::string_view name;
        std::optional<std::string_view> text;
    };

    std::size_t index = 0;
    std::vector<Capture> groups;
};

/// A compiled Perl-style regular expression over UTF-8 text, with named, duplicate and atomic groups.
/// Invalid UTF-8 in the text is safe and matches nothing. Keep patterns in `static const` variables.
class Pattern {
public:
    enum Options { Default = 0, Multiline = 1, IgnoreCase = 2 };

    /// Throws std::invalid_argument when the expression is malformed.
    explicit Pattern(std::string_view expression, int options = Default);

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<PatternMatch> Match(std::string_view text, std::size_t start = 0) const;
    std::vector<PatternMatch> Matches(std::string_view text) const;

    /// Replaces every match by `replacement`, taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const PatternMatch&)>& replace) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace gleanwick
