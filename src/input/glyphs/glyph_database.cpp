/*
 * Finds the picture for a control in two steps: the device layout is resolved to a family, and
 * that family's set is searched for the control path. A keyboard key without an entry gets a drawn
 * key cap instead of an error. Other misses give an empty sprite and are logged once for each
 * distinct message.
 */
#include "input/glyphs/glyph_database.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/io/members.h"
#include "input/glyphs/key_cap.h"

#include <set>

namespace gleanwick {
namespace {

/// A hint asks for its glyph every time that it shows, and one missing picture is one fault.
RunLocal<std::set<std::string, std::less<>>> reported;

// The whole text is the key, so the same path missing on another device is reported separately.
// The insertion succeeds only the first time.
bool FirstReport(std::string message) {
    return reported->insert(std::move(message)).second;
}

} // namespace

void GlyphEntry::Describe(Members& members) {
    members("controlPath", controlPath, Required);
    members("sprite", sprite, Required);
}

void DeviceGlyphSet::Describe(Members& members) {
    members("deviceFamily", deviceFamily, Required);
    members("glyphs", glyphs, Required);

    // A second set, populated for the family just read, serves as the list to check against. For a
    // keyboard or a mouse it is empty, so nothing is demanded of them; a gamepad's set must name
    // each of its control paths.
    DeviceGlyphSet expected{.deviceFamily = deviceFamily};
    expected.Populate();
    for (const GlyphEntry& entry : expected.glyphs) {
        members.Check(std::ranges::count(glyphs, entry.controlPath, &GlyphEntry::controlPath) > 0, "glyphs",
                      "lacks " + entry.controlPath);
    }
}

void DeviceGlyphSet::Populate() {
    glyphs.clear();
    if (deviceFamily == EDeviceFamily::Unknown || deviceFamily == EDeviceFamily::Keyboard ||
        deviceFamily == EDeviceFamily::Mouse) {
        // The old entries are gone by now, so these families end up with an empty set.
        return;
    }
    for (const std::string& path : padControlPaths) {
        glyphs.push_back({path, {}});
    }
}

Sprite DeviceGlyphSet::GetGlyphFor(std::string_view controlPath) const {
    const auto found = std::ranges::find(glyphs, controlPath, &GlyphEntry::controlPath);
    if (found != glyphs.end()) return found->sprite;
    // Any key can be bound, and the pictures are drawn for those that the game binds.
    if (deviceFamily == EDeviceFamily::Keyboard && !controlPath.empty()) return KeyCap(controlPath);
    const std::string message =
        fmt::format("Glyph for device: {}, control path {} not found", EnumName(deviceFamily), controlPath);
    if (FirstReport(message)) Log::Error("{}", message);
    return {};
}

void GlyphDatabase::Describe(Members& members) {
    members("glyphSets", glyphSets, Required);
}

Sprite GlyphDatabase::GetGlyphFor(std::string_view deviceLayout, std::string_view controlPath) const {
    const EDeviceFamily family = InputSystemUtility::ResolveDeviceFamily(deviceLayout);
    // The first set of the family wins; a second one for the same family would not be reached.
    const auto found = std::ranges::find(glyphSets, family, &DeviceGlyphSet::deviceFamily);
    if (found != glyphSets.end()) return found->GetGlyphFor(controlPath);
    const std::string message = fmt::format("Glyph set for device layout:  {} not found", deviceLayout);
    if (FirstReport(message)) Log::Error("{}", message);
    return {};
}

} // namespace gleanwick
