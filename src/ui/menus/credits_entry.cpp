/*
 * Reads the credits from JSON into a list of entries of different classes, and turns an entry into
 * widgets. Load parses the list through AnyEntry, which picks the class by its kind and lets the
 * new object read its own members. CreditsUI later asks CanBuild and then calls Build. The
 * overrides call the base first, both to build and to describe, so a title stands above the
 * entry's own content.
 */
#include "ui/menus/credits_entry.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/pattern.h"
#include "engine/io/asset_files.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/widgets.h"

#include <map>

namespace gleanwick {
namespace {

// A text without a matching key is shown as it is, so the data can mix terms with plain names.
std::string Translated(const std::string& text) {
    return BrinLoca::HasKey(text) ? BrinLoca::Translate(text) : text;
}

void AddText(SceneObject& parent, std::string markup) {
    Paragraph().Showing(std::move(markup)).FontSize(32).TextColor(Palette::Cream).Centered().Build(parent);
}

/// Reads an entry of whichever kind it names.
struct AnyEntry {
    std::shared_ptr<CreditsEntry> entry;

    void Describe(Members& members) {
        // The kind is read before there is an object, as it decides the class. The same members
        // are then passed on, so the entry's own keys sit beside "kind" and not in a nested
        // object.
        std::string kind;
        members("kind", kind, Required);
        if (kind == "title") entry = std::make_shared<CreditsEntry>();
        if (kind == "code") entry = std::make_shared<CodeCreditsEntry>();
        if (kind == "people") entry = std::make_shared<PeopleCreditsEntry>();
        if (kind == "image") entry = std::make_shared<ImageCreditsEntry>();
        if (kind == "space") entry = std::make_shared<SpaceCreditsEntry>();
        // An unknown kind leaves the pointer null, so the check has to come before the entry is
        // used.
        members.Check(entry != nullptr, "kind", "is no kind of entry");
        entry->Describe(members);
    }
};

} // namespace

bool CreditsEntry::CanBuild() const {
    // One matching platform is enough. A list given as empty matches none, so such an entry is not
    // built, while leaving the key out keeps the default of all platforms.
    return std::ranges::any_of(enableIn, GameManager::IsPlatform);
}

void CreditsEntry::Build(SceneObject& parent) const {
    if (!titleLocaID.empty())
        Title().Showing(Translated(titleLocaID)).FontSize(56).TextColor(Palette::Gold).Build(parent);
}

void CreditsEntry::Describe(Members& members) {
    members("enableIn", enableIn);
    members("titleLocaID", titleLocaID);
}

void CodeCreditsEntry::FillFromCode(const std::vector<std::string>& code) {
    using enum CodeCreditsEntryType;
    // The closing tag must repeat the opening one, and the content ends at the first such closing
    // tag. An h2 pair around Art gives the tag h2 and the content Art.
    static const Pattern tagged(R"(<(?<tag>\w+)>(?<content>.*?)<\/\k<tag>>)");
    static const std::map<std::string, CodeCreditsEntryType, std::less<>> types{
        {"count", Count}, {"p", Line}, {"entry", Line}, {"h1", H1}, {"h2", H2}, {"h3", H3}};
    // Filling again replaces the earlier lines instead of adding to them.
    lines.clear();
    for (const std::string& line : code) {
        const auto match = tagged.Match(line);
        // A line that does not match and a line with an unknown tag both end up at the end
        // iterator, so one test skips them both.
        const auto type = match ? types.find(match->Group("tag")) : types.end();
        if (type != types.end()) lines.push_back({std::string(match->Group("content")), type->second});
    }
}

std::string CodeCreditsEntry::ToMarkup() const {
    std::string text;
    for (const auto& [name, type] : lines) {
        switch (type) {
        case CodeCreditsEntryType::H1:
            text += "<br><br><br><size=130%><b>" + Translated(name) + "</b></size><br>";
            break;
        case CodeCreditsEntryType::H2: text += "<size=115%><b>" + Translated(name) + "</b></size><br>"; break;
        case CodeCreditsEntryType::H3: text += "<br><size=105%><b>" + Translated(name) + "</b></size><br>"; break;
        // A count is written out just like a plain line; its type makes no difference here.
        case CodeCreditsEntryType::Line:
        case CodeCreditsEntryType::Count: text += Translated(name) + "\n"; break;
        }
    }
    return text;
}

void CodeCreditsEntry::Build(SceneObject& parent) const {
    CreditsEntry::Build(parent);
    AddText(parent, ToMarkup());
}

void CodeCreditsEntry::Describe(Members& members) {
    CreditsEntry::Describe(members);
    // The tagged strings live only while the file is read. What the entry keeps is the parsed
    // lines.
    std::vector<std::string> code;
    members("code", code, Required);
    FillFromCode(code);
}

void PeopleContainer::Describe(Members& members) {
    members("department", department);
    members("people", people);
}

std::string PeopleCreditsEntry::ToMarkup() const {
    std::string text;
    for (const auto& [department, people] : peopleList) {
        // The gap goes before the second and later departments, so the text does not start with
        // blank lines.
        if (!text.empty()) text += "<br><br>";
        text += "<size=110%><b>" + Translated(department) + "</b></size><br><br>";
        for (const std::string& person : people)
            text += Translated(person) + "\n";
    }
    return text;
}

void PeopleCreditsEntry::Build(SceneObject& parent) const {
    CreditsEntry::Build(parent);
    AddText(parent, ToMarkup());
}

void PeopleCreditsEntry::Describe(Members& members) {
    CreditsEntry::Describe(members);
    members("peopleList", peopleList, Required);
}

void ImageCreditsEntry::Build(SceneObject& parent) const {
    CreditsEntry::Build(parent);
    for (const std::string& image : images)
        Art(image).Height(static_cast<float>(height)).Build(parent);
}

void ImageCreditsEntry::Describe(Members& members) {
    CreditsEntry::Describe(members);
    members("height", height);
    members("images", images, Required);
}

void SpaceCreditsEntry::Build(SceneObject& parent) const {
    CreditsEntry::Build(parent);
    // A percentage is taken of the reference height and not of the real window: a value of 25
    // gives a quarter of that height. In pixels the value is used as it is.
    const float unit = spaceType == SpaceType::PercentOfScreen ? Theme::ReferenceSize.y / 100 : 1;
    Widget("Space").Size(100, static_cast<float>(value) * unit).Build(parent);
}

void SpaceCreditsEntry::Describe(Members& members) {
    CreditsEntry::Describe(members);
    members("spaceType", spaceType);
    members("value", value, Required);
}

CreditsSettings CreditsSettings::Load() {
    CreditsSettings settings;
    // The wrapper is needed only for parsing; the entry is moved out of it into the settings.
    for (AnyEntry& any : AssetFiles::Read<std::vector<AnyEntry>>("data/credits.json")) {
        settings.entries.push_back(std::move(any.entry));
    }
    return settings;
}

} // namespace gleanwick
