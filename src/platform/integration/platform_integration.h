#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Camera;
class Texture;

/// The one place where the game meets its platform: identity, achievements, statistics, screenshots and links.
/// This base does little or nothing; `AndroidIntegration` is the implementation in use.
class PlatformIntegration : public Trackable {
public:
    static PlatformIntegration& Instance();
    /// Writes the start-up report.
    static void CheckInitialized();

    virtual ~PlatformIntegration() = default;

    virtual std::string Platform() const { return "Undefined"; }
    virtual std::string Branch() const { return "Public"; }
    virtual bool StoreIsReady() const { return false; }
    virtual std::string StoreError() const { return {}; }
    virtual bool IsConsole() const { return false; }
    virtual std::string SavegameFolderName() const { return "Savegame"; }
    virtual bool InternalDevelopmentMode() const { return false; }
    virtual bool DevelopmentMode() const { return false; }
    /// Whether "Brindlewood-Playtest" is on the command line. Such a run keeps its saves, settings, logs, crash reports
    /// and store apart from those of the normal runs, so that neither sees nor changes the other's.
    static bool IsPlaytestRun();
    /// " Playtest" in a playtest run, else nothing: the mark of the folders and files that it keeps apart.
    static std::string PlaytestMark();
    static bool IsEditor() { return false; }

    virtual void Login(const std::function<void(bool)>& onDone);
    virtual std::string GetPlayerID() const { return "NOSTORE"; }
    virtual std::string GetPlatformForTracking() const { return "other"; }
    virtual std::vector<std::string> GetSaveData() const { return {}; }
    virtual std::string GetDeviceInfo() const;

    /// Statistics belong to the current save game. This one is ignored unless a game is running.
    void SetStatistic(const std::string& id, int value);
    void IncreaseStatistic(const std::string& id, int value);
    static int GetMaxForStat(std::string_view /*id*/, int value) { return value; }
    static float GetMaxForStat(std::string_view /*id*/, float value) { return value; }
    virtual void TriggerAchievement(const std::string& id);
    bool CanTriggerAchievement(const std::string& id) const;
    virtual void ResetStatsAndAchievements();

    virtual std::string GetBranch() const { return "Public"; }
    bool IsBetaBranch() const;
    bool IsUsabilityBranch() const;
    /// Whether the command line holds "-environment value". An empty value never matches.
    static bool HasEnvironment(std::string_view environment, std::string_view value);
    /// Whether the command line holds "key value". An empty value never matches.
    virtual bool HasCommandlineValue(std::string_view key, std::string_view value) const;
    /// The word after the last `key` on the command line; empty when there is none.
    virtual std::string GetCommandlineValue(std::string_view key) const;

    virtual void OpenKeyboard(std::string_view currentText, const std::function<void(std::string)>& onDone);
    virtual void CloseKeyboard();
    /// A web address or a folder. An empty one opens nothing.
    virtual void OpenURL(const std::string& url);

    // For platforms that show a timeline of the session.
    virtual void SceneChanged(std::string_view /*sceneName*/) {}
    virtual void TriggerGameEvent(std::string_view /*name*/, std::string_view /*description*/,
                                  std::string_view /*icon*/) {}
    virtual void StartGameEvent(std::string_view /*name*/, std::string_view /*description*/, std::string_view /*icon*/,
                                bool /*important*/) {}
    virtual void EndGameEvent(std::string_view /*name*/) {}
    virtual void EndOfGameRound() {}

    /// What the camera sees, at the screen's size; null when that failed.
    virtual std::shared_ptr<Texture> TryTakeScreenshot(const Camera& camera);
    /// Where the picture went; nothing when it could not be written. It never replaces another.
    virtual std::optional<std::string> TrySaveScreenshot(Texture& texture);
    virtual void OpenScreenshotFolder();

    void Log(std::string_view message) const;
    void LogWarn(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogException(std::string_view message) const { LogError(message); }
    void LogInfo() const;

protected:
    virtual void Initialize();
    virtual void SetStatisticInternal(const std::string& /*id*/, int /*value*/) {}
    static std::string ScreenshotName();

    /// The one-shot achievements that were unlocked in this run.
    std::vector<std::string> achievementsDone;
};

} // namespace gleanwick
