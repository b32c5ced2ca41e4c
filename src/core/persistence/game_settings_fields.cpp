// The table of all settings. One entry puts a setting into the file and onto the settings screen.

#include "core/persistence/game_settings.h"
#include "core/persistence/savegame_utils.h"
#include "engine/base/type_name.h"
#include "engine/io/members.h"
#include "platform/integration/service_settings.h"

namespace gleanwick {
namespace {

using SavegameUtils::LongestName;

// Builds a field that the screen can show and the file ignores, because describe stays empty and
// SettingsGroup::Describe skips such fields. The type of the value decides at compile time which
// alternative of the variant is filled. The field keeps a pointer or reference to the value and no
// copy, so it must not outlive the object that holds it.
template <class T>
SettingsField Unstored(std::string name, T& value, SettingsFieldAttribute attribute) {
    SettingsField field{.name = std::move(name), .attribute = std::move(attribute)};
    // A type that fits none of the three branches leaves the variant empty. The field still
    // carries its name and attribute, but GetText then answers the name followed by "Missing" and
    // SetText changes nothing.
    if constexpr (OneOf<T, bool, int, float, std::string>) {
        field.value = &value;
    } else if constexpr (std::derived_from<T, SettingsGroup>) {
        // The group is kept as its base, so that whoever holds the field can call Fields on it
        // without knowing T.
        field.value = static_cast<SettingsGroup*>(&value);
    } else if constexpr (std::is_enum_v<T>) {
        // The enumeration is read and set by name through closures, since the variant has no
        // pointer type for it. A text that ParseEnum does not know leaves the old value in place.
        field.value = SettingsChoice{[&value] { return EnumName(value); },
                                     [&value](const std::string& text) { value = ParseEnum<T>(text).value_or(value); },
                                     TypeNameOf(value)};
    }
    return field;
}

// Adds the file's side to an Unstored field. The name does double duty: it is the member's key in
// the file, and LabelTerm derives the label from it when no OverrideLocaID is given. Renaming an
// entry therefore touches both.
template <class T>
SettingsField Stored(const char* name, T& value, SettingsFieldAttribute attribute = {}) {
    SettingsField field = Unstored(name, value, std::move(attribute));
    // The closure keeps the bare pointer to the name, so callers must pass text that lives as long
    // as the field does. The string literals in the tables below live for the whole program.
    field.describe = [name, &value](Members& members) { members(name, value); };
    return field;
}

// A whole number from 1 up to `most`. The limit is a float because SettingsRange holds floats, and
// its braces would refuse an int variable as a narrowing conversion. The range is only a
// description for the screen: describe hands the value on without looking at it.
SettingsField Count(const char* name, int& value, float most, const char* label) {
    return Stored(name, value, {.isIntField = true, .range = SettingsRange{1, most}, .OverrideLocaID = label});
}

// A slider from 0 to 1, whose handler runs when the screen calls NotifyChanged.
SettingsField Share(const char* name, float& value, std::function<void()> changed) {
    return Stored(name, value,
                  {.isSlider = true, .range = SettingsRange{0, 1}, .valueChangedMethod = std::move(changed)});
}

} // namespace

// The table is built anew on each call, so the links that hide a button when they are empty are
// looked up at that moment. Being stored and being shown are independent: `graphic` and
// `remapping` are ignored by the screen yet go into the file, while `shop` is shown, but only on
// the game's screen, and stays out of the file. SendLogs appears only where the Beta flag holds.
std::vector<SettingsField> GameSettings::Fields() {
    return {
        Unstored(
            "shop", shop,
            {.isSubClass = true, .OverrideLocaID = "Settings/ShopSettings", .screen = SettingsScreenType::GameOnly}),
        Stored("general", general, {.isSubClass = true}),
        Stored("graphic", graphic, {.ignore = true}),
        Stored("audio", audio, {.isSubClass = true}),
        Stored("twitchSettings", twitchSettings, {.isSubClass = true}),
        Stored("privacySettingsClicked", privacySettingsClicked,
               {.ignore = ServiceSettings::Instance().links.privacy.empty(),
                .isButton = true,
                .valueChangedMethod = TriggerPrivacyLink}),
        Unstored("supportLink", supportLink,
                 {.ignore = ServiceSettings::Instance().links.support.empty(),
                  .isButton = true,
                  .valueChangedMethod = TriggerSupportLink}),
        Stored("remapping", remapping, {.ignore = true}),
        Stored("internalSettings", internalSettings),
        Stored("FeedbackFormClicked", FeedbackFormClicked, {.ignore = true}),
        Unstored("SendLogs", SendLogs,
                 {.enableOn = {PlatformFlags::Beta}, .valueChangedMethod = [this] { SendLogsChanged(); }}),
    };
}

// The handlers capture `this`, so the fields are usable only while this group lives. Entries
// without a handler, such as ShowControlHints, just change their value, and NotifyChanged does
// nothing for them.
std::vector<SettingsField> GeneralSettings::Fields() {
    return {
        Stored("Language", Language,
               {.isDropDown = true,
                .dropdownEntriesMethod = GetAvailableLanguages,
                .valueChangedMethod = [this] { LanguageChanged(); }}),
        Stored("NoWavyText", NoWavyText, {.OverrideLocaID = "Settings/WavyText"}),
        Stored("ClearFont", ClearFont, {.valueChangedMethod = [this] { ChangedClearFont(); }}),
        Stored("RecycleConfirmationPopup", RecycleConfirmationPopup),
        Stored("ShowControlHints", ShowControlHints),
        Stored("UseScreenEdgeCameraMovement", UseScreenEdgeCameraMovement,
               {.valueChangedMethod = [this] { ToogleScreenEdgeCameraMov(); }}),
        Share("VirtualCursorSpeed", VirtualCursorSpeed, [this] { ChangeVirtualCursorSpeed(); }),
        Share("Saturation", Saturation, [this] { ChangedSaturation(); }),
    };
}

// Resolutions and frame rates are shown as raw text, whereas the entries for fullScreenMode are
// looked up as terms. On consoles that field is hidden, but it is still read and written with the
// others.
std::vector<SettingsField> GraphicSettings::Fields() {
    // One handler serves several fields and is not told which of them changed. Saturation has its
    // own handler and does not go through this one.
    const auto apply = [this] { ApplySettings(); };
    return {
        Stored("resolution", resolution,
               {.isDropDown = true,
                .dropdownEntriesMethod = GetResolutionValues,
                .dropdownUseRawValues = true,
                .valueChangedMethod = apply}),
        Share("Saturation", Saturation, [this] { ChangedSaturation(); }),
        Stored("fullScreenMode", fullScreenMode,
               {.isDropDown = true,
                .disableOn = {PlatformFlags::Console},
                .dropdownEntriesMethod = GetFullscreenMode,
                .valueChangedMethod = apply}),
        Stored("framerate", framerate,
               {.isDropDown = true,
                .dropdownEntriesMethod = GetFramerateValues,
                .dropdownUseRawValues = true,
                .valueChangedMethod = apply}),
        Stored("vSync", vSync, {.valueChangedMethod = apply}),
        Stored("antiAliasing", antiAliasing, {.valueChangedMethod = apply}),
    };
}

// Each volume lies between 0 and 1, and a change to one of them runs the same ApplySettings.
std::vector<SettingsField> AudioSettings::Fields() {
    const auto apply = [this] { ApplySettings(); };
    return {
        Share("mainVolume", mainVolume, apply),
        Share("musicVolume", musicVolume, apply),
        Share("soundEffectsVolume", soundEffectsVolume, apply),
    };
}

// Every entry is Unstored, so Describe goes through this group without writing anything. The two
// names share the limit LongestName, 25 graphemes. The character creator is a button, so its
// handler opens something instead of reacting to a new value.
std::vector<SettingsField> ShopSettings::Fields() {
    const auto changed = [this] { ValuesChanged(); };
    return {
        Unstored(
            "PlayerName", PlayerName,
            {.characterLimit = LongestName, .OverrideLocaID = "General/PlayerName", .valueChangedMethod = changed}),
        Unstored("ShopName", ShopName,
                 {.characterLimit = LongestName, .OverrideLocaID = "General/ShopName", .valueChangedMethod = changed}),
        Unstored("pronouns", pronouns,
                 {.isDropDown = true,
                  .OverrideLocaID = "General/Pronouns",
                  .dropdownEntriesMethod = GetPronounsDropdownNames,
                  .valueChangedMethod = changed}),
        Unstored("characterCreator", characterCreator,
                 {.isButton = true,
                  .OverrideLocaID = "Settings/CharacterCreator",
                  .valueChangedMethod = [this] { CharacterCreatorOpen(); }}),
    };
}

// No entry has a change handler, so code that depends on these settings has to read them when it
// needs them. The three counts start at 1; turning a command off is left to its own enable flag,
// not to a count of zero.
std::vector<SettingsField> TwitchSettings::Fields() {
    return {
        Stored("data", data, {.customDrawer = "TwitchAccount"}),
        Stored("enableCommandBox", enableCommandBox, {.OverrideLocaID = "Settings/TwitchAllowBox"}),
        Count("maxBoxesPerDay", maxBoxesPerDay, 5, "Settings/TwitchChatBoxesPerDay"),
        Stored("chatBoxesRandom", chatBoxesRandom, {.OverrideLocaID = "Settings/TwitchChatBoxesRandom"}),
        Stored("enableCommandVisit", enableCommandVisit, {.OverrideLocaID = "Settings/TwitchAllowVisit"}),
        Count("maxViewersInStore", maxViewersInStore, 20, "Settings/TwitchVisitorsPerDay"),
        Stored("enableCommandTrash", enableCommandTrash, {.OverrideLocaID = "Settings/TwitchAllowTrash"}),
        Count("maxTrashInStore", maxTrashInStore, 99, "Settings/TwitchTrashPerDay"),
        Stored("oneTrashPerPerson", oneTrashPerPerson, {.OverrideLocaID = "Settings/TwitchTrashMultiple"}),
        Stored("trashOnlyWhenShopOpen", trashOnlyWhenShopOpen, {.OverrideLocaID = "Settings/TrashOnlyWhenShopOpen"}),
    };
}

// The same calls serve reading and writing, so the names here are the keys in the file and must
// stay in step with files that already exist.
void CheatPosition::Describe(Members& members) {
    members("zoom", zoom);
    members("position", position);
}

// These members are named directly and not through SettingsField, so none of them has a label, a
// range or a change handler.
void InternalSettings::Describe(Members& members) {
    members("pathEaseType", pathEaseType);
    members("duration", duration);
    members("positions", positions);
    members("Start", Start);
    members("StartZoom", StartZoom);
    members("End", End);
    members("EndZoom", EndZoom);
}

} // namespace gleanwick
