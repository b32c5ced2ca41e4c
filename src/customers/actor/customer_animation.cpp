/*
 * Turns what a customer does into poses, animator flags, bubbles and footsteps. `OnAttach` builds
 * the body, the overhead markers and the animator that the other methods rely on, and a `SetLook`
 * then dresses the rig. The `Play...` methods mostly go through `ShowPose`, which keeps the rig's
 * pose and the animator's flags in step. At an event, a routine loops through standing, chatting
 * and looking around, in game time, until it is stopped or replaced.
 */
#include "customers/actor/customer_animation.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/game_time_animator.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/person_clips.h"
#include "customers/actor/speech_bubble.h"
#include "customers/looks/look_rig.h"
#include "customers/stories/story_character.h"
#include "engine/base/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {
namespace {

const SoundEvent walkSfx = "customer/step";

// Takes x as the shortest and y as the longest wait.
WaitForGameSeconds WaitBetween(Vec2 range) {
    return WaitForGameSeconds(Random::Range(range.x, range.y));
}

} // namespace

// The owner may be null for a figure that is only shown: `Update` then plays no footsteps. The
// event routine reads the owner unchecked, so it needs one.
CustomerAnimation::CustomerAnimation(const CustomerAnimationSettings& designed, CustomerRenderer* owner)
    : settings(designed), customerRenderer(owner) {}

void CustomerAnimation::OnAttach() {
    Object().AddChild("Shadow").Add<SpriteRenderer>(Sprite("people/shadow"), -1);
    SceneObject& body = Object().AddChild("Body");
    body.SetLocalScale({-1, 1});
    silhouette = body.Add<SortingGroup>();
    rig = body.Add<LookRig>();

    // A sibling of the body, not a child, so the body's mirrored scale doesn't flip the bubbles.
    overhead = Object().AddChild("Overhead");
    questMarker = overhead->AddChild("QuestMarker").Add<SpeechBubble>();
    speechBubble = overhead->AddChild("Speech").Add<SpeechBubble>();

    animator = Object().Add<Animator>();
    AddPersonClips(*animator, *rig, settings.walkSoundTime);
    gameTimeAnimator = Object().Add<GameTimeAnimator>();
}

void CustomerAnimation::SetLook(const NpcVisualDefinition& visuals) {
    rig->Dress(visuals);
    // The height belongs to the look just put on, so this has to follow `Dress`.
    overhead->SetLocalPosition({0, rig->Height()});
}

void CustomerAnimation::SetLook(const CustomerLookLayer& hero) {
    rig->Dress(hero);
    overhead->SetLocalPosition({0, rig->Height()});
}

// Each call sets both flags anew, so no walk or ponder is left over from the pose before. The
// "quest" flag isn't touched: it stays until `PlayWaitingForConversation(false)`.
void CustomerAnimation::ShowPose(CustomerLookLayerState pose, bool walk) {
    rig->ApplyLookState(pose);
    playingWalkAnimation = walk;
    animator->SetBool("walk", walk);
    animator->SetBool("ponder", pose == CustomerLookLayerState::Looking);
}

// A character with neither the main role nor a definition leaves the present look as it is.
void CustomerAnimation::SetLook(const StoryCharacter& character) {
    if (character.mainCharacter) {
        SetLook(character.visuals);
    } else if (character.visualDefinition) {
        SetLook(*character.visualDefinition);
    }
}

void CustomerAnimation::PlayWalking(bool walk) {
    ShowPose(CustomerLookLayerState::Normal, walk);
}

void CustomerAnimation::PlayBuyAnimation() {
    ShowPose(CustomerLookLayerState::Excited, false);
    animator->SetTrigger("happy");
}

void CustomerAnimation::PlayLookAnimation() {
    ShowPose(CustomerLookLayerState::Looking, false);
}

void CustomerAnimation::PlayWaitingForConversation(bool quest) {
    ShowPose(CustomerLookLayerState::Looking, false);
    animator->SetBool("quest", quest);
    if (quest) {
        questMarker->Show(Sprite("bubbles/quest"));
    } else {
        questMarker->Hide();
    }
}

void CustomerAnimation::PlayAppearing() {
    animator->SetTrigger("appear");
}

void CustomerAnimation::LookRight(bool right) {
    animator->SetBool("lookRight", right);
    questMarker->SetMirrored(!right);
}

CustomerLookLayerState CustomerAnimation::Pose() const {
    return rig->Pose();
}

bool CustomerAnimation::IsLookingRight() const {
    return animator->GetBool("lookRight");
}

void CustomerAnimation::SetOutline(bool active) {
    silhouette->SetOutline(Color::White().WithAlpha(active ? 1.0f : 0.0f));
}

void CustomerAnimation::ApplyCollisionID(Color32 id) {
    rig->SetPick(id);
    // The marker carries the same id as the figure, so picking either one finds the same customer.
    questMarker->SetPick(id);
}

// Exactly one of the two drives the animator. With both on, it would advance twice in a frame.
void CustomerAnimation::FollowGameTime(bool follows) {
    gameTimeAnimator->SetEnabled(follows);
    animator->updatesItself = !follows;
}

void CustomerAnimation::RestWithTheShop() {
    gameTimeAnimator->restsWithTheShop = true;
}

void CustomerAnimation::ManualUpdate() {
    animator->Advance(Time::DeltaTime());
}

void CustomerAnimation::Update() {
    if (!GameManager::GameIsRunning) return;
    // The timer also runs while the customer stands, so after a long enough rest the first step
    // sounds at once. It restarts from zero, which allows at most one step per frame even at high
    // game speed.
    walkSoundTimer += ShopManager::GameDeltaTime();
    if (playingWalkAnimation && walkSoundTimer >= settings.walkSoundTime) {
        walkSoundTimer = 0;
        if (customerRenderer) PlayFootstep();
    }
}

void CustomerAnimation::PlayFootstep() {
    const RoomCellData& cell = Game().gridManager->GetCell(customerRenderer->customer->cell);
    // A carpet on the cell hides the ground beneath, so it decides the sound.
    const GroundType ground = cell.carpetsCounter > 0 ? GroundType::Carpet : cell.groundType;
    AudioExtensions::PlayAt(walkSfx, Object(), "GroundType", static_cast<int>(ground));
}

void CustomerAnimation::PlayEventAnimation(bool initial, std::vector<Sprite> speechBubbles) {
    // Without this, a second call would leave two loops setting poses against each other.
    eventRoutine.Stop();
    eventRoutine = StartRoutine(IdleAtEvent(initial, std::move(speechBubbles)));
}

void CustomerAnimation::StopEventAnimation() {
    // The stopped routine no longer reaches the `Hide` at the end of `Chat`, so the bubble is
    // taken off here.
    speechBubble->Hide();
    eventRoutine.Stop();
}

// The sprites are taken by value because the routine outlives the call that started it. `Chat` can
// borrow them by reference, as this routine waits for it. The first round has its own waiting
// range and chats only half the time; later rounds always call `Chat`.
Routine CustomerAnimation::IdleAtEvent(bool initial, std::vector<Sprite> speechBubbles) {
    for (;; initial = false) {
        PlayWalking(false);
        co_await WaitBetween(initial ? settings.initialEventAnimWaitTime : settings.eventAnimWaitTime);
        if (!initial || Random::Value() > 0.5f) co_await Chat(speechBubbles);
        if (Random::Value() < 0.7f) co_await LookAround();
    }
}

Routine CustomerAnimation::Chat(const std::vector<Sprite>& speechBubbles) {
    const float seconds = Random::Range(2.5f, 3.5f);
    const float untilNextWalk = customerRenderer->checkTimer;
    Log::Info("about to talk. takl time: {} and the timer is: {} name: {}", seconds, untilNextWalk,
              customerRenderer->Object().name);
    // A talk starts only if it ends before the owner's timer runs out: 3 seconds fit into 4, but
    // with 2 left the customer just stands and the loop goes on.
    if (seconds < untilNextWalk) {
        PlayWalking(true);
        // The list may be empty, and then the customer talks without a bubble.
        if (Random::Value() < settings.showEventSpeechBubblePercentage && !speechBubbles.empty()) {
            speechBubble->Show(Random::Pick(speechBubbles));
        }
        co_await WaitForGameSeconds(seconds);
    }
    speechBubble->Hide();
    PlayWalking(false);
}

Routine CustomerAnimation::LookAround() {
    PlayWalking(false);
    co_await WaitBetween({0.5f, 2});
    // The looking pose outlasts this routine's end; the next round of `IdleAtEvent` sets it back
    // to normal.
    PlayLookAnimation();
    if (Random::Value() < settings.idleSoundPercentage) {
        Log::Info("[Audio] Playing VO_Reaction.Idle now at {}", customerRenderer->Object().name);
    }
    co_await WaitBetween({0.5f, 3});
}

} // namespace gleanwick
