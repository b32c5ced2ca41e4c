/*
 * Keeps the listed sortables in a tree, the roots and the members of each sorting group, and walks
 * it from back to front to draw and from front to back to pick. Sortables enter, leave and change
 * groups through Add, Remove and Regroup, which keep each one's group pointer in step with the
 * list that holds it. The roots are checked for order on every walk, the members of a group only
 * when its flag says so.
 */
#include "engine/render/render_queue.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

namespace {

RunLocal<RenderQueue> instance;

// The members lie all over memory, and a frame visits thousands of them: each is fetched a few ahead, and then its
// object, while the ones before are drawn. `at` counts in the direction of the walk.
void Prefetch(const std::vector<Sortable*>& members, std::size_t at, bool isBackwards = false) {
    constexpr std::size_t MemberAhead = 8;
    constexpr std::size_t ObjectAhead = 4;
    const std::size_t count = members.size();
    // Walking backwards through 20 members, step 0 is at index 19 and fetches the member at index
    // 11 and the object of the one at 15.
    const auto member = [&](std::size_t ahead) { return members[isBackwards ? count - 1 - at - ahead : at + ahead]; };
    if (at + MemberAhead < count) __builtin_prefetch(member(MemberAhead));
    if (at + ObjectAhead < count) __builtin_prefetch(&member(ObjectAhead)->Object());
}

} // namespace

RenderQueue& RenderQueue::Instance() {
    return *instance;
}

// Must not be called for a sortable that is already listed, as it would then stand in the list
// twice.
void RenderQueue::Add(Sortable& sortable) {
    sortable.isListed = true;
    sortable.group = FindGroup(sortable);
    (sortable.group ? sortable.group->members : roots).push_back(&sortable);
    // A new member goes to the end, which may not be its place. The roots need no such flag.
    if (sortable.group) sortable.group->isSorted = false;
}

void RenderQueue::Remove(Sortable& sortable) {
    // Taking one out leaves the others in their order, so the group stays sorted.
    std::erase(sortable.group ? sortable.group->members : roots, &sortable);
    sortable.isListed = false;
    sortable.group = nullptr;
}

void RenderQueue::Regroup(Sortable& sortable) {
    // While the group is the same nothing moves, and the group need not be sorted again.
    if (!sortable.isListed || FindGroup(sortable) == sortable.group) return;
    Remove(sortable);
    Add(sortable);
}

void RenderQueue::DrawWorld(DrawList& list, const Affine& worldToPixels, LayerMask mask) {
    Draw(SortedRoots(), {list, worldToPixels, mask});
}

void RenderQueue::DrawOverlays(DrawList& list) {
    // An insertion sort: equals stay in the order in which they were enabled.
    for (auto next = overlays.begin(); next != overlays.end(); ++next) {
        const int order = (*next)->overlayOrder;
        // The part before `next` is already sorted, and the rotation moves this overlay to its
        // place in it. Orders 5, 1, 3 become 1, 5, 3 and then 1, 3, 5; an overlay already in place
        // does not move.
        std::rotate(std::ranges::upper_bound(overlays.begin(), next, order, {}, &ScreenRenderer::overlayOrder), next,
                    next + 1);
    }
    for (ScreenRenderer* overlay : overlays) {
        // Set anew for each overlay, since the one before may have left another transform in the
        // list.
        list.SetTransform({});
        Contain([&] { overlay->Draw(list); });
    }
}

std::optional<Color32> RenderQueue::Pick(Vec2 worldPoint, LayerMask mask) {
    return Pick(SortedRoots(), worldPoint, mask);
}

SortingGroup* RenderQueue::FindGroup(const Sortable& sortable) {
    if (sortable.sortsAtRoot) return nullptr;
    // A group starts the search at its parent, or it would find itself.
    const SceneObject* object = sortable.isGroup ? sortable.Object().Parent() : &sortable.Object();
    for (; object; object = object->Parent()) {
        auto* group = object->Get<SortingGroup>();
        // A group that is not enabled is passed over, and the search goes on to the next one
        // above.
        if (group && group->isListed) return group;
    }
    return nullptr;
}

const std::vector<Sortable*>& RenderQueue::SortedRoots() {
    const auto place = [](const Sortable* s) { return std::pair(s->sortingLayer, s->sortingOrder); };
    const auto depth = [](const Sortable* s) {
        const float y = s->Object().Position().y;
        // A higher y is farther back: y = 5 gives -5 and is painted before y = 2 with -2. NaN
        // counts as 0, since it compares with nothing and would break the rules that sorting
        // relies on. The serial settles ties, so equals do not flicker between frames.
        return std::pair(std::isnan(y) ? 0 : -y, s->serial);
    };
    const auto isBehind = [&](const Sortable* a, const Sortable* b) {
        return place(a) != place(b) ? place(a) < place(b) : depth(a) < depth(b);
    };
    if (!std::ranges::is_sorted(roots, isBehind)) std::ranges::sort(roots, isBehind);
    return roots;
}

const std::vector<Sortable*>& RenderQueue::SortedMembers(SortingGroup& group) {
    if (!group.isSorted) {
        // Height plays no part inside a group, so moving a member does not call for a new sort.
        std::ranges::sort(group.members, {},
                          [](const Sortable* s) { return std::tuple(s->sortingLayer, s->sortingOrder, s->serial); });
        group.isSorted = true;
    }
    return group.members;
}

void RenderQueue::Draw(const std::vector<Sortable*>& members, const View& view) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        Prefetch(members, i);
        Sortable* member = members[i];
        // The group's own entry only sets where its members are painted; visibility and layer are
        // asked of each renderer.
        if (member->isGroup) {
            auto& group = static_cast<SortingGroup&>(*member);
            // Sorted first, so that the outline is laid down in one order whenever the members were reordered.
            const std::vector<Sortable*>& members = SortedMembers(group);
            if (group.HasOutline()) DrawOutline(group, view);
            Draw(members, view);
        } else if (Renderer* renderer = Prepare(*member, view)) {
            Contain([&] { renderer->Draw(view.list); });
        }
    }
}

// All silhouettes go down before any of the sprites, which then cover the lines between them.
void RenderQueue::DrawOutline(const SortingGroup& group, const View& view) {
    for (Sortable* member : group.members) {
        if (Renderer* renderer = Prepare(*member, view)) {
            renderer->DrawSilhouette(view.list, group.outlineColor, group.outlineWidth);
        }
    }
}

// Gives a renderer that this view shows, with the list set to its transform.
Renderer* RenderQueue::Prepare(Sortable& sortable, const View& view) {
    // Nested groups are left out here, so an outline follows the direct members alone. A nested
    // group lays down its own outline when its turn comes.
    if (sortable.isGroup) return nullptr;
    auto& renderer = static_cast<Renderer&>(sortable);
    if (!renderer.isVisible || (renderer.layer & view.mask) == 0) return nullptr;
    // Read from right to left: local units to world, then world to pixels.
    view.list.SetTransform(view.worldToPixels * renderer.Object().WorldTransform());
    return &renderer;
}

// What is painted last is asked first, so the first id found belongs to the frontmost hit. The
// mask is left to PickAt to judge, unlike in drawing, where Prepare tests the layer.
std::optional<Color32> RenderQueue::Pick(const std::vector<Sortable*>& members, Vec2 worldPoint, LayerMask mask) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        Prefetch(members, static_cast<std::size_t>(member - members.rbegin()), true);
        std::optional<Color32> id;
        if ((*member)->isGroup) {
            id = Pick(SortedMembers(static_cast<SortingGroup&>(**member)), worldPoint, mask);
        } else if (const auto& renderer = static_cast<const Renderer&>(**member); renderer.isVisible) {
            id = renderer.PickAt(worldPoint, mask);
        }
        if (id) return id;
    }
    return std::nullopt;
}

} // namespace gleanwick
