/*
 * Stores two camera views in the settings and plays a timed flight from one to the other.
 * SetAsStart and SetAsEnd save a view each; the key makes Update begin a flight once both are set,
 * and each later Update places the camera by Timer.
 */
#include "devtools/path_camera.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"

namespace gleanwick {
namespace {

/// Seconds on the start view, and again on the end view.
constexpr float Rest = 0.5f;

InternalSettings& Flight() {
    return GameSettings::Instance().internalSettings;
}

// Zeros mean that no view was stored, so a view within 0.00001 units of the origin counts as unset
// too.
bool IsSet(Vec3 position, float zoom) {
    return position.ToVec2().SqrLength() + position.z * position.z >= 1e-10f && zoom != 0;
}

void Store(const Camera& camera, Vec3& position, float& zoom) {
    position = CameraMovement::Stored(camera.Object().Position());
    zoom = camera.orthographicSize;
    GameSettings::Instance().Save();
}

} // namespace

void PathCamera::Awake() {
    camera = Object().Get<Camera>();
    SetEnabled(GameManager::IsPlatform(PlatformFlags::Beta));
}

void PathCamera::SetAsStart() const {
    Store(*camera, Flight().Start, Flight().StartZoom);
}

void PathCamera::SetAsEnd() const {
    Store(*camera, Flight().End, Flight().EndZoom);
}

void PathCamera::Update() {
    const InternalSettings& flight = Flight();
    if (BrinInput::KeyPressed("Game/AnimatedPath")) {
        if (!IsSet(flight.Start, flight.StartZoom) || !IsSet(flight.End, flight.EndZoom)) return;
        IsPlaying = true;
        // The negative start holds progress at 0 for the first rest. With a duration of 4, the
        // camera moves from 0 to 4 and stays on the end view until 4.5.
        Timer = -Rest;
    }
    if (!IsPlaying) return;

    // A duration of zero or less would spoil the division, so the camera then goes straight to the
    // end view.
    const float progress = flight.duration > 0 ? Clamp01(Timer / flight.duration) : 1;
    const float eased = Clamp01(EasingUtility::EaseFromFunction(progress, flight.pathEaseType));
    Object().SetPosition(Lerp(flight.Start.ToVec2(), flight.End.ToVec2(), eased));
    camera->orthographicSize = Lerp(flight.StartZoom, flight.EndZoom, eased);
    Timer += Time::DeltaTime();
    IsPlaying = Timer < flight.duration + Rest;
}

} // namespace gleanwick
