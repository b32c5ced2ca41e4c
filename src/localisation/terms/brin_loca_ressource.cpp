/*
 * Keeps one container's texts in the order of their first appearance, with a map from lower-case
 * key to list position that Set and Find share, and converts them to and from JSON.
 */
#include "localisation/terms/brin_loca_ressource.h"

#include "engine/base/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace gleanwick {

void BrinLocaResourceData::Set(std::string key, BrinKeyTranslation value) {
    // Setting "Sword" and then "SWORD" leaves one entry, which keeps its place and first spelling
    // and takes the new text. The size is read before the push, so it is the new entry's index.
    const auto [entry, isNew] = indexByLowerCaseKey.try_emplace(Utf8::ToLower(key), list.size());
    if (isNew) {
        list.push_back({std::move(key), std::move(value)});
    } else {
        list[entry->second].value = std::move(value);
    }
}

const BrinKeyTranslation* BrinLocaResourceData::Find(std::string_view key) const {
    const auto entry = indexByLowerCaseKey.find(Utf8::ToLower(key));
    // The pointer leads into the list, so adding another key can leave it dangling.
    return entry == indexByLowerCaseKey.end() ? nullptr : &list[entry->second].value;
}

Json JsonCodec<BrinLocaResourceData>::Write(const BrinLocaResourceData& data) {
    Json object = Json::EmptyObject();
    for (const auto& [key, translation] : data.List()) {
        object.Add(key, translation.GetRawValue());
    }
    return object;
}

void JsonCodec<BrinLocaResourceData>::Read(const JsonInput& input, BrinLocaResourceData& data) {
    ForEachJsonEntry(input, [&data](const std::string& key, const JsonInput& value) {
        std::string text;
        FromJson(value, text);
        data.Set(key, BrinKeyTranslation(text));
    });
}

std::string BrinLocaRessource::Translate(std::string_view key, const LocaParameters& parameters) const {
    const BrinKeyTranslation* translation = data.Find(key);
    if (!translation) throw std::out_of_range(id + " has no key " + std::string(key));
    return translation->GetTranslation(parameters);
}

int BrinLocaRessource::GetWordCount() const {
    int words = 0;
    for (const BrinLocaTranslationPair& pair : data.List()) {
        // Counts the stored text, so all bracketed alternatives go into the sum.
        words += CountWordsIn(pair.value.GetRawValue());
    }
    return words;
}

int CountWordsIn(std::string_view text) {
    // "a b c" has two blanks and counts 3; an empty text still counts 1.
    return static_cast<int>(std::ranges::count(text, ' ')) + 1;
}

} // namespace gleanwick
