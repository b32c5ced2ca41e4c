#pragma once

#include "core/persistence/settings_field.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"
#include "input/actions/input_type.h"

#include <map>

namespace gleanwick {

class Locale;
class NavigationGroup;
class ScrollView;

/// The settings screen. Its pages are made from the same descriptions of the settings that drive their file.
/// A change takes effect at once; the file is saved when a page is left.
class SettingsUIManager : public Component {
public:
    Event<> onClosed;
    /// What a field's `customDrawer` names.
    std::map<std::string, Template> customePefabs;

    explicit SettingsUIManager(SettingsScreenType screen = SettingsScreenType::MenuOnly) : screen(screen) {}

    void Open();
    bool IsOpen() const { return IsActiveAndEnabled(); }
    /// One page up, or out from the top page.
    void Back();
    /// The same as `Back`: every page is saved as it is left.
    void Save() { Back(); }
    void FullExit();
    void ShowSettingsForObject(SettingsGroup& page);

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddField(const SettingsField& field);
    void RefreshNavigation();
    void InputTypeChanged(InputType type);

    SettingsScreenType screen;
    /// The open pages, the shown one last.
    std::vector<SettingsGroup*> currentClass;

    Handle<Locale> titleElement;
    Handle<SceneObject> container;
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> backButton;
    Handle<Locale> doneLabel;
    Handle<NavigationGroup> navigationGroup;
};

} // namespace gleanwick
