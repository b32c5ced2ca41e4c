#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace gleanwick {

class Locale;
class TwitchSettings;
class Widget;

/// On the end-of-day screen: switches the viewers' commands, sets their limits, and tells how many ordered boxes will
/// come and which tags can be ordered. Every change goes into the settings file at once.
class TwitchPanel : public BrinBehaviour {
public:
    void GameStart(BrinSaveGame& save) override;

    void ToggleTwitchPanel(bool silent);
    bool IsTwitchPanelOpen() const;
    void ToggleTagPanel();

protected:
    void OnAttach() override;
    void OnEnable() override;

private:
    Widget Header();
    Widget Command(std::string name, std::string term, bool TwitchSettings::* isAllowed, Widget options);
    Widget Option(std::string name, std::string term, bool TwitchSettings::* setting);
    Widget Limit(std::string name, std::string term, int TwitchSettings::* setting, int max);

    void OnSettingChanged();
    void LoadSettings();
    void UpdatePickInfo();
    void FillTagList();

    Handle<SceneObject> panel;
    Handle<SceneObject> tagPanel;
    Handle<SceneObject> tagHolder;
    Handle<Locale> randomInfo;
    Handle<Locale> FIFOInfo;
    /// Each shows one setting in its control.
    std::vector<std::function<void()>> loaders;
};

} // namespace gleanwick
