#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class GenericPopup;
class NavigationGroup;
class SaveSlotUI;
class ScrollView;

/// Lists the save games, newest first, to load or delete one.
class LoadGamesUI : public Component {
public:
    void OpenDeletePopup(SaveSlotUI& slot);
    void CloseDeletePopup();
    void DeleteSaveSlot();
    void Close();
    /// After a slot has left the list.
    void UpdateNavigationGroup();

protected:
    void OnAttach() override;
    void OnEnable() override { Init(); }

private:
    void Init();

    Handle<SceneObject> container;
    Handle<ScrollView> scrollView;
    Handle<SceneObject> emptyNotice;
    Handle<GenericPopup> deleteSavePopup;
    /// The slot that waits for the popup's answer.
    Handle<SaveSlotUI> saveSlotUI;
    Handle<NavigationGroup> navigationGroup;
};

} // namespace gleanwick
