#pragma once

#include "engine/base/event.h"
#include "localisation/terms/brin_language_information.h"
#include "localisation/terms/loca_parameters.h"
#include "localisation/terms/number_format.h"
#include "localisation/terms/player_pronouns.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class BrinKeyTranslation;
class BrinLocaRessource;
class PatternMatch;
class WebLinkLocalization;

/// Turns terms ("Container/Key") into text in the player's language. Screens mostly go through `Locale`.
class BrinLoca {
public:
    /// Loads the texts at first use.
    static BrinLoca& Instance();
    /// Builds the look-up tables from `resources`.
    void Init();
    /// Forgets the texts, so that the next use loads them again.
    static void Reset();
    /// For tools: replaces the game's texts by the set "Localization", or by none, and builds no tables.
    static void CreateLocalization();

    BrinLoca();
    ~BrinLoca();

    /// An unknown term shows as "[term]".
    static std::string Translate(std::string_view term);
    /// English stands in for a container that the language lacks, the fallback for anything else that is missing.
    /// A parameter that is itself a term is translated: pass typed names and chat text through `Verbatim`.
    static std::string Translate(std::string_view term, std::string_view fallback,
                                 const LocaParameters& parameters = {});
    static std::string Translate(std::string_view term, std::string_view fallback, std::string variable,
                                 std::string value);
    /// Fills the placeholders of a text that is no term.
    static std::string TranslateRaw(std::string_view original, const LocaParameters& parameters);
    static bool HasKey(std::string_view term);

    /// Outside text as a parameter's value: it will be read neither as markup nor as a term.
    static std::string Verbatim(std::string_view text);

    /// Variables fill the placeholders that no parameter fills. Their content is never read as markup.
    static void SetVariable(std::string variable, std::string content);
    static std::string GetVariable(std::string_view key);

    static BrinLanguage CurrentLanguage();
    /// Switches without telling anybody; for the settings' own start.
    static void SetCurrentLanguage(BrinLanguage language);
    /// Takes over the settings' language and has every visible text translate itself again.
    static void LanguageChanged();
    static Event<>& OnLanguageChanged();
    /// Raised with a term that was asked for and not found, unless the caller's fallback was empty.
    static Event<std::string_view>& OnMissingTerm();

    /// The settings' language, or the first configured one.
    const BrinLanguageInformation& GetLanguageInfo() const;
    static const BrinLanguageInformation& CurrentLanguageInfo() { return Instance().GetLanguageInfo(); }
    static Font ClearFont() { return CurrentLanguageInfo().cleanFont; }
    static Font NormalFont() { return CurrentLanguageInfo().pixelFont; }
    static const std::string& ClearSprite() { return CurrentLanguageInfo().cleanSprite; }
    static const std::string& NormalSprite() { return CurrentLanguageInfo().pixelSprite; }

    static std::vector<BrinLanguage> GetAllLanguages();
    static std::vector<std::string> GetLanguagesNames();
    static bool HasLanguage(BrinLanguage language);
    /// The desktop's language when the game has it, else English.
    static BrinLanguage GetFromSystemLanguage();

    static NumberFormat ThousandSeparatorCultureInfo();

    /// A developer's view in which translated letters show as X, so that untranslated text stands out.
    static bool XMode();
    static void SetXMode(bool on);
    static std::string MatchXMode(const PatternMatch& match);

    /// A language's containers in the order in which they were loaded; names ignore case.
    const std::vector<const BrinLocaRessource*>& GetAllContainers(BrinLanguage language = BrinLanguage::English) const;
    const BrinLocaRessource* GetContainer(std::string_view containerKey,
                                          BrinLanguage language = BrinLanguage::English) const;
    const BrinKeyTranslation* GetKey(std::string_view term, BrinLanguage language = BrinLanguage::English) const;
    /// The stored text with its placeholders unfilled, or "Missing".
    std::string GetRaw(std::string_view localeTerm, BrinLanguage language) const;

    /// Adds a text that is authored somewhere other than under assets/text.
    void AddText(BrinLanguage language, std::string_view term, std::string_view text);

    /// Every container of every language.
    std::unique_ptr<WebLinkLocalization> resources;
    /// In the order in which the settings offer them.
    std::vector<BrinLanguageInformation> Languages;

private:
    void Load(std::string_view rootFile);

    std::map<BrinLanguage, std::vector<const BrinLocaRessource*>> data;
};

} // namespace gleanwick
