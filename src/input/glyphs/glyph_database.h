#pragma once

#include "engine/assets/sprite.h"
#include "input/glyphs/input_system_utility.h"

#include <string>
#include <vector>

namespace gleanwick {

class Members;

struct GlyphEntry {
    std::string controlPath;
    Sprite sprite;

    void Describe(Members& members);
};

/// The pictures of one family's controls.
struct DeviceGlyphSet {
    EDeviceFamily deviceFamily = EDeviceFamily::Unknown;
    std::vector<GlyphEntry> glyphs;
    /// The controls that every gamepad's set must have.
    std::vector<std::string> padControlPaths{"buttonSouth",  "buttonNorth",   "buttonWest",     "buttonEast",
                                             "leftShoulder", "rightShoulder", "leftTrigger",    "rightTrigger",
                                             "dpad/up",      "dpad/down",     "dpad/left",      "dpad/right",
                                             "start",        "select",        "leftStickPress", "rightStickPress"};

    Sprite GetGlyphFor(std::string_view controlPath) const;
    /// Starts the set anew; a gamepad's gets an entry without a picture for each of `padControlPaths`.
    void Populate();
    void Describe(Members& members);
};

class GlyphDatabase {
public:
    std::vector<DeviceGlyphSet> glyphSets;

    /// Logs an error and answers the empty sprite when the set or the picture is missing.
    Sprite GetGlyphFor(std::string_view deviceLayout, std::string_view controlPath) const;
    void Describe(Members& members);
};

} // namespace gleanwick
