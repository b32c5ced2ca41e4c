#pragma once

#include "platform/android/games_services.h"
#include "platform/cloud/platform_cloud_save_manager.h"

namespace gleanwick {

/// Keeps a copy of each save game among the store's saved games. The copy that was played longer wins, and a deletion
/// travels as a marker that is one second longer than what it replaces. Its own writes go straight to the disk, so
/// they start no new upload. The store's answers are delivered by the object that owns this one.
class PlayGamesCloudSaveManager : public IPlatformCloudSaveManager {
public:
    RoutineOf<bool> Initialize() override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    std::string PlayerId() const override;
    const std::optional<std::set<std::string>>& CloudSaveNames() const override { return cloudSaveNames; }

    void SaveGameData(const MobileSaveDataSettings& settings) override;
    void DeleteGameData(const MobileSaveDataSettings& settings) override;
    void CleanUp() override;

private:
    void OnSignedIn(StoreStatus status);
    void OnFetched(StoreStatus status, const std::vector<SavedGameMetadata>& savedGames);
    void Download(const SavedGameMetadata& listed);
    void OnDownloaded(const SavedGameMetadata& savedGame, StoreStatus status, const std::string& data);
    void Merge(const SavedGameMetadata& savedGame, const std::string& data);
    void FinishOne();

    void OnCommitted(const MobileSaveDataSettings& settings, StoreStatus status);
    void MarkUploaded(const MobileSaveDataSettings& settings) const;

    /// The outcome of signing in and of the first synchronisation, once there is one.
    std::optional<bool> outcome;
    std::size_t unfinishedMerges = 0;
    bool isAuthenticated = false;
    std::optional<std::set<std::string>> cloudSaveNames;
};

} // namespace gleanwick
