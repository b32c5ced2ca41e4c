#pragma once

#include "engine/base/ordered_map.h"
#include "localisation/terms/brin_key_translation.h"
#include "localisation/terms/brin_language.h"

#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

/// One wording of a term in all its languages, as the authoring tools hold it.
struct BrinKeyVariant {
    /// "NOLANG" for a language that it lacks.
    BrinKeyTranslation Get(BrinLanguage language) const;
    /// In the language, else in English.
    std::optional<std::string> Translate(BrinLanguage language, const LocaParameters& parameters) const;
    static std::string GetMissingLangs() { return {}; }

    BrinKeyVariant Clone() const;
    /// Takes the other's translations where its own are missing or blank, and adds the other's notes to its own.
    void Merge(const BrinKeyVariant& other);

    OrderedMap<BrinLanguage, BrinKeyTranslation> Lang;
    std::string descr;
    /// The places in the sheets that it came from, one a line.
    std::string path = "MissingPath";
};

/// One term of a container with its named variants. The game uses the variant "Default".
struct BrinKey {
    /// The English text of the first variant; the key when there is none.
    std::string Original() const;
    /// A variant of that name that exists already is returned unchanged.
    BrinKeyVariant& AddVariant(const std::string& variantName, std::string_view originalText, std::string description,
                               std::string path);
    std::vector<std::string> GetVariants() const;

    std::optional<std::string> Translate(BrinLanguage language, const LocaParameters& parameters) const;
    /// The text of the first variant that has the language.
    std::string GetRaw(BrinLanguage language) const;
    /// The texts of all variants in that language, run together.
    std::string GetAllLange(BrinLanguage language) const;
    int CountWords() const;

    BrinKey Clone() const;
    void Merge(const BrinKey& other);

    std::string Key;
    std::string descr;
    int version = 0;
    OrderedMap<std::string, BrinKeyVariant> Variants;
};

} // namespace gleanwick
