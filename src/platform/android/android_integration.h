#pragma once

#include "platform/integration/platform_integration.h"

namespace gleanwick {

/// The platform layer on the games services, for phones, tablets and the PC environment alike.
class AndroidIntegration : public PlatformIntegration {
public:
    std::string Platform() const override { return "Android"; }
    bool StoreIsReady() const override;
    std::string GetPlayerID() const override;
    std::string GetPlatformForTracking() const override { return "Android"; }

    void TriggerAchievement(const std::string& id) override;

    std::optional<std::string> TrySaveScreenshot(Texture& texture) override;
    void OpenScreenshotFolder() override;

protected:
    void Initialize() override;
    void SetStatisticInternal(const std::string& id, int value) override;

private:
    void LogUnlock(const std::string& id, bool succeeded) const;

    bool isInitialized = false;
};

} // namespace gleanwick
