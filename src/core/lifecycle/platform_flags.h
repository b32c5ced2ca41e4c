#pragma once

namespace gleanwick {

/// Traits of the running build, which holds exactly one of Beta and Public. The others serve as filters.
enum class PlatformFlags {
    None = 0,
    All = 1,
    PC = 2,
    Android = 3,
    Mobile = 4,
    iOS = 5,
    Console = 6,
    Switch = 7,
    SteamDeck = 8,
    Steam = 9,
    GoG = 10,
    Epic = 11,
    Playtest = 12,
    Beta = 13,
    Public = 14,
    Developer = 18,
};

} // namespace gleanwick
