#pragma once

#include "engine/render/layers.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace gleanwick {

class DrawList;
class SortingGroup;

/// Something with a place in the world's draw order: by sorting layer, then by sorting order. Among equals the one
/// lower on screen is in front, and inside a group the one made later.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    /// Leaves the groups above it and sorts against the whole world: a tooltip that nothing may cover.
    void SetSortsAtRoot(bool value);

protected:
    Sortable() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class RenderQueue;
    friend class SortingGroup;

    static uint64_t NextSerial();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool sortsAtRoot = false;
    bool isListed = false;
    bool isGroup = false;
    uint64_t serial = NextSerial();
    SortingGroup* group = nullptr;
};

/// Makes all renderers on and below its object sort as one; their own layers and orders only count among themselves.
class SortingGroup : public Sortable {
public:
    explicit SortingGroup(int order = 0, SortingLayer layer = SortingLayer::Default);

    /// One line around the common silhouette of the group's sprites; see `SpriteRenderer::SetInGroupOutline`.
    void SetOutline(Color color, float width = Material::DefaultOutlineWidth);
    void ClearOutline() { outlineColor.a = 0; }
    bool HasOutline() const { return outlineColor.a > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderQueue;
    friend class Sortable;

    Color outlineColor{1, 1, 1, 0};
    float outlineWidth = Material::DefaultOutlineWidth;
    std::vector<Sortable*> members;
    bool isSorted = true;
};

/// Draws in the world, sorted among the sprites. Derive from it for text, a canvas or an effect, and call the base
/// from `OnEnable` and `OnDisable` when you override them.
class Renderer : public Sortable {
public:
    /// An invisible renderer is neither drawn nor picked.
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool value) { isVisible = value; }

    LayerMask Layer() const { return layer; }
    void SetLayer(LayerMask value) { layer = value; }

protected:
    /// The list's transform takes the object's local units to pixels. Drawing must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// Its share of the group's outline.
    virtual void DrawSilhouette(DrawList& /*list*/, Color /*color*/, float /*width*/) {}
    /// The colour id that it shows at a world point to a pick with that mask.
    virtual std::optional<Color32> PickAt(Vec2 /*worldPoint*/, LayerMask /*mask*/) const { return std::nullopt; }

private:
    friend class RenderQueue;

    bool isVisible = true;
    LayerMask layer = Layers::Default;
};

/// Draws over the world in screen pixels, in ascending `overlayOrder`: a screen canvas, the cursor.
class ScreenRenderer : public Component {
public:
    int overlayOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The list's transform is the identity.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class RenderQueue;
};

} // namespace gleanwick
