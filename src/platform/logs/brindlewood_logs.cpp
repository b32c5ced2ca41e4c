/*
 * Collects log lines, stamps them and passes them on to memory, listeners, the run's file and the
 * uploads. `OnLoad` hooks into the engine log, whose lines then run through
 * `ApplicationOnlogMessageReceived` into `Write`. Until `Initialize` has named the file, `Write`
 * also holds the lines back, and `Initialize` appends them later. All state sits in `gameLog`,
 * including the queue that the continuous upload empties. The uploads are coroutines that wait for
 * their requests without blocking.
 */
#include "platform/logs/brindlewood_logs.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/store_file_io.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/net/web_request.h"
#include "platform/android/android_device.h"
#include "platform/build/build_info.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "platform/logs/player_log.h"
#include "platform/logs/stack_trace.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

namespace gleanwick {
namespace {

constexpr const char* Folder = "Logs";
constexpr const char* Ending = "log";

struct GameLog {
    Stopwatch sinceStart;
    bool isListening = false;
    bool initialized = false;
    /// The continuous upload is running.
    bool sendLogs = false;
    /// The continuous upload has sent the whole player log, which it does once a run.
    bool sentPlayerLog = false;
    std::string filename;
    // The newest lines, at most `LinesInMemory`, with red tags where they apply.
    std::deque<std::string> lastLogs;
    // Failures with their stack traces but without stamps, for `GetLastErrorLogs`.
    std::vector<std::string> errors;
    std::vector<std::string> logsBeforeInit;
    // `Write` fills this whether or not an upload is running, so the upload clears it when it
    // starts and when it stops.
    std::deque<std::string> logsToSend;
    Event<const std::vector<std::string>&> onNewLogs;
};

RunLocal<GameLog> gameLog;

std::tm LocalTime() {
    return WallClock::ToLocal(WallClock::Now());
}

std::string Version() {
    return GameManager::GetBuildInfo().version.ToStringNoArch();
}

bool IsFailure(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

std::string Stamp() {
    const auto ms = static_cast<std::int64_t>(gameLog->sinceStart.Milliseconds());
    // Time since the start, not time of day: 3,723,004 ms gives "01:02:03:004". Hours wrap after a
    // day, so 25 hours show as 01.
    return fmt::format("{:02}:{:02}:{:02}:{:03}", ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

void Keep(std::deque<std::string>& kept, std::string line) {
    // Dropping the oldest line before adding the new one keeps the size from ever passing the
    // limit.
    if (kept.size() == BrindlewoodLogs::LinesInMemory) kept.pop_front();
    kept.push_back(std::move(line));
}

// Takes the lines by value and stamps them in place, so that memory, listeners and file all get
// the same text. The lines of one call share one stamp.
void Write(std::vector<std::string> lines) {
    const std::string stamp = Stamp() + ": ";
    for (std::string& line : lines) {
        line.insert(0, stamp);
        // The colour goes by the text and not by the log type, so a plain message that mentions
        // "Error" turns red as well. Only the copy in `lastLogs` gets the tag.
        const bool isRed = Strings::Contains(line, "Error") || Strings::Contains(line, "Exception");
        Keep(gameLog->lastLogs, isRed ? "<color=red>" + line + "</color>" : line);
        Keep(gameLog->logsToSend, line);
        if (!gameLog->initialized) gameLog->logsBeforeInit.push_back(line);
    }
    // Without a file name there is nothing to append to. Listeners are skipped as well, so they
    // never receive the lines from before `Initialize`.
    if (!gameLog->initialized) return;
    gameLog->onNewLogs.Raise(lines);
    StoreFileIO::AppendTextFileContent(Folder, gameLog->filename, Ending, lines);
}

void DeleteOldFiles(std::vector<FileInfo> files) {
    std::ranges::sort(files, std::greater(), [](const FileInfo& file) {
        // With `std::greater`, true sorts before false, so this run's file comes first even if
        // another has a later write time. The rest follow from newest to oldest, with the name
        // deciding ties.
        return std::tuple(file.name == gameLog->filename, file.lastWriteTime, file.name);
    });
    // The first `LogsAmount` files stay. With fewer files than that the loop does not run.
    for (std::size_t i = StoreFileIO::LogsAmount; i < files.size(); ++i) {
        StoreFileIO::DeleteFile(Folder, files[i].name, files[i].extension);
    }
}

/// The player's switch on the settings screen, read afresh at every step of the continuous upload.
bool IsSwitchedOn() {
    return GameSettings::Instance().SendLogs;
}

// Address and form are taken by value, because the coroutine keeps its own copies while it is
// suspended; references could outlive the caller's objects.
RoutineOf<std::string> Post(std::string address, WebForm form) {
    const WebRequest request = WebRequest::Post(address, form, ServiceSettings::Instance().DefaultWebOptions());
    co_await WaitUntil([&] { return request.IsDone(); });
    co_return std::string(request.Text());
}

/// `kind` tells the two files of one upload apart, and `code` ties them together.
Routine UploadFile(std::string address, std::string kind, std::string code, std::string content) {
    WebForm form;
    // `kind` follows the time directly, so the two names of an upload differ as in
    // "_02-07_417-802_" and "_02-07.Long_417-802_". The hour is on the 12-hour clock.
    form.AddField("Name", fmt::format("{:%y-%m-%d_%I-%M}{}_{}_{}_{}_{}.log", LocalTime(), kind, code, ProductName,
                                      Version(), PlatformIntegration::Instance().Platform()));
    form.AddField("key", ServiceSettings::Instance().logUpload.formKey);
    form.AddBinaryData("Content", std::move(content));
    const std::string answer = co_await Post(address, std::move(form));
    Log::Info("{}", answer);
}

} // namespace

void BrindlewoodLogs::OnLoad() {
    // A second hook would write every line twice, so later calls end here.
    if (std::exchange(gameLog->isListening, true)) return;
    PlayerLog::Start();
    Log::AddHook([](LogType type, std::string_view line) {
        // Failures from the engine log get bare offsets, which take only a subtraction per frame.
        // `LogInBuildOnly` looks up names instead.
        ApplicationOnlogMessageReceived(line, IsFailure(type) ? StackTrace().ToOffsets() : "", type);
    });
}

void BrindlewoodLogs::Initialize() {
    if (gameLog->initialized) return;
    gameLog->filename = fmt::format("Brindlewood_Log_{:%y-%b-%d-%a_%H-%M-%S}", LocalTime());
    StoreFileIO::CreateDirectoryIfNotExists(Folder);
    // Must be set before the next `Write`, which would otherwise hold the line back instead of
    // putting it into the file.
    gameLog->initialized = true;
    Write({fmt::format("Starting Log for run at {:%A, %d %B %Y %H:%M:%S}", LocalTime())});

    auto [status, files] = StoreFileIO::GetAllFileInfosForFolder(Folder);
    if (status != FileIOStatus::Success) {
        Log::Error("File IO error: {}", EnumName(status));
        return;
    }
    DeleteOldFiles(std::move(files));

    if (gameLog->logsBeforeInit.empty()) return;
    // The held lines stand between two markers, because their stamps are older than those of the
    // lines above them.
    Write({"Logs before logger init start"});
    // They were stamped and kept in memory when they came, and only the file lacks them.
    StoreFileIO::AppendTextFileContent(Folder, gameLog->filename, Ending, std::exchange(gameLog->logsBeforeInit, {}));
    Write({"Logs before logger block ended"});
}

void BrindlewoodLogs::InitApp() {
    Write({std::string("Bundle:    ") + ApplicationIdentifier, "Version:   " + Version(),
           "Internet:  " + EnumName(AndroidDevice::InternetReachability()),
           "OS:        " + AndroidDevice::OperatingSystem(), "Device Model:   " + AndroidDevice::Model(),
           "Device Name:    " + AndroidDevice::Name(), "Data:      " + System::DataFolder()});
}

void BrindlewoodLogs::ApplicationOnlogMessageReceived(std::string_view message, std::string_view stackTrace,
                                                      LogType type) {
    std::string entry = fmt::format("{}:\t{}", ToString(type), message);
    if (IsFailure(type)) {
        entry.append("\r\n").append(stackTrace);
        gameLog->errors.push_back(entry);
    }
    Write({std::move(entry)});
}

void BrindlewoodLogs::LogInBuild(std::string_view text) {
    // Reaches the game log through the hook from `OnLoad`, so the player log gets the line too.
    Log::Write(LogType::Log, text);
}

void BrindlewoodLogs::LogInBuildOnly(std::string_view text, LogType type) {
    const std::vector<std::string> calls = IsFailure(type) ? StackTrace().Resolve() : std::vector<std::string>();
    ApplicationOnlogMessageReceived(text, fmt::format("{}", fmt::join(calls, "\n")), type);
}

void BrindlewoodLogs::LogInBuildNoStack(std::string_view text) {
    // Goes around the engine log, so neither its hooks nor the player log see this line.
    ApplicationOnlogMessageReceived(text, "", LogType::Log);
}

const std::deque<std::string>& BrindlewoodLogs::GetLastLogs() {
    return gameLog->lastLogs;
}

std::string BrindlewoodLogs::GetLastErrorLogs() {
    return fmt::format("Errors:\r\n{}", fmt::join(gameLog->errors, "\n"));
}

Event<const std::vector<std::string>&>& BrindlewoodLogs::OnNewLogs() {
    return gameLog->onNewLogs;
}

Routine BrindlewoodLogs::SendLogsToServer() {
    const std::string address = ServiceSettings::Address(ServiceSettings::Instance().logUpload.server, "/api.php");
    if (address.empty()) co_return;

    // Drawn in a statement of its own, since C++ leaves the order in which function arguments are
    // evaluated open. The code looks like "417-802".
    const int firstNumber = Random::Range(100, 999);
    const std::string code = fmt::format("{}-{}", firstNumber, Random::Range(100, 999));
    co_await UploadFile(address, "", code, StoreFileIO::GetTextFileContent(Folder, gameLog->filename, Ending).content);
    // Starts only after the first upload has been answered, and reads the player log at that
    // moment.
    co_await UploadFile(address, ".Long", code, Files::Read(PlayerLog::Path()));
}

Routine BrindlewoodLogs::SendLogsContonous() {
    // What came before the switch was sent already or was written while the upload was off, which it must never send.
    gameLog->logsToSend.clear();
    const std::string address =
        ServiceSettings::Address(ServiceSettings::Instance().logUpload.testServer, "/logs/data.php");
    // The exchange comes last, so the flag is set only when the loop will really run. Were it set
    // before the other checks, an early return would leave it on and block every later start.
    if (address.empty() || !IsSwitchedOn() || std::exchange(gameLog->sendLogs, true)) co_return;

    // Marked before the post, so switching the upload off and on again does not send the whole
    // file a second time.
    if (!std::exchange(gameLog->sentPlayerLog, true)) {
        WebForm soFar;
        Contain([&] { soFar.AddField("Logs", Files::Read(PlayerLog::Path())); });
        co_await Post(address, std::move(soFar));
    }

    while (IsSwitchedOn()) {
        co_await WaitForSeconds(1);
        // The switch may have been turned off during the wait, and lines from that time must not
        // go out.
        if (!IsSwitchedOn() || gameLog->logsToSend.empty()) continue;
        WebForm newLines;
        newLines.AddField("Logs", fmt::format("{}", fmt::join(gameLog->logsToSend, "\n")));
        // Emptied before the wait for the answer: lines that arrive meanwhile stay queued for the
        // next round, while clearing afterwards would lose them.
        gameLog->logsToSend.clear();
        co_await Post(address, std::move(newLines));
    }
    // Drops what was left when the switch went off, then lets a later call start the loop again.
    gameLog->logsToSend.clear();
    gameLog->sendLogs = false;
}

} // namespace gleanwick
