/*
 * Builds the purchase bubble as a small tree of objects and plays it through one animator. `Open`
 * sets the sum and clears the last customer's picture, `ShowItem` then swaps in one item at a
 * time, and `Close` starts the leaving clip. The object stays active until `Hide`, so the clip has
 * time to play.
 */
#include "customers/actor/buy_display.h"

#include "core/shop/game_time_animator.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "items/catalogue/item.h"

namespace gleanwick {
namespace {

// Places on the picture "bubbles/purchase".
constexpr Vec2 ItemCentre{0, 1.72f};
constexpr float ItemRoom = 1.15f;
constexpr Vec2 SaleIconCentre{0.72f, 2.3f};
constexpr Vec2 SumCentre{0.24f, 0.7f};

SceneObject& ChildAt(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    return child;
}

} // namespace

void BuyDisplay::OnAttach() {
    Object().SetActive(false);
    Object().Add<SortingGroup>(1, SortingLayer::UI).SetSortsAtRoot(true);
    SceneObject& bubble = Object().AddChild("Bubble");
    bubble.Add<SpriteRenderer>(Sprite("bubbles/purchase"));
    // The slot carries the "Item" clip's scale and turn, while its child "Picture" carries the fit
    // from `ShowItem`. On one object the clip would overwrite the fit.
    SceneObject& slot = ChildAt(bubble, "Item", ItemCentre);
    itemBuyImage = slot.AddChild("Picture").Add<SpriteRenderer>(Sprite{}, 1);
    saleIconItemBuyImage = ChildAt(bubble, "Sale", SaleIconCentre).Add<SpriteRenderer>(Sprite("bubbles/sale"), 2);
    buyItemMoneyAmount = ChildAt(bubble, "Sum", SumCentre).Add<WorldText>();
    buyItemMoneyAmount->paint.outlineWidth = 0;
    buyItemMoneyAmount->SetSortingOrder(2);

    buyItemsAnimator = Object().Add<Animator>();
    // The first clip pops the bubble in, the second lets it rise and shrink away over 0.28
    // seconds. `Hide` before that cuts it short.
    buyItemsAnimator->AddFlag(
        "Active",
        Clip().Scale(bubble, {{0, {0.5f, 0.5f}}, {0.22f, {1, 1}, Tween::Overshoot}}).Position(bubble, {{0, {}}}),
        Clip()
            .Scale(bubble, {{0, {1, 1}}, {0.1f, {1.12f, 1.12f}}, {0.28f, {}, Tween::In}})
            .Position(bubble, {{0, {}}, {0.28f, {0, 1.2f}, Tween::In}}));
    buyItemsAnimator->AddTrigger("Item", Clip()
                                             .Scale(slot, {{0, {0.2f, 0.2f}}, {0.25f, {1, 1}, Tween::Overshoot}})
                                             .Rotation(slot, {{0, 18}, {0.2f, -6}, {0.4f, 0}}));
    Object().Add<GameTimeAnimator>();
}

void BuyDisplay::Open(int sum) {
    buyItemMoneyAmount->SetText(std::to_string(sum));
    itemBuyImage->SetSprite({});
    saleIconItemBuyImage->SetVisible(false);
    Object().SetActive(true);
    buyItemsAnimator->SetBool("Active", true);
}

void BuyDisplay::ShowItem(const Item& item, bool discounted) {
    const Rect painted = item.sprite.PaintedBounds();
    // Fits the longer painted side into the room: a side of 2.3 gives 1.15 / 2.3 = 0.5. The third
    // value caps enlargement at 1.4 and keeps an empty picture from dividing by zero.
    const float scale = ItemRoom / std::max({painted.Width(), painted.Height(), ItemRoom / 1.4f});
    itemBuyImage->Object().SetLocalScale({scale, scale});
    // Brings the middle of the painted part, not of the whole sprite, onto the slot: a centre at
    // (0.2, 0.4) and scale 0.5 shift it by (-0.1, -0.2).
    itemBuyImage->Object().SetLocalPosition(painted.Center() * -scale);
    itemBuyImage->SetSprite(item.sprite);
    itemBuyImage->SetMaterial(item.GetItemMaterialForCanvas());
    saleIconItemBuyImage->SetVisible(discounted);
    buyItemsAnimator->SetTrigger("Item");
}

void BuyDisplay::Close() {
    buyItemsAnimator->SetBool("Active", false);
}

void BuyDisplay::Hide() {
    Object().SetActive(false);
}

} // namespace gleanwick
