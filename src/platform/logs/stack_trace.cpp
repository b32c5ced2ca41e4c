/*
 * Captures the current call stack as raw addresses and turns them into text later, either as plain
 * offsets or with names. Capturing and resolving are separate, so that a caller can save the
 * offsets before it tries the costlier lookup.
 */
#include "platform/logs/stack_trace.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <execinfo.h>
#include <fmt/format.h>

/// The linker's name for the first byte of the program.
extern "C" const char __executable_start; // NOLINT(bugprone-reserved-identifier)

namespace gleanwick {
namespace {

/// Folders can hold the player's name.
std::string WithoutFolder(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

StackTrace::StackTrace() {
    // `backtrace` fills at most the array's size and returns how many frames it stored; deeper
    // calls are cut off.
    count = static_cast<std::size_t>(backtrace(frames.data(), static_cast<int>(frames.size())));
}

std::uintptr_t StackTrace::Offset(const void* frame) {
    // The load address can change from run to run, but the distance does not: 0x50001234 in a
    // program loaded at 0x50000000 gives 0x1234.
    return reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(&__executable_start);
}

std::string StackTrace::ToOffsets() const {
    std::string text = "at";
    for (const void* frame : Frames()) {
        text += fmt::format(" +{:#x}", Offset(frame));
    }
    return text;
}

std::vector<std::string> StackTrace::Resolve() const {
    backward::TraceResolver resolver;
    std::vector<std::string> lines;
    for (void* frame : Frames()) {
        // A frame holds the address after the call.
        const backward::ResolvedTrace call = resolver.resolve(backward::Trace(static_cast<char*>(frame) - 1, 0));
        // Without debug information there is no source file, and the name of the binary stands in
        // for file and line.
        const std::string place = call.source.filename.empty()
                                      ? WithoutFolder(call.object_filename)
                                      : fmt::format("{}:{}", WithoutFolder(call.source.filename), call.source.line);
        lines.push_back(fmt::format("+{:#x} {} ({})", Offset(frame), call.object_function, place));
    }
    return lines;
}

} // namespace gleanwick
