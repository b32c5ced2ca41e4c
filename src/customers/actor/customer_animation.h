#pragma once

#include "customers/looks/look_types.h"
#include "customers/scheduling/customer_settings.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Animator;
class CustomerLookLayer;
class CustomerRenderer;
class GameTimeAnimator;
class LookRig;
class NpcVisualDefinition;
class SortingGroup;
class SpeechBubble;
class StoryCharacter;

/// Brings a person to life: pose, gait, footsteps, outline and the signs over the head. Customers, the shopkeeper and
/// the figure of a cut-scene all have one. It stands on its object and faces left until told otherwise.
class CustomerAnimation : public Component {
public:
    explicit CustomerAnimation(const CustomerAnimationSettings& designed = {}, CustomerRenderer* owner = nullptr);

    void SetLook(const NpcVisualDefinition& visuals);
    /// A main character's fixed pictures.
    void SetLook(const CustomerLookLayer& hero);
    void SetLook(const StoryCharacter& character);

    /// With false, the plain standing pose.
    void PlayWalking(bool walk);
    void PlayBuyAnimation();
    void PlayLookAnimation();
    void PlayWaitingForConversation(bool quest);
    /// The little hop through the door.
    void PlayAppearing();
    void LookRight(bool right);

    /// The idling of an event's cast: chatting, with one of the event's bubbles now and then, and looking around.
    void PlayEventAnimation(bool initial, std::vector<Sprite> speechBubbles);
    void StopEventAnimation();

    void SetOutline(bool active);
    void ApplyCollisionID(Color32 id);

    /// On game time, as by default, a person freezes while the clock stands still.
    void FollowGameTime(bool follows);
    /// Advances by one frame of real time.
    void ManualUpdate();
    /// A figure that only idles on game time holds its breath while the shop rests, as the sky holds still.
    void RestWithTheShop();
    void PreviewLook() { PlayWalking(false); }

    CustomerLookLayerState Pose() const;
    bool IsLookingRight() const;
    /// Just above the hair. It is never mirrored.
    SceneObject& Overhead() const { return *overhead; }

    bool waitingInLine = false;

private:
    void OnAttach() override;
    void Update() override;
    void ShowPose(CustomerLookLayerState pose, bool walk);
    void PlayFootstep();
    Routine IdleAtEvent(bool initial, std::vector<Sprite> speechBubbles);
    Routine Chat(const std::vector<Sprite>& speechBubbles);
    Routine LookAround();

    CustomerAnimationSettings settings;
    Handle<CustomerRenderer> customerRenderer;
    Handle<LookRig> rig;
    Handle<SortingGroup> silhouette;
    Handle<Animator> animator;
    Handle<GameTimeAnimator> gameTimeAnimator;
    Handle<SceneObject> overhead;
    Handle<SpeechBubble> questMarker;
    Handle<SpeechBubble> speechBubble;
    RoutineHandle eventRoutine;
    bool playingWalkAnimation = false;
    float walkSoundTimer = 0;
};

} // namespace gleanwick
