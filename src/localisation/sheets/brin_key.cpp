/*
 * Looks up, copies and merges the wordings of a term. A key holds named variants and each variant
 * holds one translation per language, so most key methods walk the variants and hand the language
 * question down to them. Reading for the game goes through Translate, which can come back without
 * a value, while the raw getters serve the tools and always give a string.
 */
#include "localisation/sheets/brin_key.h"

#include "engine/base/utf8.h"
#include "localisation/terms/brin_loca_ressource.h"

namespace gleanwick {

BrinKeyTranslation BrinKeyVariant::Get(BrinLanguage language) const {
    const BrinKeyTranslation* translation = Lang.Find(language);
    return translation ? *translation : BrinKeyTranslation("NOLANG");
}

std::optional<std::string> BrinKeyVariant::Translate(BrinLanguage language, const LocaParameters& parameters) const {
    // The language is settled before the single lookup. A translation that is present but blank
    // still counts as present, so it does not fall back to English; there is no value only when
    // both languages are absent.
    const BrinKeyTranslation* translation = Lang.Find(Lang.Contains(language) ? language : BrinLanguage::English);
    return translation ? std::optional(translation->GetTranslation(parameters)) : std::nullopt;
}

BrinKeyVariant BrinKeyVariant::Clone() const {
    BrinKeyVariant clone{.descr = descr, .path = path};
    for (const auto& [language, translation] : Lang) {
        clone.Lang[language] = translation.Clone();
    }
    return clone;
}

void BrinKeyVariant::Merge(const BrinKeyVariant& other) {
    // Notes are joined whether or not a translation is taken over, so merging the same variant
    // twice repeats them.
    path += "\r\n" + other.path;
    descr += "; " + other.descr;
    for (const auto& [language, translation] : other.Lang) {
        // TryAdd fills a missing language; when the language is there already, the trimmed raw
        // text decides. An own text of two spaces gives way to the other's "Hallo", while an own
        // "Hi" stays.
        if (!Lang.TryAdd(language, translation) && Utf8::Trim(Lang[language].GetRawValue()).empty()) {
            Lang[language] = translation.Clone();
        }
    }
}

std::string BrinKey::Original() const {
    return Variants.empty() ? Key : Variants.begin()->second.Get(BrinLanguage::English).GetRawValue();
}

BrinKeyVariant& BrinKey::AddVariant(const std::string& variantName, std::string_view originalText,
                                    std::string description, std::string path) {
    // For a name that is taken, the text, description and path passed in are dropped, and the
    // lookup below finds the older variant. The caller gets a reference into Variants, so changes
    // through it alter this key.
    Variants.TryAdd(variantName, {.Lang = {{BrinLanguage::English, BrinKeyTranslation().SetValue(originalText)}},
                                  .descr = std::move(description),
                                  .path = std::move(path)});
    return Variants[variantName];
}

std::vector<std::string> BrinKey::GetVariants() const {
    std::vector<std::string> names;
    for (const auto& [name, variant] : Variants) {
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> BrinKey::Translate(BrinLanguage language, const LocaParameters& parameters) const {
    // No other variant stands in for "Default": a key that has only differently named ones gives
    // no value.
    const BrinKeyVariant* variant = Variants.Find("Default");
    return variant ? variant->Translate(language, parameters) : std::nullopt;
}

std::string BrinKey::GetRaw(BrinLanguage language) const {
    for (const auto& [name, variant] : Variants) {
        // Having the language is enough to end the search, even if the text is blank.
        if (const BrinKeyTranslation* translation = variant.Lang.Find(language)) return translation->GetRawValue();
    }
    return {};
}

std::string BrinKey::GetAllLange(BrinLanguage language) const {
    std::string texts;
    for (const auto& [name, variant] : Variants) {
        // Nothing separates the texts: "Open" and "Close" give "OpenClose".
        if (const BrinKeyTranslation* translation = variant.Lang.Find(language)) texts += translation->GetRawValue();
    }
    return texts;
}

int BrinKey::CountWords() const {
    int words = 0;
    for (const auto& [name, variant] : Variants) {
        words += CountWordsIn(variant.Get(BrinLanguage::English).GetRawValue());
    }
    return words;
}

BrinKey BrinKey::Clone() const {
    BrinKey clone{.Key = Key, .descr = descr};
    for (const auto& [name, variant] : Variants) {
        clone.Variants[name] = variant.Clone();
    }
    return clone;
}

void BrinKey::Merge(const BrinKey& other) {
    // Only variants are merged; Key, descr and version stay as they are in this key.
    for (const auto& [name, variant] : other.Variants) {
        if (BrinKeyVariant* own = Variants.Find(name)) {
            own->Merge(variant);
        } else {
            Variants[name] = variant.Clone();
        }
    }
}

} // namespace gleanwick
