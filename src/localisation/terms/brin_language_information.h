#pragma once

#include "engine/text/font.h"
#include "localisation/names/name_generators.h"
#include "localisation/terms/brin_language.h"

#include <string>

namespace gleanwick {

/// What a language needs besides its texts.
struct BrinLanguageInformation {
    void Describe(Members& members);

    /// The language's name for itself.
    std::string name;
    BrinLanguage Language = BrinLanguage::English;
    /// Its two letters in the name of a system locale.
    std::string code;
    Font pixelFont = Font::Rounded;
    Font cleanFont = Font::Clear;
    /// The art folders of inline pictures that go with the two fonts.
    std::string pixelSprite;
    std::string cleanSprite;
    PersonNameGenerator nameGenerator;
    ShopNameGenerator shopNameGenerator;
};

} // namespace gleanwick
