/*
 * Loads the player's settings on first use, pushes them to the screen, audio, input and language
 * code, and writes them back to one file. Instance builds the single object; when the file cannot
 * be read it is moved aside and defaults take over, and if even the move fails, Save refuses to
 * write for the rest of the run. The general, graphic and audio groups send their own fields to
 * the engine when applied. The shop group instead trades values with the header of the running
 * save.
 */
#include "core/persistence/game_settings.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/persistence/store_file_io.h"
#include "core/shop/shop_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "engine/io/json_text.h"
#include "engine/io/members.h"
#include "input/actions/brin_input.h"
#include "input/navigation/virtual_cursor.h"
#include "localisation/terms/brin_loca.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "platform/logs/brindlewood_logs.h"
#include "platform/twitch/twitch_secrets.h"
#include "ui/ui_manager.h"

#include <cerrno>
#include <system_error>

namespace gleanwick {
namespace {

constexpr const char* Folder = "Settings";
constexpr const char* File = "GameSettings";
constexpr const char* BrokenEnding = ".broken";
constexpr int DefaultFramerate = 60;

RunLocal<std::unique_ptr<GameSettings>> instance;

// Keeps the order of the enum's entry table, so a position in a dropdown matches the entry at the
// same index.
template <class Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const EnumEntry<Enum>& entry : EnumEntries<Enum>()) {
        names.emplace_back(entry.name);
    }
    return names;
}

std::string ResolutionText(Vec2i size) {
    return fmt::format("{}x{}", size.x, size.y);
}

} // namespace

GeneralSettings::GeneralSettings() : UseScreenEdgeCameraMovement(!MobilePlatformManager::HasSystemFeature()) {}

std::vector<std::string> GeneralSettings::GetAvailableLanguages() {
    return BrinLoca::GetLanguagesNames();
}

void GeneralSettings::ApplySettings() const {
    ChangeVirtualCursorSpeed();
    ToogleScreenEdgeCameraMov();
    ChangedSaturation();
}

void GeneralSettings::LanguageChanged() const {
    BrinLoca::LanguageChanged();
    GameSettings::Instance().Save();
}

// Sends the same notification as a language switch, but unlike LanguageChanged it leaves the
// settings file alone.
void GeneralSettings::ChangedClearFont() const {
    BrinLoca::LanguageChanged();
}

void GeneralSettings::ToogleScreenEdgeCameraMov() const {
    BrinInput::Instance().ToogleScreenEdgeCameraMov(UseScreenEdgeCameraMovement);
}

void GeneralSettings::ChangeVirtualCursorSpeed() const {
    // The clamp covers only what is passed on: a stored speed of 1.7 acts as 1, while the field
    // keeps 1.7.
    Game().virtualCursor->ChangeSpeedSettingsMultiplier(Clamp01(VirtualCursorSpeed));
}

void GeneralSettings::ChangedSaturation() const {
    Game().SetSaturation(Saturation);
}

GraphicSettings::GraphicSettings() : resolution(ResolutionText(Screen::Size())) {}

std::vector<std::string> GraphicSettings::GetFramerateValues() {
    return {"30", "40", "50", "60", "90", "120", "144"};
}

std::vector<std::string> GraphicSettings::GetResolutionValues() {
    std::vector<std::string> texts;
    std::ranges::transform(Screen::Resolutions(), std::back_inserter(texts), ResolutionText);
    return texts;
}

std::vector<std::string> GraphicSettings::GetFullscreenMode() {
    return NamesOf<FullScreenMode>();
}

void GraphicSettings::ApplySettings() {
    // The rate is kept as text. "90" gives 90, and a text that yields 0 falls back to 60. Where
    // HasSystemFeature is true the choice is passed over and -1 is handed to the screen.
    const int chosenRate = StringExtensions::ToInt(framerate);
    const int mobileRate = chosenRate != 0 ? chosenRate : DefaultFramerate;
    Screen::SetTargetFrameRate(MobilePlatformManager::HasSystemFeature() ? -1 : mobileRate);
    Contain([this] { DefaultSetResolution(Screen::DisplaySize().x, Screen::DisplaySize().y); });
    Screen::SetVSync(vSync);
    ChangedSaturation();
    Log::Info("[Settings] Resolution: {}, vSync: {}, anti-aliasing: {}, frame rate: {}", resolution, vSync ? 1 : 0,
              antiAliasing ? 2 : 0, Screen::TargetFrameRate());
}

void GraphicSettings::ChangedSaturation() const {
    Game().SetSaturation(Saturation);
}

// Both members start at 0, so the first real size gets through. Applying the settings again with
// an unchanged 1920x1080 returns at once, without another mode switch.
void GraphicSettings::DefaultSetResolution(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    Screen::SetResolution(width, height, fullScreenMode);
}

// Each volume is held between 0 and 1 on its way to the bus, so a 3 written into the file by hand
// plays as 1.
void AudioSettings::ApplySettings() const {
    Audio::SetBusVolume("bus:/", Clamp01(mainVolume));
    Audio::SetBusVolume("bus:/SFX", Clamp01(soundEffectsVolume));
    Audio::SetBusVolume("bus:/MX", Clamp01(musicVolume));
}

std::vector<std::string> ShopSettings::GetPronounsDropdownNames() {
    return NamesOf<PlayerPronouns>();
}

// Run this before ValuesChanged for the same save. There, blank names are refilled from the
// header, but the pronouns are overwritten with whatever this object holds, which is Female until
// filled.
void ShopSettings::FillFromSavegame(const BrinSaveGame& save) {
    PlayerName = save.metaData.playerName;
    ShopName = save.metaData.shopName;
    pronouns = save.metaData.pronouns;
}

// Needs a running save, since its header is used unchecked. The names pass through the shop
// manager before they reach the header, so the header and the shop hold the same text. Nothing is
// written to disk here.
void ShopSettings::ValuesChanged() {
    BrinSaveGameMetaData& header = Game().saveManager->Savegame()->metaData;
    // A name that shows nothing is refused, and its field shows the kept one again once the typing ends.
    if (!Utf8::IsVisible(PlayerName)) PlayerName = header.playerName;
    if (!Utf8::IsVisible(ShopName)) ShopName = header.shopName;
    Game().shopManager->SetNames(PlayerName, ShopName);
    // As the shop keeps them, cleaned.
    header.playerName = Game().shopManager->PlayerName;
    header.shopName = Game().shopManager->ShopName;
    header.pronouns = pronouns;
}

void ShopSettings::CharacterCreatorOpen() const {
    Game().uiManager->OpenCharacterCreatorFromSettings();
}

GameSettings& GameSettings::Instance() {
    if (*instance) return **instance;

    // The object exists before its file is read, because what the reading calls may ask for the settings.
    *instance = std::make_unique<GameSettings>();
    GameSettings& settings = **instance;
    // Null stands for a missing file as well as an unreadable one; SetAsideUnreadableFile tells
    // them apart by looking for the file.
    const std::shared_ptr<GameSettings> stored = Load(Folder, File);
    // Has to happen before the Save below, which would otherwise write the defaults over a file
    // the player might still mend.
    const int setAsideError = stored ? 0 : SetAsideUnreadableFile();
    ForgetSecretsKeptAside();
    // Assigns into the existing object instead of replacing it, so references handed out while the
    // file was being read stay valid.
    settings = stored ? *stored : *Create(Folder, File);
    // Set after the assignment, which copies this member too and would reset it to 0.
    settings.unmovableFileError = setAsideError;
    settings.Init();
    // The token move stands first so that it runs whether or not a file was loaded. The file is
    // then written if tokens were moved or if there was none to load.
    if (settings.twitchSettings.data.MoveTokensToCredentialStore() || !stored) settings.Save();
    return settings;
}

FileIOStatus GameSettings::Save() {
    // The player's file may still be mended or read by a later version: the defaults never take its place.
    if (unmovableFileError != 0) {
        Log::Info("[Settings] Not saved, as the unreadable settings file stays where it is");
        return FileIOStatus::FailWrite;
    }
    return SerializedFile::Save();
}

std::string GameSettings::FilePath() {
    return StoreFileIO::FilePath(Folder, File);
}

// Both bases have a Describe, so each is called by name; dropping one call would lose its members
// from reading and writing alike.
void GameSettings::Describe(Members& members) {
    SettingsGroup::Describe(members);
    SerializedClass::Describe(members);
}

int GameSettings::SetAsideUnreadableFile() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) return 0;
    const std::string aside = path + BrokenEnding;
    // Only the last one is kept, and without the secrets that a readable file would have handed to the keyring.
    try {
        const std::string text = Files::Read(path);
        const std::string kept = JsonText::WithValuesEmptied(text, TwitchSecretMembers);
        // Equal texts mean there was no secret to empty, so the file can be renamed with its bytes
        // untouched.
        if (kept == text) {
            Files::Rename(path, aside);
        } else {
            // The copy is written before the original goes, so a failed write leaves the player's
            // file in place.
            Files::WriteAtomically(aside, kept);
            Files::Remove(path);
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("[Settings] The settings file cannot be read, nor moved to {}: {}. It is left as it is, the "
                   "defaults are used, and no setting is saved until the game starts again.",
                   aside, error.what());
        // The result must not be 0 here, because 0 lets Save write over the file. A system error
        // with code 13 returns 13; an error without a system code, or with code 0, returns EIO.
        const auto* systemError = dynamic_cast<const std::system_error*>(&error);
        return systemError && systemError->code().value() != 0 ? systemError->code().value() : EIO;
    }
    Log::Warning("[Settings] The settings file cannot be read. It was moved to {}, and the defaults are used.", aside);
    return 0;
}

// Instance calls this on every first use, even after a good load, because an aside file can remain
// from an earlier run. Once its secrets are emptied the texts match, and later starts only read
// it.
void GameSettings::ForgetSecretsKeptAside() {
    const std::string aside = FilePath() + BrokenEnding;
    if (!Files::Exists(aside)) return;
    Contain([&] {
        const std::string text = Files::Read(aside);
        const std::string kept = JsonText::WithValuesEmptied(text, TwitchSecretMembers);
        if (kept != text) Files::WriteAtomically(aside, kept);
    });
}

void GameSettings::Init() const {
    BrinLoca::SetCurrentLanguage(general.Language);
}

// The general group comes last, so its Saturation is sent after the graphic group's and is the one
// that stays.
void GameSettings::ApplyAllGameSettings() {
    BrindlewoodLogs::LogInBuild("[Settings] Applying all game settings");
    graphic.ApplySettings();
    audio.ApplySettings();
    general.ApplySettings();
}

// Only writes the file. Values reach the engine through ApplyAllGameSettings or the groups' own
// methods.
void GameSettings::SettingsChanged() {
    Save();
}

void GameSettings::SendLogsChanged() const {
    Game().SendLogs();
}

void GameSettings::TriggerPrivacyLink() {
    PlatformIntegration::Instance().OpenURL(ServiceSettings::Instance().links.privacy);
}

void GameSettings::TriggerSupportLink() {
    PlatformIntegration::Instance().OpenURL(ServiceSettings::Instance().links.support);
}

} // namespace gleanwick
