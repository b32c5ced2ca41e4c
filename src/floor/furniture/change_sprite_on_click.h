#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/assets/sprite.h"
#include "engine/audio/sound_event.h"

#include <string>
#include <vector>

namespace gleanwick {

class Image;
class Members;
class SpriteRenderer;
enum class ShopState;

/// The authored values of a `ChangeSpriteOnClick`.
struct SpriteCycle {
    void Describe(Members& members);

    std::vector<Sprite> sprites;
    bool loops = false;
    bool resetAtNextDay = false;
    /// The picture from which on it resets and the achievement is earned; -1 for any.
    int resetOnNextIfIndexReached = -1;
    SoundEvent soundWhenChanging;
    bool triggerAchievement = false;
    std::string achievementName;
};

/// Steps through pictures, in the world or on a screen, and keeps the current one in the save game's extras.
class ChangeSpriteOnClick : public BrinBehaviour, public SpriteCycle {
public:
    ChangeSpriteOnClick(std::string saveID, SpriteCycle cycle);

    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

    void NextIndex();
    void SelectIndex(int index);

    std::string saveID;
    int currentIndex = 0;

private:
    /// Takes the sprite renderer and the image beside it, whichever there are.
    void OnAttach() override;
    void OnShopStateChanged(ShopState state);

    Handle<SpriteRenderer> spriteRenderer;
    Handle<Image> imageRenderer;
};

} // namespace gleanwick
