#pragma once

#include "localisation/terms/loca_parameters.h"
#include "localisation/terms/player_pronouns.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class PatternMatch;

/// One placeholder with the text around it.
struct LocaMatch {
    explicit LocaMatch(const PatternMatch& match);

    std::string Prev;
    std::string Key;
    std::string Next;
};

/// One variant of a text with "[male|female|non-binary]" alternatives.
struct GenderedMatchEntry {
    std::string Value;
    std::vector<LocaMatch> Matches;
};

using GenderedMatch = std::map<PlayerPronouns, GenderedMatchEntry>;

/// The text of one term in one language, parsed once so that showing it only joins strings.
class BrinKeyTranslation {
public:
    BrinKeyTranslation() = default;
    explicit BrinKeyTranslation(std::string_view rawText, std::string version = {}, std::string description = {});

    BrinKeyTranslation& SetValue(std::string_view rawText);
    BrinKeyTranslation& SetValueNoGender(std::string_view rawText);

    /// Fills each placeholder from the parameters, else from the global variables, else with its own name.
    std::string GetTranslation(const LocaParameters& parameters) const;
    std::string GetDefaultTranslation(const LocaParameters& parameters) const;
    const std::string& GetRawValue() const { return Value; }

    /// The text and its plain placeholders, without variants and authoring notes.
    BrinKeyTranslation Clone() const;

    std::string Value;
    std::string Version;
    std::string Description;
    /// Empty for a gendered text, whose variants have their own.
    std::vector<LocaMatch> Matches;
    GenderedMatch GenderedMatches;
};

} // namespace gleanwick
