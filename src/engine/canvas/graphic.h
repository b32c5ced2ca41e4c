#pragma once

#include "engine/canvas/element.h"

namespace gleanwick {

/// What an element shows. It may have several; they are drawn in the order in which they were added. Derive from it for
/// anything that is drawn by code.
class Graphic : public Component {
public:
    /// The object's element, added if it has none.
    Element& GetElement() const;

    /// How narrow it can get and how wide it would like to be.
    struct Widths {
        float min = 0;
        float preferred = 0;
    };

    virtual Widths MeasureWidths() const { return {}; }
    virtual float MeasureHeight(float /*width*/) const { return 0; }
    /// Room that it keeps from the element's content, in addition to the padding.
    virtual Insets ContentInsets() const { return {}; }
    /// The element has got a new size; `content` is what its padding leaves.
    virtual void Arrange(const Rect& /*content*/) {}

    /// Runs before any graphic of the element draws. A change to the painter lasts for the element and its children.
    virtual void Prepare(Painter& /*painter*/, const Rect& /*area*/) {}
    virtual void Draw(Painter& /*painter*/, const Rect& /*area*/, const Rect& /*content*/) {}
    virtual void DrawOverChildren(Painter& /*painter*/, const Rect& /*area*/) {}

protected:
    void MarkLayoutDirty() const { GetElement().MarkLayoutDirty(); }
    void OnAttach() override { MarkLayoutDirty(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Handle<Element> element;
};

} // namespace gleanwick
