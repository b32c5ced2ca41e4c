/*
 * Searches the loaded tables for a piece of text in keys and raw values. GetSimilar answers at
 * once from the one container that the term names and minds upper and lower case; SearchSimilar
 * ignores case, walks the containers as a coroutine and hands each hit to a callback.
 */
#include "localisation/terms/term_search.h"

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/brin_loca_ressource.h"
#include "localisation/terms/term_parts.h"

namespace gleanwick::TermSearch {

using Strings::Contains;

std::vector<std::string> GetSimilar(std::string_view localeTerm) {
    const std::optional<TermParts> parts = TermParts::Of(localeTerm);
    const BrinLocaRessource* container = parts ? BrinLoca::Instance().GetContainer(parts->container) : nullptr;
    // Text without exactly one slash ends here too, as does an unknown container.
    if (!container) return {};

    std::vector<std::string> keys;
    for (const auto& [key, translation] : container->data.List()) {
        if (Contains(key, parts->key) || Contains(translation.GetRawValue(), parts->key)) keys.push_back(key);
    }
    return keys;
}

Routine SearchSimilar(std::string localeTerm, Found found, std::string container) {
    const std::vector<std::string_view> words = Strings::Split(localeTerm, ' ');
    // "old Lamp shade" searches for "lamp". The split words are views into localeTerm, which is
    // taken by value so that it lives as long as the coroutine.
    const std::string word = Utf8::ToLower(words.size() > 1 ? words[1] : words[0]);

    // By index, since the tables may be rebuilt between two frames.
    for (std::size_t i = 0; i < BrinLoca::Instance().GetAllContainers().size(); ++i) {
        // Looked up anew after each pause; a reference kept across co_await could dangle.
        const BrinLocaRessource& searched = *BrinLoca::Instance().GetAllContainers()[i];
        if (!container.empty() && !Strings::EqualsIgnoreCase(searched.id, container)) continue;

        for (const auto& [key, translation] : searched.data.List()) {
            if (Contains(Utf8::ToLower(key), word) || Contains(Utf8::ToLower(translation.GetRawValue()), word)) {
                found(searched.id + "/" + key, translation.GetRawValue());
            }
        }
        co_await NextFrame();
    }
}

} // namespace gleanwick::TermSearch
