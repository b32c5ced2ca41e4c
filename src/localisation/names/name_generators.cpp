/*
 * Draws random names for people and shops from word lists held in memory, and describes those
 * lists with checks that flag empty ones. A shop name takes two draws: a weighted one picks a
 * pattern, then the pattern picks a word for each slot and joins them by the rules of the current
 * language.
 */
#include "localisation/names/name_generators.h"

#include "core/collections/weighted_list.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "localisation/terms/brin_loca.h"

#include <fmt/ranges.h>

namespace gleanwick {

std::string PersonNameGenerator::GetRandomName() const {
    return variants.empty() ? std::string() : Random::Pick(variants);
}

void PersonNameGenerator::TestPersonName() const {
    Log::Info("{}", GetRandomName());
}

void PersonNameGenerator::Describe(Members& members) {
    members("variants", variants);
    members.Check(!variants.empty(), "variants", "needs a name");
}

void NameList::Describe(Members& members) {
    members("entries", entries);
    members.Check(!entries.empty(), "entries", "needs a word");
}

std::string NameGenerator::GetRandomName() const {
    std::vector<std::string_view> words;
    for (const NameList& slot : elements) {
        // A slot without words is left out of the list, so the join puts no doubled space in its
        // place.
        if (!slot.entries.empty()) words.push_back(Random::Pick(slot.entries));
    }
    const BrinLanguage language = BrinLoca::CurrentLanguage();
    // Chinese is written without spaces between words, so the parts are joined directly.
    const bool isChinese = language == BrinLanguage::ChineseSimplified || language == BrinLanguage::ChineseTraditional;
    return fmt::format("{}", fmt::join(words, isChinese ? "" : " "));
}

float NameGenerator::GetWeight() const {
    // Only the first slot counts: a pattern whose first list has 6 words weighs 6, however many
    // words follow in later slots. A pattern without slots weighs 0.
    return elements.empty() ? 0 : static_cast<float>(elements.front().entries.size());
}

void NameGenerator::Describe(Members& members) {
    members("elements", elements);
}

std::string ShopNameGenerator::GetRandomShopName() const {
    WeightedList<const NameGenerator*> patterns;
    for (const NameGenerator& pattern : variants) {
        patterns.Add(&pattern);
    }
    const NameGenerator* pattern = patterns.GetRandomWeighted();
    // A draw that yields no pattern becomes an empty name.
    return pattern ? pattern->GetRandomName() : std::string();
}

void ShopNameGenerator::TestShopname() const {
    Log::Info("{}", GetRandomShopName());
}

void ShopNameGenerator::Describe(Members& members) {
    members("variants", variants);
    members.Check(!variants.empty(), "variants", "needs a pattern");
}

} // namespace gleanwick
