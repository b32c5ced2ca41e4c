// The half of BrinLoca that loads the texts and finds records in them.
#include "localisation/terms/brin_loca.h"

#include "engine/base/enum_names.h"
#include "engine/base/run_local.h"
#include "engine/base/strings.h"
#include "engine/io/asset_files.h"
#include "localisation/sheets/web_link.h"
#include "localisation/terms/term_parts.h"

#include <algorithm>

namespace gleanwick {
namespace {

constexpr std::string_view GameRootFile = "data/localisation/GameLocalization.json";
constexpr std::string_view ToolRootFile = "data/localisation/Localization.json";

// Holds either the game's texts or a tool's set: once CreateLocalization has filled it, Instance
// returns that set and does not load the game's files until Reset.
RunLocal<std::unique_ptr<BrinLoca>> instance;

struct RootRecord {
    void Describe(Members& members) {
        members("languages", languages);
        members.Check(!languages.empty(), "languages", "needs a language");
    }

    /// Each names a file beside the root and a folder under text/.
    std::vector<std::string> languages;
};

// Finds or creates the record of a container in a language. The reference, like the pointers in
// data, leads into a growing vector, so a later call that adds a record can invalidate it; callers
// use it at once.
BrinLocaRessource& ResourceFor(WebLinkLocalization& resources, std::string_view container, BrinLanguage language) {
    auto list = std::ranges::find_if(resources.list, [&](const BrinLocaRessourceList& candidate) {
        return Strings::EqualsIgnoreCase(candidate.Container, container);
    });
    if (list == resources.list.end()) list = resources.list.insert(list, {std::string(container), {}});

    const auto found = std::ranges::find(list->resources, language, &BrinLocaRessource::language);
    if (found != list->resources.end()) return *found;
    return list->resources.emplace_back(BrinLocaRessource{language, std::string(container), {}});
}

/// A container is one file, a folder of files, or both.
void LoadTexts(WebLinkLocalization& resources, const std::string& folder, BrinLanguage language) {
    for (const std::string& file : AssetFiles::List(folder)) {
        const std::string_view inFolder = std::string_view(file).substr(folder.size() + 1);
        // Under "text/German", both "Items.json" and "Items/Weapons.json" give "Items", because
        // the name ends at the first dot or slash. Their keys end up in one record, where a later
        // file replaces a key that an earlier one set.
        const std::string_view container = inFolder.substr(0, inFolder.find_first_of("./"));
        AssetFiles::Read(file, ResourceFor(resources, container, language).data);
    }
}

} // namespace

BrinLoca::BrinLoca() : resources(std::make_unique<WebLinkLocalization>()) {}

BrinLoca::~BrinLoca() = default;

BrinLoca& BrinLoca::Instance() {
    if (!*instance) {
        // Assigned before loading, so that a failed Load leaves in place what it has read. Init
        // has to follow, since it stores pointers into records that loading may still move.
        instance = std::make_unique<BrinLoca>();
        // With a broken file the game goes on with the texts read so far, and shows terms for the rest.
        Contain([] { (*instance)->Load(GameRootFile); });
        (*instance)->Init();
    }
    return **instance;
}

void BrinLoca::Reset() {
    // References from Instance and pointers to containers or translations dangle after this; the
    // current language, variables and listeners live in a separate state and stay.
    instance->reset();
}

void BrinLoca::CreateLocalization() {
    instance = std::make_unique<BrinLoca>();
    // Until Init runs, the tables are empty, so GetContainer and GetKey find nothing and the texts
    // can be reached only through resources.
    if (AssetFiles::Exists(ToolRootFile)) (*instance)->Load(ToolRootFile);
}

void BrinLoca::Load(std::string_view rootFile) {
    for (const std::string& name : AssetFiles::Read<RootRecord>(rootFile).languages) {
        Languages.push_back(AssetFiles::Read<BrinLanguageInformation>("data/localisation/" + name + ".json"));
        LoadTexts(*resources, "text/" + name, Languages.back().Language);
    }
}

void BrinLoca::AddText(BrinLanguage language, std::string_view term, std::string_view text) {
    const TermParts parts = TermParts::Of(term).value();
    // Asked before ResourceFor creates the record. A new record is not yet in data and may have
    // moved its neighbours, so Init must rebuild the pointers; a new text in a known container
    // moves no record.
    const bool isNewContainer = !GetContainer(parts.container, language);
    ResourceFor(*resources, parts.container, language).data.Set(std::string(parts.key), BrinKeyTranslation(text));
    if (isNewContainer) Init();
}

void BrinLoca::Init() {
    // Starting from empty tables lets Init run again after records were added. The languages
    // entered here are also the ones that the loop below accepts.
    data = {{BrinLanguage::None, {}}};
    for (const BrinLanguageInformation& information : Languages) {
        data[information.Language] = {};
    }
    for (const BrinLocaRessourceList& list : resources->list) {
        for (const BrinLocaRessource& resource : list.resources) {
            // GetContainer searches the table that is being built, so the first record of a name
            // wins and a later one is logged and left out.
            if (data.contains(resource.language) && !GetContainer(resource.id, resource.language)) {
                data[resource.language].push_back(&resource);
            } else {
                Log::Error("[Loca] The container {} in {} is repeated, or its language is not configured.", resource.id,
                           EnumName(resource.language));
            }
        }
    }
}

const std::vector<const BrinLocaRessource*>& BrinLoca::GetAllContainers(BrinLanguage language) const {
    // Static, so that the returned reference stays valid for a language without a table.
    static const std::vector<const BrinLocaRessource*> none;
    const auto table = data.find(language);
    return table != data.end() ? table->second : none;
}

const BrinLocaRessource* BrinLoca::GetContainer(std::string_view containerKey, BrinLanguage language) const {
    for (const BrinLocaRessource* container : GetAllContainers(language)) {
        if (Strings::EqualsIgnoreCase(container->id, containerKey)) return container;
    }
    return nullptr;
}

// Looks in the given language only, without turning to English as Translate can. Null stands for a
// text that is no term, a missing container or a missing key.
const BrinKeyTranslation* BrinLoca::GetKey(std::string_view term, BrinLanguage language) const {
    const std::optional<TermParts> parts = TermParts::Of(term);
    const BrinLocaRessource* container = parts ? GetContainer(parts->container, language) : nullptr;
    return container ? container->data.Find(parts->key) : nullptr;
}

std::string BrinLoca::GetRaw(std::string_view localeTerm, BrinLanguage language) const {
    const BrinKeyTranslation* translation = GetKey(localeTerm, language);
    return translation ? translation->GetRawValue() : "Missing";
}

} // namespace gleanwick
