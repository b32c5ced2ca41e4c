/*
 * Runs the application's music, lends out the shared interface sounds and keeps the counts that
 * hold back floods of sounds. `Start` looks up the global parameters, starts the menu music and
 * then listens for changes of the game state, which steer `MX_Menu` and `DayMode`. Every change of
 * music goes through `SetGameMusic`, which retires the old instance before it starts the new one.
 * `Update` lowers the load counter, and `LateUpdate` empties the set of events played in the
 * frame.
 */
#include "ui/audio/audio_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "engine/io/asset_files.h"
#include "platform/logs/brindlewood_logs.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {
namespace {

constexpr int WarningLoad = 75;
constexpr int HighestLoad = 100;
constexpr int LoadForgivenPerFrame = 10;

// Takes a pointer to the member, since the static callers have no instance: the slot is read from
// the application's manager at the moment of the call.
void PlaySlot(SoundEvent AudioManager::* slot) {
    if (const AudioManager* manager = AudioManager::OfApplication()) AudioExtensions::PlayOnce(manager->*slot);
}

// A name that is not found is only logged; the invalid parameter is still returned and kept.
SoundParameter SetUpParameter(std::string_view name) {
    const SoundParameter parameter = Audio::FindParameter(name);
    Log::Info("Setup parameter {} - {} - Status: {}", name, parameter.id, parameter.IsValid() ? "OK" : "Not found");
    return parameter;
}

// Without a loaded save this is false, so callers then treat the shop as an established one.
bool IsSaveGameNew() {
    const BrinSaveGame* save = Game().saveManager->Savegame();
    return save && save->metaData.isNew;
}

} // namespace

AudioManager* AudioManager::OfApplication() {
    return GameManager::Exists() ? Game().audioManager.Get() : nullptr;
}

// Only the voice table is listed here; the sound slots keep the defaults they are declared with.
void AudioManager::Describe(Members& members) {
    members("voices", voices.voices);
    members.Check(!voices.voices.empty(), "voices", "needs at least one voice");
}

void AudioManager::OnAttach() {
    AssetFiles::Read("data/scene/audio_manager.json", *this);
}

void AudioManager::Start() {
    // Another instance of the component stays idle: it starts no music and does not listen for
    // state changes.
    if (OfApplication() != this) return;
    Init();
    Game().stateManager->gameState.onStateChanged.Add(this, &AudioManager::GameStateChanged);
}

void AudioManager::Init() {
    Log::Info("INIT AUDIO: {}", Audio::HasOutput());
    for (const std::string& bank : Audio::Banks()) {
        BrindlewoodLogs::LogInBuild(
            fmt::format("[Audio] OpenAL bank {}: {}", bank, EnumName(Audio::StateOfBank(bank))));
    }
    // The parameters must be found before the two calls below, which already set values on them.
    MX_Menu = SetUpParameter("MX_Menu");
    DayMode = SetUpParameter("DayMode");
    MX_Event = SetUpParameter("MX_Event");
    SetGameMusicToMenuMusic();
    // The listener is added only after `Init`, so the present state is applied by hand.
    GameStateChanged();
}

void AudioManager::Update() {
    if (audioAmount > WarningLoad) Log::Warning("[Audio] OpenAL is under high load: {}", audioAmount);
    // A count of 120 falls to 110 and then 100 in two quiet frames, and it never drops below 0.
    audioAmount = std::max(audioAmount - LoadForgivenPerFrame, 0);
}

void AudioManager::LateUpdate() {
    playedEventsThisFrame.clear();
}

void AudioManager::OnDestroy() {
    musicInstance.Stop(StopMode::Immediate);
    musicInstance.Release();
}

void AudioManager::ClickSound() {
    PlaySlot(&AudioManager::clickSFX);
}

void AudioManager::CancelSound() {
    PlaySlot(&AudioManager::cancelSFX);
}

void AudioManager::BackSound() {
    PlaySlot(&AudioManager::backSFX);
}

void AudioManager::HoverOrSelectSound() {
    PlaySlot(&AudioManager::hoverSelectSFX);
}

void AudioManager::ImpossibleSound() {
    PlaySlot(&AudioManager::impossibleSfx);
}

void AudioManager::FlipBig(SceneObject& target) const {
    AudioExtensions::PlayAt(bigRotateSfx, target);
}

void AudioManager::FlipSmall(SceneObject& target) const {
    AudioExtensions::PlayAt(smallRotateSfx, target);
}

void AudioManager::GridBig(SceneObject& target) const {
    AudioExtensions::PlayAt(bigGridSfx, target);
}

void AudioManager::GridSmall(SceneObject& target) const {
    AudioExtensions::PlayAt(smallGridSfx, target);
}

// Asking also marks: `insert` reports a new ID on the first call, which gives false, and further
// calls give true until `LateUpdate` clears the set.
bool AudioManager::WasPlayedThisFrame(std::uint64_t eventId) {
    return !playedEventsThisFrame.insert(eventId).second;
}

// The comparison is strict, so a count of exactly 100 does not block yet.
bool AudioManager::Overloaded() const {
    return audioAmount > HighestLoad;
}

// Only `Idle` has a sound of its own; the other reactions share `sfx`. An empty table gives a null
// event, and `voiceName` may be rewritten on the way.
SoundEvent AudioManager::GetVoice(std::string& voiceName, VO_Reaction reaction) const {
    const VoiceInfo* voice = voices.FindOrAssign(voiceName);
    if (!voice) return {};
    return reaction == VO_Reaction::Idle ? voice->idleSfx : voice->sfx;
}

void AudioManager::SetMusic_MX_Menu(int value) {
    MX_Menu_State = value;
    AudioExtensions::SetValue(MX_Menu, value);
}

void AudioManager::GameStateChanged() {
    if (!GameManager::GameIsRunning) {
        SetMusic_MX_Menu(0);
        return;
    }
    const GameState state = Game().stateManager->CurrentGameState();
    // Both parameters stay as they are while a new shop's character is being made, so the music
    // does not shift.
    if (state == GameState::CharacterCreator && IsSaveGameNew()) return;
    const bool isOnShopFloor = state == GameState::Game || state == GameState::ItemPlacement ||
                               state == GameState::FurniturePlacement || state == GameState::HoverLock ||
                               state == GameState::PaintShop;
    // The states of the shop floor give 0 and the rest give 1: `Sleep`, for example, sets
    // `MX_Menu` to 1 and `DayMode` to Night.
    SetMusic_MX_Menu(isOnShopFloor ? 0 : 1);
    AudioExtensions::SetEnumValue(DayMode, state == GameState::Sleep ? AudioDayModeType::Night : AudioDayModeType::Day);
}

void AudioManager::SetGameMusic(const SoundEvent& event) {
    if (event.IsNull()) Log::Warning("[Audio] Music event does not exist! Reverting to default music.");
    if (musicInstance.State() == PlaybackState::Playing) {
        musicInstance.Stop(StopMode::AllowFadeOut);
        // The flag still describes the old music here. Menu music is released at once, while other
        // music is left to a routine that waits for its fade to end.
        if (musicIsMenuMusic) {
            musicInstance.Release();
            Log::Info("[Audio] Music forced to stop allow fadeout (Menu music)");
        } else {
            StartRoutine(ReleaseWhenStopped(musicInstance));
        }
    }
    // Emptied first, so that a failed creation does not leave the old, retired instance in the
    // member.
    musicInstance = {};
    Contain([&] { musicInstance = Audio::CreateInstance(event.Or(defaultGameMusicEvent)); });
    musicInstance.Start();
    musicIsMenuMusic = false;
}

// Takes the instance by value: the routine keeps its own handle over many frames, while
// `musicInstance` already holds the new music.
Routine AudioManager::ReleaseWhenStopped(SoundInstance oldMusic) {
    Log::Info("[Audio] WaitingRoutine: Delayed stop call for old music.");
    PlaybackState remembered = PlaybackState::Sustaining;
    while (true) {
        if (oldMusic.State() != remembered) {
            remembered = oldMusic.State();
            Log::Info("[Audio] WaitingRoutine: Old music state changed: {}", EnumName(remembered));
        }
        // Checked before waiting, so music that has already stopped skips the wait for another
        // frame.
        if (remembered == PlaybackState::Stopped) break;
        co_await LaterFrame();
    }
    co_await WaitForSeconds(0.5f);
    Log::Info("[Audio] WaitingRoutine: Stopped old music event instance.");
    oldMusic.Stop(StopMode::AllowFadeOut);
    oldMusic.Release();
}

void AudioManager::SetGameMusicToMenuMusic() {
    SetMusic_MX_Menu(0);
    // Set before the call so that the old music is released at once, and again after it because
    // `SetGameMusic` resets the flag.
    musicIsMenuMusic = true;
    SetGameMusic(menuMusicEvent);
    musicIsMenuMusic = true;
    Log::Info("[Audio] Set Music to main menu music.");
}

void AudioManager::SetGameMusicToDefault() {
    SetGameMusic(defaultGameMusicEvent);
    Log::Info("[Audio] Set Music to default game music.");
}

void AudioManager::UpdateMusicForToday() {
    AudioExtensions::SetEnumValue(DayMode, AudioDayModeType::Day);
    const bool isInShop = GameManager::Exists() && Game().gameEventManager;
    // An event's music wins even in a new shop. If the event names none, `SetGameMusic` falls back
    // to the default.
    if (const GameEventInstance* today = isInShop ? Game().gameEventManager->Today() : nullptr) {
        SetGameMusic(today->info->music);
        return Log::Info("[Audio] Set Music to {} event music.", today->info->name);
    }
    // A new shop keeps the menu's music until the character creator closes.
    if (!IsSaveGameNew()) SetGameMusicToDefault();
}

} // namespace gleanwick
