/*
 * Writes a JSON report when a fatal signal arrives and posts the stored reports on request. `Init`
 * sets the options and installs the handler; the setters change `scope` and rebuild the prepared
 * start of the report. On a signal the handler first writes a report with bare offsets and then
 * tries to replace it with one that has names. `SendPendingReports` goes through the report folder
 * and deletes what was accepted.
 */
#include "platform/logs/crash_reporter.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/system.h"
#include "engine/net/web_request.h"
#include "platform/android/android_device.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "platform/logs/stack_trace.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace gleanwick {

void CrashReportOptionConfiguration::Configure(CrashReportOptions& options) {
    const ServiceSettings::CrashReports& settings = ServiceSettings::Instance().crashReports;
    options.sendDefaultPersonalData = false;
    options.endpoint = ServiceSettings::Address(settings.server, "/" + settings.project);
    if (const std::size_t scheme = options.endpoint.find("://"); scheme != std::string::npos) {
        options.endpoint.insert(scheme + 3, PercentEncode(settings.key) + "@");
    }
}

namespace CrashReporter {
namespace {

constexpr std::array FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
/// The handler needs a stack of its own to report an overflow of the usual one.
constexpr std::size_t HandlerStackBytes = std::size_t{1} << 20;
/// A damaged process may hang while it looks up names, and is ended after this long.
constexpr unsigned NamingTimeoutSeconds = 20;

std::string ReportFolder() {
    return System::DataFolder() + "/Crashes" + PlatformIntegration::PlaytestMark();
}

/// What a report says besides the stack.
struct Scope {
    /// A JSON object without its closing brace, so that the handler only has to append.
    void Prepare() {
        Json report = Json::Object{
            {"release", release}, {"environment", environment}, {"tags", tags}, {"distributions", distributions}};
        if (options.sendDefaultPersonalData) report.Add("device", AndroidDevice::Name());
        reportStart = report.ToText();
        // Drops the closing brace. The object always has its four members above, so the handler
        // can go on with a comma.
        reportStart.pop_back();
    }

    CrashReportOptions options;
    std::string release;
    std::string environment = "production";
    Json tags = Json::EmptyObject();
    Json distributions = Json::EmptyObject();
    std::string reportStart;
};

RunLocal<Scope> scope;

/// Catches the fatal signals for as long as it lives.
class CrashHandler {
public:
    CrashHandler() {
        // Gives the handler a valid report start even if no setter is ever called.
        scope->Prepare();
        const StackTrace warmUp; // The first trace loads the unwinder, which a handler could not do safely.

        // The memory belongs to this object, so the destructor has to put the previous stack back
        // before it is freed.
        const stack_t ownStack{.ss_sp = stack.get(), .ss_flags = 0, .ss_size = HandlerStackBytes};
        sigaltstack(&ownStack, &previousStack);
        struct sigaction action{};
        action.sa_handler = OnSignal;
        // Without this flag the handler would run on the stack that may just have overflowed.
        action.sa_flags = SA_ONSTACK;
        // Set before the first `sigaction`, since a signal can arrive as soon as its action is
        // installed.
        active = this;
        for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
            sigaction(FatalSignals[i], &action, &previousActions[i]);
        }
    }

    ~CrashHandler() {
        // Actions go back first, so that no signal can reach `OnSignal` once its stack and
        // `active` are gone.
        RestoreActions();
        sigaltstack(&previousStack, nullptr);
        active = nullptr;
    }

private:
    static void OnSignal(int signal) {
        // A further fatal signal during the report then meets the earlier action instead of
        // entering this handler again.
        active->RestoreActions();
        const StackTrace trace;
        active->WriteOffsets(signal, trace);
        // If the lookup hangs, SIGALRM ends the process, and the report with offsets has been
        // written by then.
        alarm(NamingTimeoutSeconds);
        try {
            active->WriteNames(signal, trace);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the report with offsets stays.
        }
        // The signal is blocked while its handler runs, so this one is delivered after the return
        // and meets the restored action, which by default ends the process.
        raise(signal);
    }

    void RestoreActions() const {
        for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
            sigaction(FatalSignals[i], &previousActions[i], nullptr);
        }
    }

    /// Uses only what is safe in any state of the process.
    void WriteOffsets(int signal, const StackTrace& trace) const {
        // Fails without effect when the folder exists, so the result is not looked at.
        mkdir(folder.c_str(), 0755);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Holds up to 2048 characters within the object itself and turns to the heap only beyond
        // that.
        fmt::basic_memory_buffer<char, 2048> rest;
        fmt::format_to(std::back_inserter(rest), R"(,"signal":"SIG{}","stack":[)", sigabbrev_np(signal));
        // Empty before the first frame and a comma from then on, which gives
        // `"stack":["+0x1a","+0x2b"]`.
        const char* separator = "";
        for (const void* frame : trace.Frames()) {
            fmt::format_to(std::back_inserter(rest), R"({}"+{:#x}")", std::exchange(separator, ","),
                           StackTrace::Offset(frame));
        }
        rest.append(std::string_view("]}"));
        // The prepared start and `rest` together make one complete JSON object.
        std::ignore = write(file, scope->reportStart.data(), scope->reportStart.size());
        std::ignore = write(file, rest.data(), rest.size());
        close(file);
    }

    /// Needs a working heap, so it comes second.
    void WriteNames(int signal, const StackTrace& trace) const {
        const std::vector<std::string> calls = trace.Resolve();
        Json report = Json::Parse(scope->reportStart + "}");
        report.Add("signal", fmt::format("SIG{}", sigabbrev_np(signal)));
        report.Add("stack", Json::Array(calls.begin(), calls.end()));
        // Uses the same path as `WriteOffsets`, so a crash leaves one report, with names if they
        // could be found.
        Files::WriteAtomically(path, report.ToText(3));
    }

    // A signal handler gets no pointer to an object, so `OnSignal` finds its instance here.
    static inline const CrashHandler* active = nullptr;

    std::string folder = ReportFolder();
    // Built in advance, so the handler needs neither clock nor formatting for it. The time is
    // therefore that of the handler's creation, and the process number separates runs that start
    // in the same second. `folder` must be declared first, because this initializer reads it.
    std::string path =
        fmt::format("{}/Crash_{:%y-%m-%d_%H-%M-%S}_{}.json", folder, WallClock::ToLocal(WallClock::Now()), getpid());
    std::unique_ptr<char[]> stack = std::make_unique_for_overwrite<char[]>(HandlerStackBytes);
    stack_t previousStack{};
    std::array<struct sigaction, FatalSignals.size()> previousActions{};
};

} // namespace

void Init() {
    static RunLocal<CrashHandler> handler;
    // Comes before the handler is used, because its constructor calls `Prepare`, which reads the
    // options.
    CrashReportOptionConfiguration::Configure(scope->options);
    std::ignore = *handler;
}

void SetRelease(std::string_view release) {
    scope->release = release;
    // Every setter has to end with this; otherwise a crash report would still carry the old
    // values.
    scope->Prepare();
}

void SetEnvironment(std::string_view environment) {
    scope->environment = environment;
    scope->Prepare();
}

void SetTag(std::string_view name, std::string_view value) {
    scope->tags.Set(name, value);
    scope->Prepare();
}

void EmitDistribution(std::string_view name, double value) {
    scope->distributions.Set(name, value);
    scope->Prepare();
}

Routine SendPendingReports() {
    const std::string endpoint = scope->options.endpoint;
    if (endpoint.empty() || !Files::IsFolder(ReportFolder())) co_return;

    for (const std::string& file : Files::List(ReportFolder())) {
        // Leaves everything else in the folder alone.
        if (!file.ends_with(".json")) continue;
        const std::string path = ReportFolder() + "/" + file;
        const WebRequest request =
            WebRequest::PostJson(endpoint, Files::Read(path), ServiceSettings::Instance().DefaultWebOptions());
        co_await WaitUntil([&] { return request.IsDone(); });

        // A report that failed to go out stays in the folder, so a later call tries it again.
        if (request.Succeeded()) {
            Files::Remove(path);
        } else {
            Log::Warning("[CrashReport] {} was not sent: {}", file, request.Error());
        }
    }
}

} // namespace CrashReporter
} // namespace gleanwick
