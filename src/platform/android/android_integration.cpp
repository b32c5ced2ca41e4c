/*
 * Connects the game's achievements, statistics and screenshots to the games services. The game's
 * own ids are translated through the AchievementCatalogue into store ids, and GamesServices
 * answers in a later frame, where the result is logged. Screenshots and their folder go to the
 * base class where MobilePlatformManager reports the system feature, and to the gallery of
 * AndroidDevice otherwise.
 */
#include "platform/android/android_integration.h"

#include "engine/base/log.h"
#include "platform/android/achievement_catalogue.h"
#include "platform/android/android_device.h"
#include "platform/android/games_services.h"
#include "platform/android/input_sdk_provider.h"
#include "platform/android/mobile_platform_manager.h"

namespace gleanwick {

void AndroidIntegration::Initialize() {
    InputSDKProvider::Register();
    isInitialized = true;
}

bool AndroidIntegration::StoreIsReady() const {
    const Handle<MobilePlatformManager> manager = MobilePlatformManager::Instance();
    // The manager may not exist, so the handle is tested before it is used. Being signed in is not
    // enough until Initialize has run.
    return manager && manager->IsStoreAuthenticated() && isInitialized;
}

std::string AndroidIntegration::GetPlayerID() const {
    return GamesServices::Instance().UserId();
}

void AndroidIntegration::TriggerAchievement(const std::string& id) {
    if (!CanTriggerAchievement(id)) return;
    const std::string* storeId = AchievementCatalogue::Instance().triggerAchievementsDict.Find(id);
    // An id without an entry in the catalogue is passed over without a log line.
    if (!storeId) return;

    // The answer outlives this call, so it holds its own copy of id. A failed unlock is logged but
    // not entered in achievementsDone.
    GamesServices::Instance().Unlock(*storeId, [this, id](bool succeeded) {
        LogUnlock(id, succeeded);
        if (succeeded) achievementsDone.push_back(id);
    });
}

void AndroidIntegration::SetStatisticInternal(const std::string& id, int value) {
    // A statistic that shares its name with a one-shot achievement rests from that unlock to the end of the run.
    if (!CanTriggerAchievement(id)) return;

    const AchievementCatalogue& catalogue = AchievementCatalogue::Instance();
    // Only a value of exactly 1 counts as the first step. The same call still goes on to the
    // incremental achievements below.
    if (value == 1 && std::ranges::count(catalogue.achievementsToTriggerAtFirst, id) > 0) TriggerAchievement(id);

    const std::vector<std::string>* storeIds = catalogue.statisticalAchievementsDict.Find(id);
    if (!storeIds) return;
    // One statistic can drive several achievements, and each gets the full value as its lower
    // bound, not the difference since the last call: 3 and then 5 ask for at least 5 steps, not 8.
    for (const std::string& storeId : *storeIds) {
        GamesServices::Instance().SetStepsAtLeast(storeId, value,
                                                  [this, id](bool succeeded) { LogUnlock(id, succeeded); });
    }
}

void AndroidIntegration::LogUnlock(const std::string& id, bool succeeded) const {
    Log("Unlocking achievement " + id + ": " + (succeeded ? "Success" : "Failed"));
}

std::optional<std::string> AndroidIntegration::TrySaveScreenshot(Texture& texture) {
    if (MobilePlatformManager::HasSystemFeature()) return PlatformIntegration::TrySaveScreenshot(texture);

    std::optional<std::string> fileName;
    // SaveToGallery throws on failure, and then fileName is never assigned.
    Contain([&] { fileName = AndroidDevice::SaveToGallery(texture, ProductName, ScreenshotName()); });
    return fileName;
}

void AndroidIntegration::OpenScreenshotFolder() {
    if (MobilePlatformManager::HasSystemFeature()) {
        PlatformIntegration::OpenScreenshotFolder();
        return;
    }
    try {
        AndroidDevice::OpenGallery();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& exception) {
        LogException(std::string("Failed to open Android Gallery: ") + exception.what());
        OpenURL("content://media/internal/images/media");
    }
}

} // namespace gleanwick
