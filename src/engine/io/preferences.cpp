/*
 * Keeps strings by key in one JSON file that is parsed anew for each call. SetString loads the
 * whole document, changes one entry and writes everything back.
 */
#include "engine/io/preferences.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/system.h"

namespace gleanwick::Preferences {

namespace {

std::string Path() {
    return System::DataFolder() + "/preferences.json";
}

// The file is tiny and rarely asked for, so it is the only copy.
Json Load() {
    try {
        if (Files::Exists(Path())) {
            return Json::Parse(Files::Read(Path()));
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring the preferences: {}", error.what());
    }
    return Json::EmptyObject();
}

void Store(const Json& values) {
    try {
        // The folder may not exist before the first value is stored, and the write needs it.
        Files::CreateFolders(System::DataFolder());
        Files::WriteAtomically(Path(), values.ToText(2));
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences were not stored: {}", error.what());
    }
}

} // namespace

std::optional<std::string> GetString(std::string_view key) {
    // The loaded document is gone after this line, so the value is held as a Json of its own.
    const Json value = Load()[key];
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

void SetString(std::string_view key, std::string_view value) {
    Json values = Load();
    values.Set(key, value);
    Store(values);
}

} // namespace gleanwick::Preferences
