/*
 * Steps an index through a list of sprites and shows the current one on the renderer and image
 * beside it. Restoring, clicking and the daily reset all go through `SelectIndex`, which keeps the
 * index within the list.
 */
#include "floor/furniture/change_sprite_on_click.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "engine/canvas/image.h"
#include "engine/io/members.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {

void SpriteCycle::Describe(Members& members) {
    members("sprites", sprites);
    members("loops", loops);
    members("resetAtNextDay", resetAtNextDay);
    members("resetOnNextIfIndexReached", resetOnNextIfIndexReached);
    members("soundWhenChanging", soundWhenChanging);
    members("triggerAchievement", triggerAchievement);
    members("achievementName", achievementName);
    // `SelectIndex` relies on this: an empty list has no valid index to clamp to.
    members.Check(!sprites.empty(), "sprites", "is empty");
    members.Check(!triggerAchievement || !achievementName.empty(), "achievementName", "is missing");
}

ChangeSpriteOnClick::ChangeSpriteOnClick(std::string saveID, SpriteCycle cycle)
    : SpriteCycle(std::move(cycle)), saveID(std::move(saveID)) {}

void ChangeSpriteOnClick::OnAttach() {
    spriteRenderer = Object().Get<SpriteRenderer>();
    imageRenderer = Object().Get<Image>();
}

void ChangeSpriteOnClick::GameStart(BrinSaveGame& save) {
    const int* saved = save.extras.Find(saveID);
    // Starts at the first picture when nothing is saved. A saved 5 in a list of three ends up as
    // 2.
    SelectIndex(saved ? *saved : 0);
    Game().shopManager->onStateChanged.Add(this, &ChangeSpriteOnClick::OnShopStateChanged);
}

void ChangeSpriteOnClick::SaveGame(BrinSaveGame& save) {
    save.extras[saveID] = currentIndex;
}

void ChangeSpriteOnClick::OnShopStateChanged(ShopState state) {
    // With a threshold of 2, picture 1 stays for the next day and picture 2 goes back to 0; the
    // default of -1 lets every index reset.
    if (state == ShopState::Open && resetAtNextDay && currentIndex >= resetOnNextIfIndexReached) SelectIndex(0);
}

void ChangeSpriteOnClick::NextIndex() {
    // Going round returns before the achievement test. Without looping, the clamp holds the last
    // picture.
    if (loops && currentIndex + 1 == std::ssize(sprites)) return SelectIndex(0);
    SelectIndex(currentIndex + 1);
    if (triggerAchievement && currentIndex >= resetOnNextIfIndexReached) {
        PlatformIntegration::Instance().TriggerAchievement(achievementName);
    }
}

void ChangeSpriteOnClick::SelectIndex(int index) {
    if (index != currentIndex && !soundWhenChanging.IsNull() && GameManager::GameIsRunning) {
        AudioExtensions::PlayOnce(soundWhenChanging);
    }
    currentIndex = Clamp(index, 0, static_cast<int>(sprites.size()) - 1);
    if (spriteRenderer) spriteRenderer->SetSprite(sprites[currentIndex]);
    if (imageRenderer) imageRenderer->SetSprite(sprites[currentIndex]);
}

} // namespace gleanwick
