#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations with every error checked. They throw std::system_error, whose message names the path.
namespace gleanwick::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
void CreateFolders(const std::string& path);

std::string Read(const std::string& path, std::size_t maxBytes = std::string::npos);
/// The file's last bytes.
std::string ReadEnd(const std::string& path, std::size_t maxBytes);

/// Returns once the content is on the disk.
void Write(const std::string& path, std::string_view content);
/// Goes through `path`.temp, so that `path` holds either the old or the new content at every moment.
void WriteAtomically(const std::string& path, std::string_view content);
void Append(const std::string& path, std::string_view content);

/// Replaces `to` in one step.
void Rename(const std::string& from, const std::string& to);
/// False when nothing was removed. Never throws.
bool Remove(const std::string& path);

/// When the file's content last changed, or none when it cannot be told. Never throws.
std::optional<std::chrono::system_clock::time_point> ModifiedAt(const std::string& path);
/// Sets that moment, leaving the content alone; false when it could not. Never throws.
bool SetModifiedAt(const std::string& path, std::chrono::system_clock::time_point time);

enum class Depth { Direct, WithSubfolders };

/// The files' paths relative to `folder`, sorted.
std::vector<std::string> List(const std::string& folder, Depth depth = Depth::Direct);

enum class Step { Open, Write, Flush, Close, Rename };

/// For tests: a step of writing fails whenever `fails` says so, with the system's error number `error`: by default as
/// on a full disk. An empty function ends that.
void InjectFaults(std::function<bool(Step step, const std::string& path)> fails, int error = 28 /* ENOSPC */);

} // namespace gleanwick::Files
