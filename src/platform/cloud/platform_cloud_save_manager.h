#pragma once

#include "engine/scene/routine.h"
#include "platform/cloud/mobile_save_data_settings.h"

#include <optional>
#include <set>
#include <string>

namespace gleanwick {

/// A platform's cloud copies of the save games.
class IPlatformCloudSaveManager {
public:
    virtual ~IPlatformCloudSaveManager() = default;

    /// Signs in and merges every cloud copy with its local file. The answer is whether that worked.
    virtual RoutineOf<bool> Initialize() = 0;
    /// True only once `Initialize` has succeeded.
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    /// The cloud keys of the copies that are known to exist; nothing until the cloud has been asked.
    virtual const std::optional<std::set<std::string>>& CloudSaveNames() const = 0;

    virtual void SaveGameData(const MobileSaveDataSettings& settings) = 0;
    virtual void DeleteGameData(const MobileSaveDataSettings& settings) = 0;
    virtual void CleanUp() = 0;
};

} // namespace gleanwick
