#pragma once

#include <string>
#include <vector>

/// The arguments that this run was started with, without the program's name.
namespace gleanwick::CommandLine {

const std::vector<std::string>& Arguments();
void SetArguments(std::vector<std::string> arguments);

} // namespace gleanwick::CommandLine
