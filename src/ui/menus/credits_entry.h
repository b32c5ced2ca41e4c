#pragma once

#include "core/lifecycle/platform_flags.h"

#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class Members;
class SceneObject;

/// A piece of the credits. This base is only a header. Wherever a text is a term, its translation shows.
class CreditsEntry {
public:
    std::vector<PlatformFlags> enableIn{PlatformFlags::All};
    std::string titleLocaID;

    virtual ~CreditsEntry() = default;

    bool CanBuild() const;
    virtual void Build(SceneObject& parent) const;
    virtual void Describe(Members& members);
};

enum class CodeCreditsEntryType { Line = 0, H1 = 1, H2 = 2, H3 = 3, Count = 4 };

struct CodeCreditsLine {
    std::string name;
    CodeCreditsEntryType type = CodeCreditsEntryType::Line;
};

/// Lines and headings, given in the file as "code": "<h2>Heading</h2>", "<p>Line</p>" and so on.
class CodeCreditsEntry : public CreditsEntry {
public:
    std::vector<CodeCreditsLine> lines;

    /// One tagged line each; what has no known tag is skipped.
    void FillFromCode(const std::vector<std::string>& code);
    std::string ToMarkup() const;

    void Build(SceneObject& parent) const override;
    void Describe(Members& members) override;
};

struct PeopleContainer {
    std::string department;
    std::vector<std::string> people;

    void Describe(Members& members);
};

class PeopleCreditsEntry : public CreditsEntry {
public:
    std::vector<PeopleContainer> peopleList;

    std::string ToMarkup() const;

    void Build(SceneObject& parent) const override;
    void Describe(Members& members) override;
};

class ImageCreditsEntry : public CreditsEntry {
public:
    int height = 128;
    std::vector<std::string> images;

    void Build(SceneObject& parent) const override;
    void Describe(Members& members) override;
};

enum class SpaceType { Pixels = 0, PercentOfScreen = 1 };

class SpaceCreditsEntry : public CreditsEntry {
public:
    SpaceType spaceType = SpaceType::Pixels;
    int value = 0;

    void Build(SceneObject& parent) const override;
    void Describe(Members& members) override;
};

/// assets/data/credits.json: a list of entries, each with a "kind" of "title", "code", "people", "image" or "space".
struct CreditsSettings {
    std::vector<std::shared_ptr<CreditsEntry>> entries;

    static CreditsSettings Load();
};

} // namespace gleanwick
