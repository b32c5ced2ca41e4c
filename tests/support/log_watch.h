#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every test fails on a logged error or exception that it did not expect, so containment hides nothing.
// Set GLEANWICK_TEST_LOG=1 to see all lines as they are written.

namespace gleanwick {

/// The running test must log an error or exception that contains this text; any number of them are accepted.
void ExpectLoggedError(std::string text);

/// Like ExpectLoggedError, but none need come.
void AllowLoggedError(std::string text);

/// The lines of any level that the running test has logged so far and that contain this text.
std::vector<std::string> LoggedLines(std::string_view text);

/// The errors and exceptions that the running test has logged so far and that contain this text.
std::vector<std::string> LoggedErrors(std::string_view text);

/// For a test that watches its memory.
void ForgetLoggedLines();

/// Hooks the watch into the test runner.
void InstallLogWatch();

} // namespace gleanwick
