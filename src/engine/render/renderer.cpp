/*
 * Ties the components to the render queue: enabling lists them, disabling takes them out, and a
 * new parent makes the queue look for their group again.
 */
#include "engine/render/renderer.h"

#include "engine/base/run_local.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

namespace {

RunLocal<std::uint64_t> lastSerial;

} // namespace

std::uint64_t Sortable::NextSerial() {
    // Taken once when the sortable is made, so disabling and enabling it keeps its place among
    // equals.
    return ++*lastSerial;
}

void Sortable::SetSortingLayer(SortingLayer value) {
    // Only a group needs to be told; the roots are checked on each walk.
    if (group && value != sortingLayer) group->isSorted = false;
    sortingLayer = value;
}

void Sortable::SetSortingOrder(int value) {
    if (group && value != sortingOrder) group->isSorted = false;
    sortingOrder = value;
}

void Sortable::SetSortsAtRoot(bool value) {
    sortsAtRoot = value;
    RenderQueue::Instance().Regroup(*this);
}

void Sortable::OnEnable() {
    RenderQueue::Instance().Add(*this);
}

void Sortable::OnDisable() {
    RenderQueue::Instance().Remove(*this);
}

void Sortable::OnParentChanged() {
    RenderQueue::Instance().Regroup(*this);
}

SortingGroup::SortingGroup(int order, SortingLayer layer) {
    isGroup = true;
    SetSortingOrder(order);
    SetSortingLayer(layer);
}

void SortingGroup::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

void SortingGroup::OnEnable() {
    // The group must be listed first, as the search for a group passes over unlisted ones.
    Sortable::OnEnable();
    for (Sortable* below : Object().GetAllInChildren<Sortable>())
        RenderQueue::Instance().Regroup(*below);
}

void SortingGroup::OnDisable() {
    Sortable::OnDisable();
    // Walks a copy, because Regroup takes each member out of the list itself.
    for (Sortable* member : std::vector(members))
        RenderQueue::Instance().Regroup(*member);
}

void ScreenRenderer::OnEnable() {
    RenderQueue::Instance().overlays.push_back(this);
}

void ScreenRenderer::OnDisable() {
    std::erase(RenderQueue::Instance().overlays, this);
}

} // namespace gleanwick
