#pragma once

#include "engine/io/json_codec.h"
#include "localisation/terms/brin_key_translation.h"
#include "localisation/terms/brin_language.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gleanwick {

struct BrinLocaTranslationPair {
    std::string key;
    BrinKeyTranslation value;
};

/// The texts of one container by key, in the order in which they were added. Keys ignore case.
class BrinLocaResourceData {
public:
    /// A text for a key that is taken replaces the earlier one.
    void Set(std::string key, BrinKeyTranslation value);
    const BrinKeyTranslation* Find(std::string_view key) const;
    const std::vector<BrinLocaTranslationPair>& List() const { return list; }

private:
    std::vector<BrinLocaTranslationPair> list;
    std::unordered_map<std::string, std::size_t> indexByLowerCaseKey;
};

/// A flat object of key to text. Reading adds to the texts that are there.
template <>
struct JsonCodec<BrinLocaResourceData> {
    static Json Write(const BrinLocaResourceData& data);
    static void Read(const JsonInput& input, BrinLocaResourceData& data);
};

/// One container in one language.
class BrinLocaRessource {
public:
    bool Has(std::string_view key) const { return data.Find(key) != nullptr; }
    /// Throws for a key that it does not have.
    std::string Translate(std::string_view key, const LocaParameters& parameters) const;
    int GetWordCount() const;

    BrinLanguage language = BrinLanguage::English;
    /// The part of a term before the slash.
    std::string id;
    BrinLocaResourceData data;
};

/// One container in all its languages.
struct BrinLocaRessourceList {
    std::string Container;
    std::vector<BrinLocaRessource> resources;
};

/// The pieces between single blanks, which is how translators are paid.
int CountWordsIn(std::string_view text);

} // namespace gleanwick
