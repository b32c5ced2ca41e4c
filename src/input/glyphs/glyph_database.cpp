#include "input/glyphs/glyph_database.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/io/members.h"

namespace gleanwick {

void GlyphEntry::Describe(Members& members) {
    members("controlPath", controlPath, Required);
    members("sprite", sprite, Required);
}

void DeviceGlyphSet::Describe(Members& members) {
    members("deviceFamily", deviceFamily, Required);
    members("glyphs", glyphs, Required);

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
        return;
    }
    for (const std::string& path : padControlPaths) {
        glyphs.push_back({path, {}});
    }
}

Sprite DeviceGlyphSet::GetGlyphFor(std::string_view controlPath) const {
    const auto found = std::ranges::find(glyphs, controlPath, &GlyphEntry::controlPath);
    if (found != glyphs.end()) return found->sprite;
    Log::Error("Glyph for device: {}, control path {} not found", EnumName(deviceFamily), controlPath);
    return {};
}

void GlyphDatabase::Describe(Members& members) {
    members("glyphSets", glyphSets, Required);
}

Sprite GlyphDatabase::GetGlyphFor(std::string_view deviceLayout, std::string_view controlPath) const {
    const EDeviceFamily family = InputSystemUtility::ResolveDeviceFamily(deviceLayout);
    const auto found = std::ranges::find(glyphSets, family, &DeviceGlyphSet::deviceFamily);
    if (found != glyphSets.end()) return found->GetGlyphFor(controlPath);
    Log::Error("Glyph set for device layout:  {} not found", deviceLayout);
    return {};
}

} // namespace gleanwick
