/*
 * Carries out store requests on a queue and brings their results back as callbacks. The public
 * requests wrap their work in a function on the StoreFolder and pass it to Ask, which runs it in
 * the background, turns exceptions into a StoreStatus and returns a closure that Update later
 * delivers. The constructor decides whether there is a store at all; userId stays empty until
 * Authenticate has succeeded.
 */
#include "platform/android/games_services.h"

#include "platform/android/achievement_catalogue.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"

#include <variant>

namespace gleanwick {
namespace {

using Nothing = std::monostate;

} // namespace

GamesServices::GamesServices()
    : requests(WallClock::IsSimulated() ? BackgroundQueue::Mode::Stepped : BackgroundQueue::Mode::Threaded) {
    const ServiceSettings::Store& settings = ServiceSettings::Instance().store;
    // If either setting is unusable, store stays empty and requests are answered with SignedOut.
    if (!settings.folder.empty() && StoreFolder::IsValidName(settings.playerId)) {
        std::string folder = ServiceSettings::ResolvePath(settings.folder);
        // The playtest mark must join the folder's own name; after "store/" it would become an
        // entry inside that folder. A lone "/" is kept.
        while (folder.size() > 1 && folder.ends_with('/'))
            folder.pop_back();
        store.emplace(folder + PlatformIntegration::PlaytestMark() + "/" + settings.playerId);
    }
}

template <class Value, class Work>
void GamesServices::Ask(Work work, Answer<Value> answer) {
    requests.Post([this, work = std::move(work), answer = std::move(answer)]() mutable {
        StoreStatus status = store ? StoreStatus::Success : StoreStatus::SignedOut;
        Value value{};
        try {
            // Without a store the work is not run, and the answer gets a default value along with
            // SignedOut.
            if (store) value = work(*store);
        } catch (const std::invalid_argument&) {
            status = StoreStatus::BadInputError;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            status = StoreStatus::InternalError;
        }
        // Moved on, so that whatever the answer holds is let go on the main thread.
        return [status, value = std::move(value), answer = std::exchange(answer, nullptr)] {
            // Delete passes no answer, so an empty one is allowed here.
            if (answer) answer(status, value);
        };
    });
}

void GamesServices::Authenticate(std::function<void(StoreStatus)> answer) {
    const auto signIn = [](StoreFolder& folder) {
        folder.Create();
        return Nothing();
    };
    Ask<Nothing>(signIn, [this, answer = std::move(answer)](StoreStatus status, Nothing) {
        // Set in the answer rather than in the background work, so userId is touched only where
        // answers are delivered.
        if (status == StoreStatus::Success) userId = ServiceSettings::Instance().store.playerId;
        answer(status);
    });
}

void GamesServices::Unlock(const std::string& achievementId, std::function<void(bool)> answer) {
    // The largest int is at least as high as any target, so this asks for all steps at once.
    SetStepsAtLeast(achievementId, std::numeric_limits<int>::max(), std::move(answer));
}

void GamesServices::SetStepsAtLeast(const std::string& achievementId, int steps, std::function<void(bool)> answer) {
    const Achievement& achievement = AchievementCatalogue::Instance().achievements.At(achievementId);
    // Captures a copy of the achievement, so the background work does not reach into the
    // catalogue.
    const auto raise = [achievementId, achievement, steps](StoreFolder& folder) {
        folder.RaiseSteps(achievementId, achievement, steps);
        return Nothing();
    };
    // Value is named because it cannot be deduced from a lambda.
    Ask<Nothing>(raise,
                 [answer = std::move(answer)](StoreStatus status, Nothing) { answer(status == StoreStatus::Success); });
}

void GamesServices::FetchAllSavedGames(Answer<std::vector<SavedGameMetadata>> answer) {
    Ask([](StoreFolder& folder) { return folder.ListSavedGames(); }, std::move(answer));
}

void GamesServices::Open(const std::string& name, Answer<SavedGameMetadata> answer) {
    Ask([name](StoreFolder& folder) { return folder.Open(name); }, std::move(answer));
}

void GamesServices::ReadBinaryData(const SavedGameMetadata& savedGame, Answer<std::string> answer) {
    Ask([name = savedGame.name](StoreFolder& folder) { return folder.Read(name); }, std::move(answer));
}

void GamesServices::CommitUpdate(SavedGameMetadata savedGame, std::function<std::string()> makeData,
                                 Answer<SavedGameMetadata> answer) {
    // The time is that of the request, not of the later write.
    savedGame.lastModified = WallClock::Now();
    auto commit = [savedGame = std::move(savedGame), makeData = std::move(makeData)](StoreFolder& folder) {
        // makeData runs here, in the background, so whatever it reads must stay valid and
        // unchanged until then.
        folder.Commit(savedGame, makeData());
        return savedGame;
    };
    Ask(std::move(commit), std::move(answer));
}

void GamesServices::Delete(const SavedGameMetadata& savedGame) {
    const auto remove = [name = savedGame.name](StoreFolder& folder) {
        folder.Delete(name);
        return Nothing();
    };
    Ask<Nothing>(remove, nullptr);
}

} // namespace gleanwick
