/*
 * Ties the fields of a language record to their names in its file; the fonts and sprite folders
 * are the ones not marked Required.
 */
#include "localisation/terms/brin_language_information.h"

#include "engine/io/members.h"

namespace gleanwick {

void BrinLanguageInformation::Describe(Members& members) {
    members("name", name, Required);
    members("language", Language, Required);
    members("code", code, Required);
    members("pixelFont", pixelFont);
    members("cleanFont", cleanFont);
    members("pixelSprite", pixelSprite);
    members("cleanSprite", cleanSprite);
    members("nameGenerator", nameGenerator, Required);
    members("shopNameGenerator", shopNameGenerator, Required);
}

} // namespace gleanwick
