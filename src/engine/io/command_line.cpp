/*
 * Keeps one run's argument list, which SetArguments replaces as a whole and Arguments hands out
 * without a copy.
 */
#include "engine/io/command_line.h"

#include "engine/base/run_local.h"

namespace gleanwick::CommandLine {
namespace {

RunLocal<std::vector<std::string>> argumentsOfRun;

} // namespace

const std::vector<std::string>& Arguments() {
    return *argumentsOfRun;
}

void SetArguments(std::vector<std::string> arguments) {
    argumentsOfRun = std::move(arguments);
}

} // namespace gleanwick::CommandLine
