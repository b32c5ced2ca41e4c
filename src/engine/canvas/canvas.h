#pragma once

#include "engine/canvas/theme.h"
#include "engine/render/renderer.h"

namespace gleanwick {

class Element;

/// The top of a tree of elements. A canvas below another one in the scene is still a tree of its own.
class CanvasRoot {
public:
    /// Off lets the pointer pass through the whole canvas.
    bool takesPointer = true;

    Element& RootElement() const { return *rootElement; }
    /// From the space that the root element lies in to screen pixels.
    virtual Affine RoomToScreen() const = 0;
    /// The size of that space; zero for a canvas that stands on a point of the world.
    virtual Vec2 Room() const = 0;
    /// The highest is in front.
    virtual int Order() const = 0;
    virtual bool IsShown() const = 0;

    /// The enabled canvases, back to front.
    static std::vector<CanvasRoot*> All();

protected:
    ~CanvasRoot() = default;

    void Claim(SceneObject& object);
    void List();
    void Unlist();
    void DrawTree(DrawList& list, const Affine& roomToPixels);

private:
    Element* rootElement = nullptr;
};

/// Elements on the screen, scaled from 1920x1080. Its own element fills the screen unless it is anchored.
class Canvas : public ScreenRenderer, public CanvasRoot {
public:
    /// 0 scales with the screen's width, 1 with its height. Without it, whichever lets the reference size fit.
    std::optional<float> matchWidthOrHeight;
    /// Off hides the canvas and lets the pointer through, while its objects go on working.
    bool isVisible = true;

    /// Enlarges everything on it, which leaves it that much less room.
    float zoom = 1;

    explicit Canvas(int order = 0) { overlayOrder = order; }

    /// Pixels per canvas unit.
    float ScaleFactor() const;

    Affine RoomToScreen() const override;
    Vec2 Room() const override;
    int Order() const override { return overlayOrder; }
    bool IsShown() const override { return isVisible; }

protected:
    void OnAttach() override { Claim(Object()); }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
};

/// Elements in the world, sorted among the sprites and never mirrored: a price tag, a bubble, a button on a wall. Its
/// own element fits its content and stands with its pivot on the object.
class WorldCanvas : public Renderer, public CanvasRoot {
public:
    /// At the default, a canvas unit is as large as a pixel of the art.
    float canvasUnitsPerWorldUnit = 48;

    explicit WorldCanvas(int order = 0, SortingLayer sortingLayer = SortingLayer::UI);

    Affine RoomToScreen() const override;
    Vec2 Room() const override { return {}; }
    int Order() const override { return std::numeric_limits<int>::min(); }
    bool IsShown() const override { return IsVisible(); }

protected:
    void OnAttach() override { Claim(Object()); }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    Affine RoomToPixels(Affine objectToPixels) const;
};

} // namespace gleanwick
