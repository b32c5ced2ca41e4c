#pragma once

namespace gleanwick {

/// While one lives, a save that names an item the catalogue lacks is read without a word in the log: for reads that
/// only look at a file, so that the line comes once, when the shop is loaded.
class QuietItemMisses {
public:
    QuietItemMisses();
    ~QuietItemMisses();
    QuietItemMisses(const QuietItemMisses&) = delete;
    QuietItemMisses& operator=(const QuietItemMisses&) = delete;

    static bool AreQuiet();
};

} // namespace gleanwick
