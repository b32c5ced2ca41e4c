/*
 * Receives each logged line, keeps it for the running test and turns unexpected errors into test
 * failures. Expectations are registered during the test and ticked off as lines arrive; a listener
 * checks them when the test ends and then clears the shared state for the next one.
 */
#include "support/log_watch.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace gleanwick {
namespace {

// A required error starts unsatisfied and an allowed one satisfied, so the check at the end treats
// both alike.
struct Expectation {
    std::string text;
    bool isSatisfied;
};

std::vector<Expectation> expectations;
std::vector<std::string> lines;
std::vector<std::string> errors;
int unexpectedErrors = 0;

void Hear(LogType type, std::string_view line) {
    static const bool isVerbose = std::getenv("GLEANWICK_TEST_LOG") != nullptr;
    if (isVerbose) fmt::print("{}: {}\n", ToString(type), line);
    lines.emplace_back(line);
    if (type == LogType::Log || type == LogType::Warning) return;
    errors.emplace_back(line);

    bool isExpected = false;
    // The loop does not stop at a match, because one line may satisfy several expectations.
    for (Expectation& expectation : expectations) {
        if (line.find(expectation.text) != std::string_view::npos) isExpected = expectation.isSatisfied = true;
    }
    // An error in an update comes every frame; the first few tell the story.
    if (!isExpected && ++unexpectedErrors <= 5) ADD_FAILURE() << "Logged " << ToString(type) << ": " << line;
}

class LogWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Comes before the check, so that errors logged while the run ends still count.
        EndRun();
        for (const Expectation& expectation : expectations) {
            EXPECT_TRUE(expectation.isSatisfied) << "No error was logged that contains: " << expectation.text;
        }
        expectations.clear();
        lines.clear();
        errors.clear();
        unexpectedErrors = 0;
    }
};

} // namespace

void ExpectLoggedError(std::string text) {
    expectations.push_back({std::move(text), false});
}

void AllowLoggedError(std::string text) {
    expectations.push_back({std::move(text), true});
}

std::vector<std::string> LoggedLines(std::string_view text) {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

std::vector<std::string> LoggedErrors(std::string_view text) {
    std::vector<std::string> found;
    std::ranges::copy_if(errors, std::back_inserter(found),
                         [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

// Expectations and the count of unexpected errors remain.
void ForgetLoggedLines() {
    lines.clear();
    errors.clear();
}

void InstallLogWatch() {
    Log::SetConsole(Hear);
    // The test runner owns the listener and reports ends in reverse order, so failures added here
    // precede the result printer.
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatch);
}

} // namespace gleanwick
