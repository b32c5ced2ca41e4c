#pragma once

#include "engine/render/renderer.h"

#include <vector>

namespace gleanwick {

class Camera;

/// Knows every enabled renderer and camera, and walks them in painting order. Only the top level is sorted every
/// frame; a group is sorted again when one of its members has changed.
class RenderQueue {
public:
    static RenderQueue& Instance();

    void Add(Sortable& sortable);
    void Remove(Sortable& sortable);
    /// Looks again for the group that it belongs to.
    void Regroup(Sortable& sortable);

    void DrawWorld(DrawList& list, const Affine& worldToPixels, LayerMask mask);
    void DrawOverlays(DrawList& list);
    std::optional<Color32> Pick(Vec2 worldPoint, LayerMask mask);

    std::vector<ScreenRenderer*> overlays;
    std::vector<Camera*> cameras;

private:
    struct View {
        DrawList& list;
        const Affine& worldToPixels;
        LayerMask mask;
    };

    static SortingGroup* FindGroup(const Sortable& sortable);
    static const std::vector<Sortable*>& SortedMembers(SortingGroup& group);
    static void Draw(const std::vector<Sortable*>& members, const View& view);
    static void DrawOutline(const SortingGroup& group, const View& view);
    static Renderer* Prepare(Sortable& sortable, const View& view);
    static std::optional<Color32> Pick(const std::vector<Sortable*>& members, Vec2 worldPoint, LayerMask mask);
    const std::vector<Sortable*>& SortedRoots();

    std::vector<Sortable*> roots;
};

} // namespace gleanwick
