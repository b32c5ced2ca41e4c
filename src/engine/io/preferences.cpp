#include "engine/io/preferences.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/system.h"

#include <utility>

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
        Files::CreateFolders(System::DataFolder());
        Files::WriteAtomically(Path(), values.ToText(2));
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences were not stored: {}", error.what());
    }
}

void Set(std::string_view key, Json value) {
    Json values = Load();
    values.Set(key, std::move(value));
    Store(values);
}

} // namespace

bool HasKey(std::string_view key) {
    return Load().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Load()[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const std::int64_t value = Load()[key].AsInteger(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    Json values = Load();
    values.Remove(key);
    Store(values);
}

} // namespace gleanwick::Preferences
