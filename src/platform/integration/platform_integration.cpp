/*
 * Gives the game its one platform object, made on first use, and the default behaviour behind it.
 * Statistics go into the loaded save game first and are then handed to the platform's own
 * `SetStatisticInternal`. Questions about the kind of build are answered from the branch name,
 * questions about the run from the command line. Screenshots are rendered, named by local time and
 * written through `WritePhoto`. Several defaults, such as those for achievements and the keyboard,
 * only log that they were called.
 */
#include "platform/integration/platform_integration.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/base/type_name.h"
#include "engine/base/utf8.h"
#include "engine/io/command_line.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/android/android_device.h"
#include "platform/android/android_integration.h"
#include "platform/build/build_info.h"
#include "platform/integration/photo_files.h"
#include "platform/integration/service_settings.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

namespace gleanwick {
namespace {

using Strings::Contains;

RunLocal<std::unique_ptr<PlatformIntegration>> instance;
RunLocal<std::optional<bool>> isPlaytestRun;

std::string JoinedCommandLine(std::string_view separator) {
    return fmt::format("{}", fmt::join(CommandLine::Arguments(), separator));
}

/// Null outside a game, where statistics have nowhere to go.
OrderedMap<std::string, int>* Statistics() {
    // `Exists` is asked first, so `Game()` is reached only once there is a manager.
    BrinSaveGame* save = GameManager::Exists() ? Game().saveManager->Savegame() : nullptr;
    return save ? &save->achievements : nullptr;
}

/// Made when it is missing, by the one who writes into it.
std::string ScreenshotFolder() {
    return System::PicturesFolder() + "/" + ProductName + "/";
}

} // namespace

PlatformIntegration& PlatformIntegration::Instance() {
    if (!*instance) {
        // Stored before `Initialize` runs, so a call to `Instance` from in there finds this object
        // instead of making a second one.
        instance = std::make_unique<AndroidIntegration>();
        PlatformIntegration& platform = **instance;
        platform.Initialize();
        platform.Log("Platform Integration initialization finished.");
    }
    return **instance;
}

bool PlatformIntegration::IsPlaytestRun() {
    // Read once: the files of a run stay apart, or not, from its start to its end.
    if (!isPlaytestRun->has_value()) *isPlaytestRun = Contains(JoinedCommandLine(", "), "Brindlewood-Playtest");
    return **isPlaytestRun;
}

// The credential store appends this to the data folder's path, hence the leading space. In a
// normal run the path stays as it is.
std::string PlatformIntegration::PlaytestMark() {
    return IsPlaytestRun() ? " Playtest" : "";
}

// Logging needs the object, so this also makes and initializes it if nobody has yet.
void PlatformIntegration::CheckInitialized() {
    Instance().LogInfo();
}

void PlatformIntegration::Initialize() {
    Log("Platform is not implemented.");
}

void PlatformIntegration::Login(const std::function<void(bool)>& onDone) {
    Log("No login required. Logged in.");
    // Called before `Login` returns, so whatever the callback uses must be ready beforehand.
    onDone(true);
}

std::string PlatformIntegration::GetDeviceInfo() const {
    return fmt::format("{}, {}, {}, {}, {}", AndroidDevice::Model(), AndroidDevice::Name(), AndroidDevice::Type(),
                       AndroidDevice::GraphicsDeviceName(), AndroidDevice::ProcessorModel());
}

void PlatformIntegration::SetStatistic(const std::string& id, int value) {
    auto* statistics = Statistics();
    // Outside a running game the value is dropped, not kept for later.
    if (!GameManager::GameIsRunning || !statistics) return;
    (*statistics)[id] = value;
    SetStatisticInternal(id, value);
}

void PlatformIntegration::IncreaseStatistic(const std::string& id, int value) {
    auto* statistics = Statistics();
    if (!statistics) return;
    // A reference into the save game: the sum below is stored there too, and the platform gets the
    // new total, not the increase.
    int& total = (*statistics)[id];
    // A sum that would overflow stays at the limit instead of wrapping round.
    total = SaturatingAdd(total, value);
    SetStatisticInternal(id, total);
}

void PlatformIntegration::TriggerAchievement(const std::string& id) {
    Log("Achievements are not implemented. " + id + " would have been triggered.");
}

// Only answers and triggers nothing: true when the store is ready and the id is not yet among
// those done.
bool PlatformIntegration::CanTriggerAchievement(const std::string& id) const {
    if (!StoreIsReady()) {
        Log("Would trigger achievement, but Store is not ready. '" + id + "'");
        return false;
    }
    return std::ranges::count(achievementsDone, id) == 0;
}

void PlatformIntegration::ResetStatsAndAchievements() {
    Log("Resetting stats is not implemented on this platform.");
}

// The listed words win over "public": "brindlewood_public_testing" is beta through "testing". The
// switch value is compared as it stands with the lowercased branch name.
bool PlatformIntegration::IsBetaBranch() const {
    const std::string branch = Utf8::ToLower(GetBranch());
    const std::string& switchValue = ServiceSettings::Instance().betaSwitchValue;
    for (const char* word : {"daily", "brindlewood_social_media", "milestone", "testing", "cheats"}) {
        if (Contains(branch, word)) return true;
    }
    // Every text contains the empty one, so without the first check an unset switch value would
    // make each branch a beta.
    return (!switchValue.empty() && Contains(branch, switchValue)) ||
           (Contains(branch, "brindlewood") && !Contains(branch, "public"));
}

bool PlatformIntegration::IsUsabilityBranch() const {
    const std::string branch = Utf8::ToLower(GetBranch());
    return Contains(branch, "usability") || Contains(branch, "playtest");
}

// Cuts the command line at its dashes and compares whole trimmed pieces. "-env test -x" gives "env
// test" and "x", so "env" with "test" matches, while "-env test more" does not. The name is passed
// without its dash.
bool PlatformIntegration::HasEnvironment(std::string_view environment, std::string_view value) {
    const std::string commandLine = JoinedCommandLine(" ");
    const std::string wanted = fmt::format("{} {}", environment, value);
    return std::ranges::count(Strings::Split(commandLine, '-'), wanted, Utf8::Trim) > 0;
}

// A missing key reads as an empty value, so an empty `value` is refused rather than matched with
// it.
bool PlatformIntegration::HasCommandlineValue(std::string_view key, std::string_view value) const {
    return !value.empty() && GetCommandlineValue(key) == value;
}

// The last use of a key counts: "-lang de -lang fr" gives "fr". The key must equal the whole
// argument, dash included. When it is missing or is the last word, the answer is empty.
std::string PlatformIntegration::GetCommandlineValue(std::string_view key) const {
    const std::vector<std::string>& arguments = CommandLine::Arguments();
    const auto last = std::ranges::find(arguments.rbegin(), arguments.rend(), key);
    // The reversed iterator's base is the word after the key.
    return last == arguments.rend() || last.base() == arguments.end() ? std::string() : *last.base();
}

void PlatformIntegration::OpenKeyboard(std::string_view /*currentText*/,
                                       const std::function<void(std::string)>& /*onDone*/) {
    Log("Virtual keyboard is not implemented on this platform.");
}

void PlatformIntegration::CloseKeyboard() {
    Log("Virtual keyboard is not implemented on this platform.");
}

void PlatformIntegration::OpenURL(const std::string& url) {
    if (!url.empty()) System::Open(url);
}

std::shared_ptr<Texture> PlatformIntegration::TryTakeScreenshot(const Camera& camera) {
    std::shared_ptr<Texture> texture;
    // The texture is assigned only when the render completes; otherwise the caller gets null.
    Contain([&] { texture = camera.Render(Screen::Width(), Screen::Height()); });
    return texture;
}

std::optional<std::string> PlatformIntegration::TrySaveScreenshot(Texture& texture) {
    std::optional<std::string> path;
    // The path is set after `WritePhoto` has written the file, so a failed write leaves it empty.
    // The returned name is used because it may have been numbered.
    Contain([&] { path = ScreenshotFolder() + WritePhoto(texture, ScreenshotFolder(), ScreenshotName()); });
    return path;
}

void PlatformIntegration::OpenScreenshotFolder() {
    // No screenshot may have been saved yet, so the folder is made before it is opened.
    Contain([] { Files::CreateFolders(ScreenshotFolder()); });
    OpenURL(ScreenshotFolder());
}

// The hour is on the 12-hour clock: 14:05:09 on 5 March 2024 gives
// "Screenshot_24-Mar-05-02-05-09". A shot at 02:05:09 that day has the same name, and `WritePhoto`
// numbers the later one.
std::string PlatformIntegration::ScreenshotName() {
    return fmt::format("Screenshot_{:%y-%b-%d-%I-%M-%S}", WallClock::ToLocal(WallClock::Now()));
}

void PlatformIntegration::Log(std::string_view message) const {
    // A name before `::` is looked up among namespaces and types only, so this reaches the logger
    // and not the method itself.
    Log::Info("[Platform/{}] {}", Platform(), message);
}

void PlatformIntegration::LogWarn(std::string_view message) const {
    Log::Warning("[Platform/{}] {}", Platform(), message);
}

void PlatformIntegration::LogError(std::string_view message) const {
    Log::Error("[Platform/{}] {}", Platform(), message);
}

void PlatformIntegration::LogInfo() const {
    // When the store is not ready, its error stands in place of a "No".
    Log(fmt::format("Platform Initialized using {}. StoreReady: {} Branch: {}, Platform: {}", TypeNameOf(*this),
                    StoreIsReady() ? "Yes" : StoreError(), Branch(), Platform()));
}

} // namespace gleanwick
