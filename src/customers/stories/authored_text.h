#pragma once

#include "engine/base/ordered_map.h"
#include "engine/io/json_codec.h"
#include "localisation/terms/brin_language.h"

#include <string>
#include <string_view>

namespace gleanwick {

class Members;

/// A text that a data file gives in every language, so that the writer sees the translations side by side.
struct AuthoredText {
    /// One required member for each of the game's languages: "english", "german".
    void DescribeLanguages(Members& members);
    /// Hands the texts to the localisation.
    void Publish(std::string_view term) const;
    std::string English() const;

    OrderedMap<BrinLanguage, std::string> texts;
};

/// An object of languages, or one string for all of them.
template <>
struct JsonCodec<AuthoredText> {
    static Json Write(const AuthoredText& text);
    static void Read(const JsonInput& input, AuthoredText& text);
};

} // namespace gleanwick
