#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

#include <optional>
#include <string>

namespace gleanwick {

class Camera;
class Members;
class PathCamera;

/// Pans and zooms the shop camera, on whose object it sits.
class CameraMovement : public BrinBehaviour {
public:
    Handle<Camera> camera;
    Handle<SceneObject> audioListener;

    float listenerDepthMultiplier = 2.2f;
    float listenerDepthOffset = 5;
    float movementSpeed = 0;
    Vec2 minCameraPosition;
    Vec2 maxCameraPosition;
    /// How far beyond the unlocked rooms the camera's centre may go, in cells, within the rectangle above.
    float roomMargin = 2;
    float zoomSpeed = 0;
    float zoomStepSize = 0;
    float minCameraSize = 0;
    float maxCameraSize = 0;
    float zoomMovementSpeedModifier = 0;
    float minZoomForTutorial = 1;
    /// The view of a new shop.
    Vec2 startPosition{-3.20047f, 13.25149f};
    float startZoom = 0;

    // The free camera of the developer tools.
    Handle<PathCamera> pathCamera;
    bool cheatCamMode = false;
    float cheatMoveSpeed = 10;
    float cheatMoveAcceleration = 5;
    float cheatZoomSpeed = 2;
    float cheatZoomAcceleration = 3;
    float cheatMinZoom = 2;
    float cheatMaxZoom = 20;

    void Describe(Members& members);

    /// Glides to a world point in half a second, or jumps there.
    void Focus(Vec2 point, bool instant = false);
    void Focus(const SceneObject& target);
    /// Glides to a floor cell.
    void Focus(Vec2i cell);
    bool IsFocusing() const { return focusRoutine.IsRunning(); }
    /// Whether the player may pan and zoom now: on the shop floor while it is open for the day, and in photo mode.
    static bool PlayerMayMove();

    /// The nearest point at which the camera's centre may be: over the unlocked rooms or a margin around them, and
    /// never outside the designer's rectangle. The hold over the rooms reaches out as far as `from`, where the view
    /// already is, so that a view that an event or a story has moved beyond them stays there until the player pans.
    Vec2 Clamped(Vec2 position, std::optional<Vec2> from = std::nullopt) const;

    float Zoom() const;
    void SetZoom(float size);
    /// Moves the view at once, and zooms out if it must, so that it shows the world rectangle `targets` whole inside
    /// the screen rectangle `clear` (in pixels); a view that does already stays as it is.
    void Frame(const Rect& targets, const Rect& clear);

    void ForceStop() { moveCamWithMouse = false; }
    bool HasStopped() const { return !moveCamWithMouse; }

    /// A position as saves and settings hold it.
    static Vec3 Stored(Vec2 position);
    void SavePosition(const std::string& name) const;
    void LoadPosition(const std::string& name);

    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

private:
    void OnAttach() override;
    void Update() override;

    void StepZoom();
    void StepPan(Vec2 from);
    void StepFreeCamera();
    void ZoomAtCursor(float sizeBefore, float amount);
    void ApplySize(float size);
    void RepositionAudioListener();
    Vec2 PixelsToWorld(Vec2 pixels) const;
    Routine FocusRoutine(Vec2 target);

    RoutineHandle focusRoutine;
    Vec2 lastMousePosition;
    Vec2 cheatCurrentVelocity;
    float cheatCurrentZoomVelocity = 0;
    float cheatTargetZoom = 0;
    bool cheatCamInitialized = false;
    bool moveCamWithMouse = false;
};

} // namespace gleanwick
