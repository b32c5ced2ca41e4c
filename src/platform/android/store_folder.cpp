/*
 * Stores saved games and achievement steps as files under one player's folder. A saved game is a
 * JSON header line followed by the raw data, so listing and Open parse only the header, while Read
 * returns what comes after it. The path of each saved game comes from PathOf, which refuses
 * invalid names. Commit consults Open before it replaces a record, and RaiseSteps compares with a
 * cached copy before it touches the achievements file.
 */
#include "platform/android/store_folder.h"

#include "engine/base/pattern.h"
#include "engine/io/files.h"
#include "platform/android/achievement_catalogue.h"

#include <algorithm>

namespace gleanwick {
namespace {

constexpr std::string_view Extension = ".saved";
constexpr std::size_t MaxHeaderBytes = 4096;

/// Null for a file that is missing or damaged.
Json ParseOrNull(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::int64_t SecondsSinceEpoch(WallClock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace

bool StoreFolder::IsValidName(const std::string& name) {
    static const Pattern SafeKey("^[A-Za-z0-9._~-]{1,100}$");
    // The pattern has no slash, so a name cannot point into another folder. It does match "." and
    // "..", which are therefore refused separately.
    return SafeKey.IsMatch(name) && name != "." && name != "..";
}

void StoreFolder::Create() const {
    Files::CreateFolders(folder + "/saves");
}

std::vector<SavedGameMetadata> StoreFolder::ListSavedGames() const {
    std::vector<SavedGameMetadata> savedGames;
    for (const std::string& file : Files::List(folder + "/saves")) {
        if (!file.ends_with(Extension)) continue;
        const std::string name = file.substr(0, file.size() - Extension.size());
        try {
            savedGames.push_back(Open(name));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            // Open also throws for a file whose name breaks the naming rule. One such file must
            // not end the whole listing.
            savedGames.push_back({.name = name});
        }
    }
    return savedGames;
}

SavedGameMetadata StoreFolder::Open(const std::string& name) const {
    const std::string path = PathOf(name);
    const std::string start = Files::Exists(path) ? Files::Read(path, MaxHeaderBytes) : std::string();
    // Without a line break, find gives npos and the whole text is parsed as the header.
    const Json header = ParseOrNull(std::string_view(start).substr(0, start.find('\n')));

    const std::int64_t latest = SecondsSinceEpoch(WallClock::TimePoint::max());
    // The file may hold any number, so it is limited to what a TimePoint can represent: -5 becomes
    // 0, and a huge value stops at the latest time instead of overflowing.
    const std::chrono::seconds modified(std::clamp<std::int64_t>(header["modified"].AsInteger(), 0, latest));
    return {.name = name,
            .description = header["description"].AsString(),
            .totalTimePlayed = std::chrono::seconds(header["played"].AsInteger()),
            .lastModified = WallClock::TimePoint(modified)};
}

std::string StoreFolder::Read(const std::string& name) const {
    const std::string record = Files::Read(PathOf(name), MaxHeaderBytes + MaxDataBytes);
    return record.substr(record.find('\n') + 1);
}

void StoreFolder::Commit(const SavedGameMetadata& metadata, std::string_view data) const {
    // Equal play time still replaces: a record with 300 seconds refuses 299 but accepts 300.
    if (Open(metadata.name).totalTimePlayed > metadata.totalTimePlayed) return;

    Json header;
    header.Add("description", metadata.description);
    header.Add("played", std::int64_t{metadata.totalTimePlayed.count()});
    header.Add("modified", SecondsSinceEpoch(metadata.lastModified));
    // The header has to stay on one line, because Open and Read split the record at the first line
    // break.
    Files::WriteAtomically(PathOf(metadata.name), header.ToText().append("\n").append(data));
}

void StoreFolder::Delete(const std::string& name) const {
    Files::Remove(PathOf(name));
}

void StoreFolder::RaiseSteps(const std::string& id, const Achievement& achievement, int steps) {
    const int target = std::max(achievement.target, 1);
    // With a target of 10, a report of 12 is stored as 10, which equals the target and so unlocks.
    // A target below 1 counts as 1.
    steps = std::min(steps, target);
    if (progress[id]["steps"].AsInteger() >= steps) return;

    // Another device may have written since.
    const std::string path = folder + "/achievements.json";
    Json stored = Files::Exists(path) ? ParseOrNull(Files::Read(path, MaxDataBytes)) : Json();
    // If the cache says 4, the file says 7 and the report is 5, nothing is written and the cache
    // takes over the 7.
    if (stored[id]["steps"].AsInteger() < steps) {
        stored.Set(
            id, Json::Object{
                    {"title", achievement.title}, {"steps", steps}, {"target", target}, {"unlocked", steps == target}});
        Files::WriteAtomically(path, stored.ToText(2));
    }
    progress = std::move(stored);
}

std::string StoreFolder::PathOf(const std::string& name) const {
    if (!IsValidName(name)) throw std::invalid_argument("The store does not allow that name.");
    return folder + "/saves/" + name + std::string(Extension);
}

} // namespace gleanwick
