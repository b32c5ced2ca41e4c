/*
 * Puts bouncing markers on items that share a tag with the one being placed, on the same piece of
 * furniture and its neighbours. For a new position, VisualizePosition sends all markers off and
 * lets Mark call back those that still apply, so a marker that stays wanted doesn't start afresh.
 * A marker that isn't called back fades, reports to Despawned and destroys itself. After Hide, the
 * view waits for the last of them before it turns itself off.
 */
#include "ui/hud/hover_info/contributions_info_view.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"

namespace gleanwick {

namespace {

constexpr float bounceTime = 0.5f;
constexpr float bounceHeight = 0.2f;
constexpr float fadeSpeed = 2;
/// A faded marker lingers until here, in case it is wanted again.
constexpr float GoneAtAlpha = -0.5f;

} // namespace

// The id is kept beside the handle, so that the marker can name its map entry even when the item
// is gone.
ContributionAnimator::ContributionAnimator(ContributionsInfoView& owner, ItemRenderer& contributor)
    : view(owner), item(contributor), neighbor(contributor.gameID) {}

void ContributionAnimator::OnAttach() {
    image = Object().AddChild("Image").Add<SpriteRenderer>(Sprite("markers/contribution"), 0, SortingLayer::UI);
    image->SetLayer(Layers::Markers);
    image->SetAlpha(0);
}

void ContributionAnimator::Update() {
    if (destroyed) return;
    // The timer runs from 0 to 1 once per `bounceTime`, and half a sine wave over it makes one
    // hop: height 0 at 0, 0.2 at 0.5 and back to 0.
    timer = std::fmod(timer + Time::DeltaTime() / bounceTime, 1.0f);
    // Only the upper end is capped. Below 0 the image is merely invisible, and the value goes on
    // falling as a countdown to the end.
    alpha = std::min(alpha + Time::DeltaTime() * (despawn ? -fadeSpeed : fadeSpeed), 1.0f);
    image->Object().SetLocalPosition({0, std::sin(timer * Pi) * bounceHeight});
    image->SetAlpha(Clamp01(alpha));
    if (alpha > GoneAtAlpha) return;
    Log::Info("despawn");
    Object().SetActive(false);
    destroyed = true;
    if (view) view->Despawned(neighbor);
    Object().Destroy();
}

// The view asks again on every frame that the item is off the furniture.
void ContributionAnimator::Despawn() {
    if (std::exchange(despawn, true)) return;
    Log::Info("Despawn Triggered");
    if (item) item->HideContribution();
}

void ContributionAnimator::SpawnAgain() {
    // Alpha is left where it stands, so the marker fades in again from there instead of blinking.
    if (!std::exchange(despawn, false)) return;
    Log::Info("spawn again");
}

void ContributionsInfoView::SceneAwake() {
    Game().contributionInfoView = this;
}

void ContributionsInfoView::VisualizePosition(const ItemRenderer& dragged, Vec2i cell,
                                              const FurniturePlacementGrid& grid) {
    closing = false;
    const std::tuple position{dragged.gameID, grid.parent->gameID, cell};
    // Stores the new position and compares the old one in a single step. An empty `last` equals no
    // position, so the first call after Hide always goes on.
    if (std::exchange(last, position) == position) return;
    Object().SetActive(true);

    std::vector<ItemRenderer*> allContributors;
    grid.parent->AddAllRenderers(allContributors);
    for (const Furniture* neighbor : grid.parent->GetNeighbors()) {
        neighbor->AddAllRenderers(allContributors);
    }

    // This has to come before the marking: Despawn takes the outline off an item, and Mark puts it
    // back on those that still share a tag.
    DespawnAll();
    const auto isShared = [&dragged](const ItemTag* tag) { return dragged.item->HasTag(tag); };
    for (ItemRenderer* contributor : allContributors) {
        const auto shared = std::ranges::find_if(contributor->item->tags, isShared);
        if (shared != contributor->item->tags.end()) Mark(*contributor, **shared);
    }
}

void ContributionsInfoView::Mark(ItemRenderer& contributor, const ItemTag& tag) {
    contributor.ShowContribution(tag);
    // An unknown id gets an empty handle here, which is then treated like that of a marker that is
    // gone: a new one is made and stored through this reference.
    Handle<ContributionAnimator>& marker = animators[contributor.gameID];
    if (marker) return marker->SpawnAgain();
    marker = Object().AddChild("Marker").Add<ContributionAnimator>(*this, contributor);
    const Rect bounds = contributor.spriteRenderer->WorldBounds();
    marker->Object().SetPosition({bounds.Center().x, bounds.max.y});
}

void ContributionsInfoView::Hide(bool wasPlaced) {
    if (!wasPlaced) return;
    last.reset();
    DespawnAll();
    closing = true;
}

void ContributionsInfoView::Despawned(std::uint32_t contributor) {
    // DespawnAll isn't disturbed by this, because Despawn only starts the fade and the report
    // comes later, from the marker's own Update.
    animators.erase(contributor);
}

void ContributionsInfoView::Update() {
    if (closing && Object().Children().empty()) Object().SetActive(false);
}

void ContributionsInfoView::DespawnAll() {
    // Empty handles go first, because the loop below dereferences each one.
    std::erase_if(animators, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, marker] : animators) {
        marker->Despawn();
    }
}

} // namespace gleanwick
