#pragma once

#include "engine/scene/routine.h"

#include <string>
#include <string_view>

namespace gleanwick {

struct CrashReportOptions {
    /// Where reports are posted; empty keeps them on the device.
    std::string endpoint;
    /// Adds the device's name to reports.
    bool sendDefaultPersonalData = false;
};

/// The game's choice of options, from the service settings.
struct CrashReportOptionConfiguration {
    static void Configure(CrashReportOptions& options);
};

/// Writes a report when the process crashes and posts it at the next start.
namespace CrashReporter {

/// Watches for crashes until the run ends, with the options of `CrashReportOptionConfiguration`.
void Init();

// What a report says besides the stack.
void SetRelease(std::string_view release);
void SetEnvironment(std::string_view environment);
void SetTag(std::string_view name, std::string_view value);
void EmitDistribution(std::string_view name, double value);

/// Posts the reports of earlier runs and removes those that were accepted. Without an endpoint it does nothing.
Routine SendPendingReports();

} // namespace CrashReporter

} // namespace gleanwick
