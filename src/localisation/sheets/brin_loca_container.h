#pragma once

#include "engine/text/font.h"
#include "localisation/names/name_generators.h"
#include "localisation/sheets/brin_key.h"
#include "localisation/sheets/data_table.h"
#include "localisation/terms/brin_loca_ressource.h"

#include <string>
#include <vector>

// What the authoring tools make of the text sheets. The game reads none of it while it plays.

namespace gleanwick {

enum class Align;

/// One sheet of texts.
class BrinLocaContainer : public DataTable {
public:
    static constexpr ExcelSheetAttribute Sheet{"LocaID,"};

    int CountWords() const;

    bool englishOriginal = false;
    bool ignore = false;
    OrderedMap<std::string, BrinKey> Keys;
};

/// The sheets that make up one container.
struct ContainerLists {
    int GetWordCount() const;

    std::vector<BrinLocaContainer> containers;
};

using BrinContainer = OrderedMap<std::string, ContainerLists>;

struct BrinLocaLanguage {
    std::string name;
    BrinLanguage Language = BrinLanguage::English;
    Font pixelfont = Font::Rounded;
    Font cleanFont = Font::Clear;
    PersonNameGenerator nameGenerator;
    ShopNameGenerator shopNameGenerator;
    bool RTL = false;
    /// The alignments that this language's fonts need in place of the usual ones.
    OrderedMap<Align, Align> VerticalAlignment;
    std::string defaultUTF8Ranges;
};

/// One container in one language, as it is exchanged with translators.
struct SerializedLocaData {
    void Describe(Members& members);

    std::string containerID;
    BrinLanguage language = BrinLanguage::English;
    BrinLocaResourceData data;
};

/// Terms that were asked for but missing. The shipped game neither collects nor stores any.
struct CachedLoca {
    static std::string Path();
    static CachedLoca Load() { return {}; }
    void Save() const {}
    void AddIfNotExists(std::string_view /*term*/) {}

    /// Drops the terms that exist by now.
    void CheckLocaExists();

    std::vector<std::string> keys;
};

} // namespace gleanwick
