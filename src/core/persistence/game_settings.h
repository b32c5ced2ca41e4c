#pragma once

#include "core/persistence/serialized_file.h"
#include "core/persistence/settings_field.h"
#include "engine/base/easing.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/io/json_input.h"
#include "engine/render/screen.h"
#include "localisation/terms/brin_language.h"
#include "localisation/terms/player_pronouns.h"
#include "platform/twitch/twitch_data.h"

#include <string>
#include <vector>

namespace gleanwick {

class BrinSaveGame;

class GeneralSettings : public SettingsGroup {
public:
    GeneralSettings();
    std::vector<SettingsField> Fields() override;

    static std::vector<std::string> GetAvailableLanguages();

    void ApplySettings() const;
    void LanguageChanged() const;
    void ChangedClearFont() const;
    void ToogleScreenEdgeCameraMov() const;
    void ChangeVirtualCursorSpeed() const;
    void ChangedSaturation() const;

    BrinLanguage Language = BrinLanguage::None;
    bool NoWavyText = false;
    bool ClearFont = false;
    bool RecycleConfirmationPopup = true;
    bool ShowControlHints = true;
    /// On by default on phones and tablets.
    bool UseScreenEdgeCameraMovement;
    float VirtualCursorSpeed = 0.5f;
    float Saturation = 1;
};

class GraphicSettings : public SettingsGroup {
public:
    GraphicSettings();
    std::vector<SettingsField> Fields() override;

    static std::vector<std::string> GetFramerateValues();
    static std::vector<std::string> GetResolutionValues();
    static std::vector<std::string> GetFullscreenMode();

    void ApplySettings();
    void ChangedSaturation() const;
    void DefaultSetResolution(int newWidth, int newHeight);

    /// For information only: the screen follows the display.
    std::string resolution;
    float Saturation = 1;
    FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
    std::string framerate = "60";
    bool vSync = true;
    bool antiAliasing = true;

private:
    int width = 0;
    int height = 0;
};

class AudioSettings : public SettingsGroup {
public:
    std::vector<SettingsField> Fields() override;

    void ApplySettings() const;

    float mainVolume = 1;
    float musicVolume = 1;
    float soundEffectsVolume = 1;
};

/// The running game's values that the settings screen edits. They belong to the save game, not to the settings file.
class ShopSettings : public SettingsGroup {
public:
    std::vector<SettingsField> Fields() override;

    static std::vector<std::string> GetPronounsDropdownNames();

    void FillFromSavegame(const BrinSaveGame& save);
    void ValuesChanged();
    void CharacterCreatorOpen() const;

    std::string PlayerName;
    std::string ShopName;
    PlayerPronouns pronouns = PlayerPronouns::Female;
    bool characterCreator = false;
};

class TwitchSettings : public SettingsGroup {
public:
    std::vector<SettingsField> Fields() override;

    TwitchData data;
    bool enableCommandBox = true;
    int maxBoxesPerDay = 3;
    bool chatBoxesRandom = false;
    bool enableCommandVisit = true;
    int maxViewersInStore = 5;
    bool enableCommandTrash = true;
    int maxTrashInStore = 20;
    bool oneTrashPerPerson = false;
    bool trashOnlyWhenShopOpen = false;
};

/// A stored view of the shop camera.
struct CheatPosition {
    void Describe(Members& members);

    float zoom = 0;
    Vec3 position;
};

/// The values of the developers' camera flight.
struct InternalSettings {
    void Describe(Members& members);

    EasingMode pathEaseType = EasingMode::EaseInOutCubic;
    float duration = 20;
    OrderedMap<std::string, CheatPosition> positions;
    Vec3 Start;
    float StartZoom = 0;
    Vec3 End;
    float EndZoom = 0;
};

/// The player's settings, read from their file at first use. A member that cannot be read keeps its default alone.
class GameSettings : public SerializedClass<GameSettings>, public SettingsGroup {
public:
    static constexpr Reading LenientReading = Reading::MemberByMember;

    GameSettings() : SerializedClass(false) {}

    static GameSettings& Instance();

    std::vector<SettingsField> Fields() override;
    void Describe(Members& members) override;
    /// Writes nothing while an unreadable file could not be set aside.
    FileIOStatus Save() override;
    /// Where the settings are kept.
    static std::string FilePath();
    /// Why the file that could not be read could not be set aside either, as the system's error number; 0 when
    /// nothing stands in the way of saving.
    int UnmovableFileError() const { return unmovableFileError; }

    void ApplyAllGameSettings();
    /// Saves the file.
    void SettingsChanged();
    void SendLogsChanged() const;
    static void TriggerPrivacyLink();
    static void TriggerSupportLink();

    ShopSettings shop;
    GeneralSettings general;
    GraphicSettings graphic;
    AudioSettings audio;
    TwitchSettings twitchSettings;
    bool privacySettingsClicked = false;
    /// The button that opens the support form; not in the file.
    bool supportLink = false;
    /// Binding overrides by action name.
    OrderedMap<std::string, std::string> remapping;
    InternalSettings internalSettings;
    bool FeedbackFormClicked = false;
    bool SendLogs = false;

private:
    /// Moves a file that could not be read at all out of the way of the defaults. Gives the system's error number when
    /// that failed, else 0.
    static int SetAsideUnreadableFile();
    /// Empties the secrets of a file set aside by an earlier version, which kept them.
    static void ForgetSecretsKeptAside();
    void Init() const;

    int unmovableFileError = 0;
};

} // namespace gleanwick
