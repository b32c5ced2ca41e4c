/*
 * Adds up English word counts from terms to sheets to containers, names the fields of the exchange
 * format, and prunes the list of missing terms.
 */
#include "localisation/sheets/brin_loca_container.h"

#include "engine/io/members.h"
#include "engine/io/system.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {

int BrinLocaContainer::CountWords() const {
    int words = 0;
    for (const auto& [keyName, key] : Keys) {
        words += key.CountWords();
    }
    return words;
}

int ContainerLists::GetWordCount() const {
    int words = 0;
    for (const BrinLocaContainer& container : containers) {
        words += container.CountWords();
    }
    return words;
}

void SerializedLocaData::Describe(Members& members) {
    members("containerID", containerID);
    // The stored name differs from the member's, so renaming the member must leave this string
    // alone.
    members("lng", language);
    members("data", data);
}

std::string CachedLoca::Path() {
    return System::DataFolder() + "/CachedLoca.json";
}

void CachedLoca::CheckLocaExists() {
    // Shortens the list in memory only; nothing is written here.
    std::erase_if(keys, BrinLoca::HasKey);
}

} // namespace gleanwick
