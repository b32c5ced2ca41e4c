#pragma once

#include "core/collections/singletons.h"
#include "engine/base/background_queue.h"
#include "platform/android/store_folder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

enum class StoreStatus { Success, SignedOut, BadInputError, InternalError };

/// The store: sign-in, achievements and saved games. It is kept in the folder that the service settings name, and two
/// installations that share the folder are two devices of one player.
/// Requests are worked off in the background; answers come in later frames, in the order of the requests.
class GamesServices : public BrinSingleton<GamesServices> {
public:
    template <class Value>
    using Answer = std::function<void(StoreStatus, const Value&)>;

    GamesServices();

    /// Calls the answers that have come; once a frame.
    void Update() { requests.Deliver(); }
    bool IsBusy() const { return requests.IsBusy(); }

    void Authenticate(std::function<void(StoreStatus)> answer);
    /// Empty until the player is signed in.
    const std::string& UserId() const { return userId; }
    bool HasSavedGameClient() const { return !userId.empty(); }

    void Unlock(const std::string& achievementId, std::function<void(bool)> answer);
    void SetStepsAtLeast(const std::string& achievementId, int steps, std::function<void(bool)> answer);

    void FetchAllSavedGames(Answer<std::vector<SavedGameMetadata>> answer);
    void Open(const std::string& name, Answer<SavedGameMetadata> answer);
    void ReadBinaryData(const SavedGameMetadata& savedGame, Answer<std::string> answer);
    /// Of this and the stored version the one with the longer play time stays; either way that is a success.
    /// `makeData` runs in the background.
    void CommitUpdate(SavedGameMetadata savedGame, std::function<std::string()> makeData,
                      Answer<SavedGameMetadata> answer);
    void Delete(const SavedGameMetadata& savedGame);

private:
    template <class Value, class Work>
    void Ask(Work work, Answer<Value> answer);

    std::string userId;
    /// Touched by the background thread only. Empty means signed out.
    std::optional<StoreFolder> store;
    BackgroundQueue requests;
};

} // namespace gleanwick
