/*
 * Scene names as compile-time constants, shared by the code that loads scenes by name.
 */
#pragma once

namespace gleanwick {

namespace SceneNames {
inline constexpr const char* Preload = "MobilePreloadScene";
inline constexpr const char* Startup = "Startup";
inline constexpr const char* Menu = "MenuScene";
inline constexpr const char* Game = "GameScene";
} // namespace SceneNames

} // namespace gleanwick
