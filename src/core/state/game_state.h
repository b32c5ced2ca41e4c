#pragma once

namespace gleanwick {

/// What the player is doing. Screens and modes push their state while they are open.
enum class GameState {
    Menu = 0,
    Pause = 1,
    Settings = 2,
    LoadMenu = 3,
    Game = 4,
    Dialogue = 5,
    Cutscene = 6,
    Inventory = 7,
    Sleep = 8,
    CustomCutscene = 9,
    ItemSelection = 10,
    Tutorial = 12,
    CharacterCreator = 13,
    Credits = 14,
    Teleport = 15,
    ItemPlacement = 16,
    FurniturePlacement = 17,
    HoverLock = 18,
    Messages = 19,
    Requests = 20,
    FurnitureShop = 21,
    Pinboard = 22,
    Progression = 23,
    Cheats = 24,
    PaintShop = 25,
    Fade = 26,
    Popup = 27,
    PhotoMode = 28,
    DeletePopup = 29,
};

} // namespace gleanwick
