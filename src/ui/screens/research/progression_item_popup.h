#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class Locale;
class NavigationGroup;
class ProgressionDataLevel;

/// Shows the furniture and paint that a research level unlocked. It makes its object a dialog, hidden until `Open`.
class ProgressionItemPopup : public Component {
public:
    static constexpr std::size_t SlotCount = 6;

    Event<> onClosed;

    explicit ProgressionItemPopup(std::string titleTerm) : titleTerm(std::move(titleTerm)) {}

    void Open(const ProgressionDataLevel& level);
    /// Names what brought the level, in a title that has room for it.
    void NameTheGiver(std::string_view titleTerm, std::string key, std::string term);
    void Close();
    bool IsOpen() const;
    /// Claims the gamepad's focus ahead of opening.
    void PushToNavigationGroupStack();

private:
    void OnAttach() override;

    std::string titleTerm;
    Handle<Locale> title;
    Handle<SceneObject> slots;
    Handle<NavigationGroup> navigationGroup;
};

} // namespace gleanwick
