#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the desktop around the game offers. The two setters are for tests; they outlast a restart of the application.
namespace gleanwick::System {

/// $XDG_DATA_HOME/gleanwick-goods, without a trailing slash. Whoever writes there creates it. Without HOME the home is
/// the one that the password database gives the user.
std::string DataFolder();
/// Makes the data folder when it is missing. Empty when the game can write there, else why it cannot.
std::string DataFolderProblem();
/// The same as the system's error number, 0 when the game can write there.
int DataFolderError();
void SetDataFolder(std::string folder);

/// The user's pictures folder as the desktop names it, else "Pictures" in the home, whether or not it exists. A data
/// folder that a test has set stands in for the home.
std::string PicturesFolder();

/// The folder that holds the running program.
std::string ProgramFolder();

/// Shows a web address or an absolute path in the user's browser or file manager. No shell is involved, and anything
/// else, the empty text included, is refused.
bool Open(const std::string& addressOrPath);

using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

/// Replaces the starting of programs. An empty function brings the real one back.
void SetLauncher(Launcher launcher);

} // namespace gleanwick::System
