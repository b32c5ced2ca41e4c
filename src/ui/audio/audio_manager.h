#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "ui/audio/audio_manager_voices.h"
#include "ui/audio/vo_reaction.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace gleanwick {

/// The labels of the global parameter "DayMode".
enum class AudioDayModeType { Day = 0, Night = 1 };

/// The application's one audio component: the shared sound slots, the music, and the guard against floods of sounds.
class AudioManager : public Component {
public:
    SoundEvent defaultGameMusicEvent = "music/shop";
    SoundEvent menuMusicEvent = "music/menu";

    SoundEvent clickSFX = "ui/click";
    SoundEvent hoverSelectSFX = "ui/hover";
    SoundEvent hoverIngameElementSFX = "world/hover";
    SoundEvent cancelSFX = "ui/cancel";
    SoundEvent successSF = "ui/success";
    SoundEvent backSFX = "ui/back";
    SoundEvent impossibleSfx = "ui/impossible";

    SoundEvent itemPickupDefault = "item/pickup";
    SoundEvent itemDropDefault = "item/drop";
    SoundEvent itemHoverDefault = "item/hover";
    SoundEvent itemDecoLock = "item/lock";
    SoundEvent itemDecoUnlock = "item/unlock";

    SoundEvent furniturePickupDefault = "furniture/pickup";
    SoundEvent furnitureDropDefault = "furniture/drop";
    SoundEvent furnitureHoverDefault = "furniture/hover";

    SoundEvent bigGridSfx = "grid/big";
    SoundEvent smallGridSfx = "grid/small";
    SoundEvent bigRotateSfx = "grid/rotate_big";
    SoundEvent smallRotateSfx = "grid/rotate_small";

    SoundEvent inventoryGrabSfx = "inventory/grab";
    SoundEvent inventoryDropSfx = "inventory/drop";
    SoundEvent paintModeGrabSfx = "paint/grab";
    SoundEvent paintModeDropSfx = "paint/drop";

    SoundEvent buyBoxesSfx = "shop/buy_boxes";
    SoundEvent buyShopImpossible = "shop/buy_impossible";
    SoundEvent buyBoxesFreeSfx = "shop/buy_boxes_free";
    SoundEvent buyFurnitureSfx = "shop/buy_furniture";
    SoundEvent customerBuySfx = "customer/buy";
    SoundEvent phoneOpenSfx = "phone/open";
    SoundEvent phoneHoverSfx = "phone/hover";
    SoundEvent phoneSelectSfx = "phone/select";
    SoundEvent phoneCloseSfx = "phone/close";
    SoundEvent shopOpenedSfx = "shop/opened";
    SoundEvent shopIsClosedSfx = "shop/closed";
    SoundEvent shopDayHasEndedSfx = "shop/day_ended";

    AudioManagerVoices voices;
    /// The load counter: every sound adds 1 and every frame forgives 10.
    int audioAmount = 0;

    /// None while there is no application root; nothing sounds then.
    static AudioManager* OfApplication();

    static void ClickSound();
    static void CancelSound();
    static void BackSound();
    static void HoverOrSelectSound();
    static void ImpossibleSound();

    void FlipBig(SceneObject& target) const;
    void FlipSmall(SceneObject& target) const;
    void GridBig(SceneObject& target) const;
    void GridSmall(SceneObject& target) const;

    /// Marks the event as played in this frame and tells whether it was already.
    bool WasPlayedThisFrame(std::uint64_t eventId);
    bool Overloaded() const;

    void SetMusic_MX_Menu(int value);
    void SetGameMusic(const SoundEvent& event);
    void SetGameMusicToDefault();
    void SetGameMusicToMenuMusic();
    void UpdateMusicForToday();

    /// The named voice's sound. An unknown name is replaced by a random voice's, which the character then keeps.
    SoundEvent GetVoice(std::string& voiceName, VO_Reaction reaction) const;

    void Describe(Members& members);

protected:
    void OnAttach() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void GameStateChanged();
    Routine ReleaseWhenStopped(SoundInstance oldMusic);

    SoundInstance musicInstance;
    bool musicIsMenuMusic = false;
    SoundParameter MX_Menu;
    SoundParameter DayMode;
    SoundParameter MX_Event;
    int MX_Menu_State = 0;
    std::unordered_set<std::uint64_t> playedEventsThisFrame;
};

} // namespace gleanwick
