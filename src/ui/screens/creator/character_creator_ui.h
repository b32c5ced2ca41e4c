#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/event.h"
#include "ui/screens/creator/creator_design.h"

#include <memory>

namespace gleanwick {

class BrindlewoodButton;
class CharacterCreatorPreview;
class CreatorPanel;
class Locale;
class NavigationGroup;
class NpcVisualDefinition;
class Widget;

/// The screen on which the player designs the shopkeeper. A new shop begins with it.
class CharacterCreatorUI : public BrinBehaviour {
public:
    void BeforeGameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;

    void Open();
    void CloseAndSave();
    /// Edits of the header's own look stay; a random look is dropped.
    void Close();
    void RandomizeLook();

    void SelectNextCategory() { StepCategory(1); }
    void SelectPreviousCategory() { StepCategory(-1); }
    void SelectNextColor();
    void SelectPreviousColor();

    /// The look being edited. Call `CharacterHasChanged` after changing it.
    NpcVisualDefinition& Look() const { return *currenDefinition; }
    void CharacterHasChanged();
    /// A panel has other buttons than before.
    void RefreshNavigation();

    Event<> onDefinitionUpdated;

private:
    struct Category {
        std::string title;
        Handle<BrindlewoodButton> tab;
        Handle<CreatorPanel> panel;
    };

    void OnAttach() override;
    void Update() override;
    Widget Wardrobe();
    Widget Mirror();
    void Back();
    void ShowCategory(size_t index);
    void StepCategory(int step);
    std::shared_ptr<NpcVisualDefinition> RandomLook() const;
    void CompleteOutfit(NpcVisualDefinition& look) const;

    CreatorDesign design;
    std::shared_ptr<NpcVisualDefinition> currenDefinition;
    std::vector<Category> creatorCategories;
    size_t currentCategory = 0;
    Handle<CharacterCreatorPreview> preview;
    Handle<Locale> categoryTitle;
    Handle<SceneObject> closeButton;
    Handle<NavigationGroup> navigationGroup;
    bool firstTimeOpened = false;
};

} // namespace gleanwick
