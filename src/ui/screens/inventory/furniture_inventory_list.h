#pragma once

#include "engine/scene/component.h"
#include "ui/screens/furniture_goods.h"

namespace gleanwick {

class Locale;

/// The scrolling entries of the furniture inventory or the paint panel, or a hint when there are none.
class FurnitureInventoryList : public Component {
public:
    /// What the player owns of the category; nothing without one.
    void Show(const FurnitureCategory* category);
    SceneObject& Content() const { return *content; }
    /// While the area that takes back what is carried lies over the list, its hint that the list is empty would show
    /// through it, and so it hides.
    void SetCovered(bool isCovered);

    /// Lies over the list while something is carried. Clicking it gives that back.
    static Widget TakeBackArea(std::string term, std::string icon);

protected:
    void OnAttach() override;

private:
    Handle<SceneObject> content;
    Handle<SceneObject> emptyHint;
    Handle<Locale> emptyText;
    bool isEmpty = false;
    bool covered = false;
};

} // namespace gleanwick
