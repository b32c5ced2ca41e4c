#pragma once

#include "engine/canvas/selectable.h"

#include <string>

namespace gleanwick {

class Text;

/// One choice among several, which opens into a list. The first text below it shows the choice.
class Dropdown : public Selectable {
public:
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const { return static_cast<bool>(list); }
    /// The list's rows are named "Option0", "Option1" and so on.
    void Show();
    void Hide();
    /// Closes the list that is open anywhere; false when there is none.
    static bool HideAny();

    void OnSubmit() override { Show(); }
    Insets ContentInsets() const override { return {0, 0, 36, 0}; }
    void DrawOverChildren(Painter& painter, const Rect& area) override;

protected:
    /// Writes an option into the caption or a row of the list.
    virtual void ShowOption(Text& text, const std::string& option);
    virtual void OnListShown() {}
    virtual void OnListHidden() {}

    void OnAttach() override;
    void OnDisable() override;

private:
    SceneObject& AddListPanel(SceneObject& cover);
    Selectable& AddRow(SceneObject& rows, int index);

    std::vector<std::string> options;
    int value = 0;
    bool hadSelection = false;
    Handle<SceneObject> list;
};

} // namespace gleanwick
