/*
 * Parses a term's text once into literal pieces and placeholder keys, then joins those pieces with
 * values whenever it is shown. SetValue leads either to SetValueNoGender, which fills Matches, or
 * to Variants, which fills GenderedMatches; each path empties the other container, and
 * GetTranslation tells the two kinds of text apart by whether GenderedMatches is empty. Filling
 * calls back into BrinLoca for variables and nested terms, which can lead to another record's
 * GetTranslation.
 */
#include "localisation/terms/brin_key_translation.h"

#include "engine/base/pattern.h"
#include "engine/base/strings.h"
#include "localisation/terms/brin_loca.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

using Strings::Contains;
using Strings::ReplaceAll;

/// Evens out dashes and apostrophes, and turns no-break spaces into markup.
std::string Normalise(std::string_view rawText) {
    static const Pattern noBreakPair("(?'W1'[^ ]+)\u00A0(?'W2'[^ ]+)", Pattern::Multiline);

    std::string text = ReplaceAll(ReplaceAll(std::string(rawText), "—", "–"), "’", "'");
    if (!Contains(text, "\u00A0")) {
        return text;
    }
    // For example, 10 and km joined by U+00A0 become "10 km" with a plain space inside nobr tags.
    // No U+00A0 is left then, so the repeated passes from the constructor, SetValue and
    // SetValueNoGender do not wrap it again.
    return noBreakPair.Replace(text, [](const PatternMatch& pair) {
        return fmt::format("<nobr>{} {}</nobr>", pair.Group("W1"), pair.Group("W2"));
    });
}

// "Hi {name}, take {n} coins" gives the runs ("Hi ", name, ", take ") and ("", n, " coins"),
// because next reaches up to the following brace. Text without a brace gives no runs.
std::vector<LocaMatch> PlaceholderRuns(std::string_view text) {
    static const Pattern run("(?'prev'[^{}]*)(?'var'{[^}]*})(?'next'[^{}]*)", Pattern::Multiline);

    std::vector<LocaMatch> runs;
    if (Contains(text, "{")) {
        for (const PatternMatch& match : run.Matches(text)) {
            runs.emplace_back(match);
        }
    }
    return runs;
}

// One match can capture "text" twice, before the bracket and inside it, so all captures are
// joined. With the male pattern, "[He|She|They] won {n}" yields "He" and then " won {n}" from the
// last alternative.
GenderedMatchEntry Variant(std::string_view text, const Pattern& alternative) {
    GenderedMatchEntry variant;
    for (const PatternMatch& match : alternative.Matches(text)) {
        for (const std::string_view piece : match.Captures("text")) {
            variant.Value += piece;
        }
    }
    variant.Matches = PlaceholderRuns(variant.Value);
    return variant;
}

GenderedMatch Variants(std::string_view text) {
    static const Pattern male(R"((?'text'[^\[]*)(?>\[(?'text'[^\|]*)?\|(?>[^\|]*)?\|(?>[^\]]*)?\])|(?'text'.*))");
    static const Pattern female(R"((?'text'[^\[]*)(?>\[(?>[^\|]*)?\|(?'text'[^\|]*)?\|(?>[^\]]*)?\])|(?'text'.*))");
    static const Pattern nonBinary(R"((?'text'[^\[]*)(?>\[(?>[^\|]*)?\|(?>[^\|]*)?\|(?'text'[^\]]*)?\])|(?'text'.*))");

    return {{PlayerPronouns::NonBinary, Variant(text, nonBinary)},
            {PlayerPronouns::Female, Variant(text, female)},
            {PlayerPronouns::Male, Variant(text, male)}};
}

enum class ParameterTerms { Translate, Keep };

std::string Fill(const std::vector<LocaMatch>& runs, const LocaParameters& parameters, ParameterTerms terms) {
    std::string text;
    for (const LocaMatch& run : runs) {
        text += run.Prev;
        const auto parameter = parameters.find(run.Key);
        if (parameter == parameters.end()) {
            text += BrinLoca::GetVariable(run.Key);
        } else if (terms == ParameterTerms::Translate && BrinLoca::HasKey(parameter->second)) {
            // The parameters are not passed on, so placeholders inside the nested term can only be
            // filled from variables.
            text += BrinLoca::Translate(parameter->second);
        } else {
            text += parameter->second;
        }
        text += run.Next;
    }
    return text;
}

} // namespace

LocaMatch::LocaMatch(const PatternMatch& match) : Prev(match.Group("prev")), Next(match.Group("next")) {
    const std::string_view braced = match.Group("var");
    Key = braced.substr(1, braced.size() - 2);
}

BrinKeyTranslation::BrinKeyTranslation(std::string_view rawText, std::string version, std::string description)
    : Version(std::move(version)), Description(std::move(description)) {
    // Spreadsheets cannot show a narrow no-break space, so authors spell it out.
    SetValue(Normalise(ReplaceAll(std::string(rawText), "\\u202f", "\u202F")));
}

BrinKeyTranslation& BrinKeyTranslation::SetValue(std::string_view rawText) {
    std::string text = Normalise(rawText);
    if (!Contains(text, "[") || !Contains(text, "|")) {
        return SetValueNoGender(text);
    }
    Matches.clear();
    GenderedMatches = Variants(text);
    // Moved only now, because Variants reads the text through a view. Value keeps the brackets,
    // and GetRawValue hands them out.
    Value = std::move(text);
    return *this;
}

BrinKeyTranslation& BrinKeyTranslation::SetValueNoGender(std::string_view rawText) {
    Value = Normalise(rawText);
    Matches = PlaceholderRuns(Value);
    GenderedMatches.clear();
    return *this;
}

std::string BrinKeyTranslation::GetTranslation(const LocaParameters& parameters) const {
    if (GenderedMatches.empty()) {
        return GetDefaultTranslation(parameters);
    }
    // Everyone is addressed in the neutral form, whatever pronouns the player chose.
    const GenderedMatchEntry& variant = GenderedMatches.at(PlayerPronouns::NonBinary);
    return variant.Matches.empty() ? variant.Value : Fill(variant.Matches, parameters, ParameterTerms::Keep);
}

// Fill returns an empty string when there are no runs, so a text without placeholders has to
// return Value directly. For a gendered text this gives the bracketed source, since Matches is
// empty then.
std::string BrinKeyTranslation::GetDefaultTranslation(const LocaParameters& parameters) const {
    return Matches.empty() ? Value : Fill(Matches, parameters, ParameterTerms::Translate);
}

BrinKeyTranslation BrinKeyTranslation::Clone() const {
    BrinKeyTranslation clone;
    clone.Value = Value;
    clone.Matches = Matches;
    return clone;
}

} // namespace gleanwick
