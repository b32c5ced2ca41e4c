/*
 * Shows a sprite on a child object that two animators move. One sits on the bubble's own object
 * and scales the picture up from 0.3 to full size, the other sits on the picture and makes it bob.
 * Show and Hide only switch the bubble's object on and off, and IsShown reads that switch back.
 */
#include "customers/actor/speech_bubble.h"

#include "core/shop/shop_manager.h"
#include "engine/base/time.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void SpeechBubble::OnAttach() {
    Object().SetActive(false);
    SceneObject& picture = Object().AddChild("Picture");
    renderer = picture.Add<SpriteRenderer>(Sprite{}, 0, SortingLayer::UI);
    renderer->SetSortsAtRoot(true);
    renderer->SetLayer(Layers::Markers);

    Object().Add<Animator>().AddEntry(Clip().Scale(picture, {{0, {0.3f, 0.3f}}, {0.25f, {1, 1}, Tween::Overshoot}}));
    bobbing = picture.Add<Animator>();
    bobbing->AddEntry(Clip().Position(picture, {{0, {}}, {0.55f, {0, 0.12f}}, {1.1f, {}}}).Loop());
    // Update advances this animator by hand, which is what lets the bobbing freeze with the shop
    // while the scaling clip stays independent.
    bobbing->updatesItself = false;
}

void SpeechBubble::Update() {
    if (!ShopManager::HoldsStill()) bobbing->Advance(Time::DeltaTime());
}

void SpeechBubble::Show(Sprite picture) {
    renderer->SetSprite(std::move(picture));
    Object().SetActive(true);
}

void SpeechBubble::Hide() {
    Object().SetActive(false);
}

bool SpeechBubble::IsShown() const {
    return Object().IsActiveSelf();
}

Rect SpeechBubble::WorldBounds() const {
    return renderer->WorldBounds();
}

void SpeechBubble::SetMirrored(bool mirrored) {
    renderer->SetFlipX(mirrored);
}

void SpeechBubble::SetPick(Color32 id) {
    renderer->SetPick(id);
}

} // namespace gleanwick
