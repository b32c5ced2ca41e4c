#pragma once

#include "core/lifecycle/platform_flags.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gleanwick {

class Members;
class SettingsGroup;

enum class SettingsScreenType { Both = 0, MenuOnly = 1, GameOnly = 2 };

struct SettingsRange {
    float min = 0;
    float max = 1;
};

/// How the settings screen shows a field. With nothing set, the field is shown by its type.
struct SettingsFieldAttribute {
    /// Shown as a value that cannot be changed.
    bool showValue = false;
    /// Not shown.
    bool ignore = false;
    /// A group, shown as a button that opens it.
    bool isSubClass = false;
    /// A button that calls `valueChangedMethod`.
    bool isButton = false;
    bool isDropDown = false;
    bool isSlider = false;
    bool isIntField = false;
    std::optional<SettingsRange> range;
    /// Counted in graphemes, the letters that the player sees.
    int characterLimit = -1;
    /// The name of the screen's own element that draws the field.
    std::string customDrawer;
    /// The label's term, when it is not "Settings/" and the field's name.
    std::string OverrideLocaID;
    SettingsScreenType screen = SettingsScreenType::Both;
    std::vector<PlatformFlags> disableOn;
    std::vector<PlatformFlags> enableOn;
    std::function<std::vector<std::string>()> dropdownEntriesMethod;
    /// The entries are shown as they are, not as the terms "Settings/" and the entry.
    bool dropdownUseRawValues = false;
    /// Called after the field has been changed.
    std::function<void()> valueChangedMethod;
};

/// An enumeration's value, by name.
struct SettingsChoice {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    /// The enumeration's own name, for the log.
    std::string typeName;
};

/// The one description of a setting, which drives both the file and the screen. It points into its group.
struct SettingsField {
    std::string name;
    /// Empty for a type that no widget shows.
    std::variant<std::monostate, bool*, int*, float*, std::string*, SettingsChoice, SettingsGroup*> value;
    SettingsFieldAttribute attribute;
    /// Empty for a field that is not stored.
    std::function<void(Members&)> describe;

    std::string LabelTerm() const;
    /// By `ignore`, the screen and the platform flags.
    bool IsShownOn(SettingsScreenType screen) const;

    /// The value as a dropdown or a preview shows it.
    std::string GetText() const;
    /// Sets a text, or an enumeration by name.
    void SetText(const std::string& text) const;
    /// Calls the change handler, if there is one.
    void NotifyChanged() const;
};

/// One page of the settings.
class SettingsGroup {
public:
    virtual ~SettingsGroup() = default;

    /// In the order of the file and of the screen.
    virtual std::vector<SettingsField> Fields() = 0;

    /// "GeneralSettings"; the page's title is the term "Settings/" and this.
    std::string TypeName() const;
    void Describe(Members& members);
};

} // namespace gleanwick
