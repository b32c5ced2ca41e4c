/*
 * Answers the screen's questions about a field and passes a group's stored fields to the file.
 * Reading and setting go through the pointers in the variant, so they act directly on the group's
 * own members.
 */
#include "core/persistence/settings_field.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/type_name.h"

#include <algorithm>

namespace gleanwick {

std::string SettingsField::LabelTerm() const {
    return attribute.OverrideLocaID.empty() ? "Settings/" + StringExtensions::ToPascalCase(name)
                                            : attribute.OverrideLocaID;
}

bool SettingsField::IsShownOn(SettingsScreenType screen) const {
    if (attribute.ignore || (attribute.screen != SettingsScreenType::Both && attribute.screen != screen)) return false;
    // disableOn is checked first, so a platform in both lists hides the field. An empty enableOn
    // allows every platform.
    if (std::ranges::any_of(attribute.disableOn, GameManager::IsPlatform)) return false;
    return attribute.enableOn.empty() || std::ranges::any_of(attribute.enableOn, GameManager::IsPlatform);
}

std::string SettingsField::GetText() const {
    if (const auto* choice = std::get_if<SettingsChoice>(&value)) return choice->get();
    if (const auto* text = std::get_if<std::string*>(&value)) return **text;
    if (const auto* flag = std::get_if<bool*>(&value)) return **flag ? "True" : "False";
    if (const auto* integer = std::get_if<int*>(&value)) return fmt::to_string(**integer);
    if (const auto* real = std::get_if<float*>(&value)) return fmt::to_string(**real);
    // Reached by groups and by fields whose variant is empty.
    return name + "Missing";
}

// Only enumerations and strings are set; for other types the call does nothing. It does not call
// the change handler, so the caller follows it with NotifyChanged.
void SettingsField::SetText(const std::string& text) const {
    if (const auto* choice = std::get_if<SettingsChoice>(&value)) choice->set(text);
    if (const auto* target = std::get_if<std::string*>(&value)) **target = text;
}

void SettingsField::NotifyChanged() const {
    if (attribute.valueChangedMethod) attribute.valueChangedMethod();
}

std::string SettingsGroup::TypeName() const {
    return TypeNameOf(*this);
}

void SettingsGroup::Describe(Members& members) {
    // The order of Fields is the order in which members are described.
    for (const SettingsField& field : Fields()) {
        if (field.describe) field.describe(members);
    }
}

} // namespace gleanwick
