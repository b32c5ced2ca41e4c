#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace gleanwick {

/// Shows a sprite with its pivot on the object. One renderer draws, outlines and answers picks.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite shown = {}, int order = 0, SortingLayer onLayer = SortingLayer::Default);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) {
        sprite = std::move(value);
        ++settings;
    }

    /// Multiplies the picture.
    Color GetColor() const { return color; }
    void SetColor(Color value) {
        color = value;
        ++settings;
    }
    void SetAlpha(float alpha) {
        color.a = alpha;
        ++settings;
    }

    void SetFlipX(bool value) {
        flipX = value;
        ++settings;
    }

    const Material& GetMaterial() const { return material; }
    void SetMaterial(Material value) {
        material = std::move(value);
        ++settings;
    }
    /// Change only the material's outline, keeping its colours.
    void SetOutline(Color outline, float width = Material::DefaultOutlineWidth);
    void ClearOutline() {
        material.outlineColor.a = 0;
        ++settings;
    }
    /// Whether `SortingGroup::SetOutline` goes around this sprite too. It does unless switched off.
    void SetInGroupOutline(bool value) { inGroupOutline = value; }

    /// Repeats the sprite over a parallelogram that starts at the object, instead of showing it once.
    void SetPlane(const Plane& value) {
        plane = value;
        ++settings;
    }

    /// Makes `Camera::Pick` answer `id` where the sprite is opaque and in front, for masks that hold `pickOn`.
    /// Tint and alpha do not matter, so a fully transparent renderer is a pure click area.
    void SetPick(Color32 id, LayerMask pickOn = Layers::Clickable);
    void ClearPick() { pickLayer = Layers::None; }
    Color32 PickColor() const { return pickColor; }
    LayerMask PickLayer() const { return pickLayer; }

    /// The box around what is painted, in the world.
    Rect WorldBounds() const;
    bool Covers(Vec2 worldPoint) const;

protected:
    void Draw(DrawList& list) override;
    void DrawSilhouette(DrawList& list, Color outline, float width) override;
    std::optional<Color32> PickAt(Vec2 worldPoint, LayerMask mask) const override;

private:
    // What the drawing of a picture depends on besides the renderer's own settings.
    struct DrawnWith {
        Affine transform;
        Rect clip;
        bool isClipped = false;
        uint32_t settings = 0;

        bool operator==(const DrawnWith&) const = default;
    };

    void ApplyFlip(DrawList& list) const;
    Affine PictureToWorld() const;
    void DrawSprite(DrawList& list) const;

    Sprite sprite;
    Color color{1, 1, 1, 1};
    Material material;
    std::optional<Plane> plane;
    Color32 pickColor{0, 0, 0, 0};
    LayerMask pickLayer = Layers::None;
    bool flipX = false;
    bool inGroupOutline = true;
    // Most things in a shop stand still: what they drew last is drawn again until something changes.
    DrawnWith drawnWith;
    DrawList::Recording drawn;
    uint32_t settings = 0; // counts the changes of what is drawn
};

} // namespace gleanwick
