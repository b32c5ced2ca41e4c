#pragma once

#include "engine/base/time.h"
#include "engine/io/json.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

struct Achievement;

/// What the store knows about a saved game without looking into it. Any device may have written it: trust none of it.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::seconds totalTimePlayed{};
    WallClock::TimePoint lastModified;
};

/// One player's data in the store, as files. Every operation blocks, and throws when it fails.
///
///     achievements.json      steps and unlocks by id
///     saves/<name>.saved     one line of JSON metadata, then the data
class StoreFolder {
public:
    /// The most that a saved game may hold.
    static constexpr std::size_t MaxDataBytes = std::size_t{64} << 20;

    explicit StoreFolder(std::string playerFolder) : folder(std::move(playerFolder)) {}

    /// Whether the store allows it as the name of a saved game or a player.
    static bool IsValidName(const std::string& name);

    void Create() const;

    /// A record whose metadata is damaged is listed with its name alone.
    std::vector<SavedGameMetadata> ListSavedGames() const;
    /// A name that is not taken gives empty metadata.
    SavedGameMetadata Open(const std::string& name) const;
    std::string Read(const std::string& name) const;
    /// Replaces the record in one step, unless the one that is there was played longer.
    void Commit(const SavedGameMetadata& metadata, std::string_view data) const;
    void Delete(const std::string& name) const;

    /// Steps only ever rise. Reaching the target unlocks the achievement.
    void RaiseSteps(const std::string& id, const Achievement& achievement, int steps);

private:
    std::string PathOf(const std::string& name) const;

    std::string folder;
    /// As last read or written, so that the many reports that change nothing cost no file access.
    Json progress;
};

} // namespace gleanwick
