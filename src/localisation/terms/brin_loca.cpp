/*
 * Turns terms into shown text: TermParts splits the term, FindTranslation picks the record, and
 * its GetTranslation fills the placeholders, calling GetVariable for names that no parameter
 * supplies. GetVariable may call Translate again, and the expanding list in the shared state
 * bounds that recursion. Look-ups use the language in this state, while fonts, number format and
 * language information read the settings directly; LanguageChanged brings the two together before
 * it tells listeners.
 */
#include "localisation/terms/brin_loca.h"

#include "core/persistence/game_settings.h"
#include "engine/base/enum_names.h"
#include "engine/base/pattern.h"
#include "engine/base/run_local.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/text/markup.h"
#include "localisation/terms/brin_loca_ressource.h"
#include "localisation/terms/term_parts.h"

#include <algorithm>
#include <cstdlib>

namespace gleanwick {
namespace {

constexpr BrinLanguage DefaultLanguage = BrinLanguage::English;

/// What outlives a reload of the texts.
struct LocaState {
    BrinLanguage currentLanguage = DefaultLanguage;
    bool xMode = false;
    LocaParameters variables;
    /// The placeholders whose terms are being translated right now, outermost first.
    std::vector<std::string> expanding;
    Event<> onLanguageChanged;
    Event<std::string_view> onMissingTerm;
};

RunLocal<LocaState> state;

BrinLanguage SettingsLanguage() {
    return GameSettings::Instance().general.Language;
}

/// Only a missing container falls back to English; a missing key does not.
const BrinKeyTranslation* FindTranslation(const TermParts& term) {
    const BrinLoca& loca = BrinLoca::Instance();
    const BrinLocaRessource* container = loca.GetContainer(term.container, state->currentLanguage);
    if (!container) container = loca.GetContainer(term.container, DefaultLanguage);
    return container ? container->data.Find(term.key) : nullptr;
}

/// Tells a term that nobody wrote from ordinary text with a slash, such as "3/5" or "<b>Hi</b>".
bool LooksLikeTerm(const TermParts& term) {
    static const Pattern containerName("^[A-Za-z][A-Za-z0-9_]+$");
    return containerName.IsMatch(term.container);
}

std::string CrossOut(std::string_view text) {
    // Whole tags match first and are copied, which keeps the letters inside them intact. "Hi, Tom
    // 7!" becomes "XX, XXX X!": digits are crossed out too, while blanks and the listed
    // punctuation match nothing and stay.
    static const Pattern xModeRegex(R"((?'val'<[^>]+>)|(?'text'[^\r\n.\-!.,<>;: \t]))", Pattern::Multiline);
    return xModeRegex.Replace(text, BrinLoca::MatchXMode);
}

/// The "de" of "de_AT.UTF-8".
std::string_view SystemLanguageCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when the game lacks its
        // language and a later variable would match.
        if (value && *value) return std::string_view(value).substr(0, 2);
    }
    return {};
}

} // namespace

std::string BrinLoca::Translate(std::string_view term) {
    return Translate(term, fmt::format("[{}]", term));
}

std::string BrinLoca::Translate(std::string_view term, std::string_view fallback, std::string variable,
                                std::string value) {
    return Translate(term, fallback, {{std::move(variable), std::move(value)}});
}

std::string BrinLoca::Translate(std::string_view term, std::string_view fallback, const LocaParameters& parameters) {
    const std::optional<TermParts> parts = TermParts::Of(term);
    if (!parts) {
        // Text that is no term shows the fallback, not the argument itself. In X mode it gets
        // brackets instead of X's.
        std::string text = TranslateRaw(fallback, parameters);
        return state->xMode ? "[" + text + "]" : text;
    }
    const BrinKeyTranslation* translation = FindTranslation(*parts);
    if (!translation) {
        // Only a name that could be a container is reported, so "3/5" stays silent. The fallback
        // itself is not crossed out, which makes it stand out in X mode.
        if (!fallback.empty() && LooksLikeTerm(*parts)) state->onMissingTerm.Raise(term);
        return TranslateRaw(fallback, parameters);
    }
    std::string text = translation->GetTranslation(parameters);
    // Runs after the placeholders are filled, so parameter values are crossed out as well; nested
    // terms that are already X's stay as they are.
    return state->xMode ? CrossOut(text) : text;
}

std::string BrinLoca::TranslateRaw(std::string_view original, const LocaParameters& parameters) {
    return BrinKeyTranslation(original).GetTranslation(parameters);
}

bool BrinLoca::HasKey(std::string_view term) {
    std::optional<TermParts> parts = TermParts::Of(Utf8::Trim(term));
    if (!parts) return false;
    if (parts->container.starts_with('<')) {
        const std::size_t tagEnd = term.find('>');
        if (tagEnd == std::string_view::npos) return false;
        parts->container = term.substr(1, tagEnd - 1);
    }
    // Under None, or a stored language that the game does not have, all that is shown is English.
    const bool hasTexts = !Instance().GetAllContainers(state->currentLanguage).empty();
    // Init gives None an empty table and an unconfigured language gets none, so both lead to
    // English here. When the language does have texts, a container missing from it gives false,
    // whereas FindTranslation would turn to English.
    const BrinLocaRessource* container =
        Instance().GetContainer(parts->container, hasTexts ? state->currentLanguage : DefaultLanguage);
    return container && container->Has(parts->key);
}

// "AC/DC" has one slash and could be read as container and key; the closing tag adds a second.
// Text without a slash cannot be a term, so nothing is added.
std::string BrinLoca::Verbatim(std::string_view text) {
    // A text with two slashes is no term, and an empty pair of tags shows nothing.
    return Strings::Contains(text, "/") ? Literal(text) + "<b></b>" : Literal(text);
}

void BrinLoca::SetVariable(std::string variable, std::string content) {
    state->variables.insert_or_assign(std::move(variable), std::move(content));
}

// A variable's content is translated only if such a text exists, while a placeholder that names no
// variable is translated whenever it holds a slash. So {Items/Sword} pulls in that term, and an
// unknown {hero} shows as hero.
std::string BrinLoca::GetVariable(std::string_view key) {
    const auto variable = state->variables.find(key);
    const bool isVariable = variable != state->variables.end();
    const std::string content(isVariable ? variable->second : key);

    // Players type the contents of variables, so a slash alone makes no term, and a term may name its own variable.
    const std::optional<TermParts> parts = TermParts::Of(content);
    const bool translates = isVariable ? parts && FindTranslation(*parts) : Strings::Contains(content, "/");
    // A text that contains its own placeholder would otherwise recurse without end. Searching the
    // whole stack also stops longer loops, such as a to b to a; the repeated key then shows its
    // content untranslated.
    if (!translates || std::ranges::count(state->expanding, key) > 0) return Literal(content);

    state->expanding.emplace_back(key);
    // Pops the key on an exception too; a key left behind would no longer be translated in later
    // calls.
    const ScopeExit done([] { state->expanding.pop_back(); });
    return Translate(content);
}

BrinLanguage BrinLoca::CurrentLanguage() {
    return state->currentLanguage;
}

void BrinLoca::SetCurrentLanguage(BrinLanguage language) {
    state->currentLanguage = language;
}

void BrinLoca::LanguageChanged() {
    Log::Info("[Loca] Language Changed to {}", EnumName(SettingsLanguage()));
    // Has to come before the event, so that a listener that translates gets the new language.
    SetCurrentLanguage(SettingsLanguage());
    state->onLanguageChanged.Raise();
}

Event<>& BrinLoca::OnLanguageChanged() {
    return state->onLanguageChanged;
}

Event<std::string_view>& BrinLoca::OnMissingTerm() {
    return state->onMissingTerm;
}

// The reference points into Languages, so it does not outlive Reset; with no language loaded,
// at(0) throws.
const BrinLanguageInformation& BrinLoca::GetLanguageInfo() const {
    const auto chosen = std::ranges::find(Languages, SettingsLanguage(), &BrinLanguageInformation::Language);
    return chosen != Languages.end() ? *chosen : Languages.at(0);
}

std::vector<BrinLanguage> BrinLoca::GetAllLanguages() {
    std::vector<BrinLanguage> languages;
    for (const BrinLanguageInformation& information : Instance().Languages) {
        languages.push_back(information.Language);
    }
    return languages;
}

std::vector<std::string> BrinLoca::GetLanguagesNames() {
    std::vector<std::string> names;
    for (const BrinLanguage language : GetAllLanguages()) {
        names.push_back(EnumName(language));
    }
    return names;
}

bool BrinLoca::HasLanguage(BrinLanguage language) {
    return std::ranges::count(GetAllLanguages(), language) > 0;
}

BrinLanguage BrinLoca::GetFromSystemLanguage() {
    const auto& languages = Instance().Languages;
    // The comparison is exact: "de" from "de_AT.UTF-8" finds the code "de", while a locale named
    // "C" matches no two-letter code and gives English.
    const auto found = std::ranges::find(languages, SystemLanguageCode(), &BrinLanguageInformation::code);
    return found != languages.end() ? found->Language : DefaultLanguage;
}

NumberFormat BrinLoca::ThousandSeparatorCultureInfo() {
    switch (SettingsLanguage()) {
    case BrinLanguage::French:
    case BrinLanguage::Spanish: return {"fr-FR", "\u202F"};
    case BrinLanguage::German:
    case BrinLanguage::Portuguese: return {"de-DE", "."};
    default: return {};
    }
}

bool BrinLoca::XMode() {
    return state->xMode;
}

void BrinLoca::SetXMode(bool on) {
    state->xMode = on;
}

std::string BrinLoca::MatchXMode(const PatternMatch& match) {
    return std::string(match.HasGroup("text") ? "X" : match.Value());
}

} // namespace gleanwick
