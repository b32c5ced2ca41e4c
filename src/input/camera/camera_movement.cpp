/*
 * Moves and zooms the shop camera, and keeps it over the unlocked rooms while the player steers.
 * Update lets the player's zoom run before the pan, whose final clamp covers both. Focus, Frame
 * and the stored positions place the camera from outside and may leave it beyond the rooms;
 * Clamped tolerates that by taking the place the camera comes from. Size means half the visible
 * height in world units, so a smaller size is a closer view, and size changes go through ApplySize
 * to keep the audio listener in step.
 */
#include "input/camera/camera_movement.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "devtools/path_camera.h"
#include "engine/audio/audio.h"
#include "engine/base/easing.h"
#include "engine/base/time.h"
#include "engine/io/members.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_manager.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"
#include "input/camera/camera_framing.h"
#include "input/touch/touchscreen_input.h"
#include "ui/tutorial/tutorial_flags.h"

namespace gleanwick {
namespace {

constexpr float FocusDuration = 0.5f;
/// The third number of a stored camera position.
constexpr float CameraDepth = -10;

// Decides only whether a running drag may go on; whether one can begin depends on PlayerMayMove.
bool StateAllowsDragging() {
    switch (Game().stateManager->CurrentGameState()) {
    case GameState::Game:
    case GameState::ItemPlacement:
    case GameState::FurniturePlacement:
    case GameState::PaintShop:
    case GameState::PhotoMode: return true;
    default: return false;
    }
}

} // namespace

// From the screen alone, which also holds before the shop's first frame: a new shop opens on the character creator.
bool CameraMovement::PlayerMayMove() {
    const ShopManager* shop = Game().shopManager.Get();
    const GameState state = Game().stateManager->CurrentGameState();
    // Photo mode passes even when the shop is closed.
    return shop && (state == GameState::PhotoMode || (ShopManager::LetsTheClockRun(state) && !shop->ShopIsClosed()));
}

Vec3 CameraMovement::Stored(Vec2 position) {
    return {position.x, position.y, CameraDepth};
}

void CameraMovement::Describe(Members& members) {
    members("movementSpeed", movementSpeed);
    members("minCameraPosition", minCameraPosition);
    members("maxCameraPosition", maxCameraPosition);
    members("roomMargin", roomMargin);
    members("zoomSpeed", zoomSpeed);
    members("zoomStepSize", zoomStepSize);
    members("minCameraSize", minCameraSize);
    members("maxCameraSize", maxCameraSize);
    members("zoomMovementSpeedModifier", zoomMovementSpeedModifier);
    members("minZoomForTutorial", minZoomForTutorial);
    members("listenerDepthMultiplier", listenerDepthMultiplier);
    members("listenerDepthOffset", listenerDepthOffset);
    members("startPosition", startPosition);
    members("startZoom", startZoom);
    // FramedView divides by the size, so zero is ruled out, and SetZoom needs a lower limit that
    // is not above the upper one.
    members.Check(minCameraSize > 0 && minCameraSize <= maxCameraSize, "minCameraSize", "must lie in 0..maxCameraSize");
    members.Check(movementSpeed > 0, "movementSpeed", "must be positive");
    members.Check(zoomSpeed > 0 && zoomStepSize > 0, "zoomSpeed", "must be positive, and so must zoomStepSize");
    members.Check(minCameraPosition.x < maxCameraPosition.x && minCameraPosition.y < maxCameraPosition.y,
                  "minCameraPosition", "must lie below maxCameraPosition");
    members.Check(roomMargin >= 0, "roomMargin", "must not be negative");
}

void CameraMovement::OnAttach() {
    camera = Object().Get<Camera>();
    pathCamera = Object().Add<PathCamera>();
    audioListener = Object().AddChild("AudioListener");
}

void CameraMovement::SceneAwake() {
    Game().cameraMovement = this;
    Game().gameCam = camera;
    Audio::SetListener(*audioListener);
    Object().SetPosition(startPosition);
    ApplySize(startZoom);
}

void CameraMovement::GameStart(BrinSaveGame& save) {
    // A new game keeps the start position and zoom that SceneAwake has set.
    if (save.metaData.isNew) return;
    Object().SetPosition(Clamped(save.cameraPosition.ToVec2()));
    SetZoom(save.cameraZoom);
}

void CameraMovement::SaveGame(BrinSaveGame& save) {
    save.cameraPosition = Stored(Object().Position());
    save.cameraZoom = Zoom();
}

float CameraMovement::Zoom() const {
    return camera->orthographicSize;
}

// Holds the size within the player's limits. The free camera and LoadPosition call ApplySize
// directly to go beyond them.
void CameraMovement::SetZoom(float size) {
    ApplySize(Clamp(size, minCameraSize, maxCameraSize));
}

void CameraMovement::Frame(const Rect& targets, const Rect& clear) {
    // A focus still running would overwrite the framed position in its next step.
    focusRoutine.Stop();
    const CameraView view =
        FramedView({Object().Position(), Zoom()}, Screen::Size().ToVec2(), targets, clear, maxCameraSize);
    SetZoom(view.size);
    // A view over the rooms' edge stays there, as one that a story moved does, until the player pans.
    Object().SetPosition(Clamped(view.position, view.position));
}

void CameraMovement::ApplySize(float size) {
    camera->orthographicSize = size;
    RepositionAudioListener();
}

void CameraMovement::RepositionAudioListener() {
    // At minCameraSize the depth is just the offset. With an offset of 0 and a multiplier of 2, a
    // size 3 units above the minimum gives -6.
    Audio::SetListenerDepth(listenerDepthOffset - listenerDepthMultiplier * (Zoom() - minCameraSize));
}

// Limits a position first to the fixed rectangle, then to the unlocked rooms plus roomMargin. With
// `from`, the room limits stretch to include that place, so a camera already outside is not pulled
// back but cannot get further out either. If the rooms end at cell 11 and the camera stands at 14,
// it may stay or return; once at 13, its next limit is 13.
Vec2 CameraMovement::Clamped(Vec2 position, std::optional<Vec2> from) const {
    const auto inRectangle = [this](Vec2 point) {
        return Vec2{Clamp(point.x, minCameraPosition.x, maxCameraPosition.x),
                    Clamp(point.y, minCameraPosition.y, maxCameraPosition.y)};
    };
    const Vec2 limited = inRectangle(position);
    std::optional<RoomBounds> rooms;
    for (const Handle<Room>& room : Game().roomManager->rooms) {
        if (!room || !room->unlocked) continue;
        if (rooms) {
            rooms->Encapsulate(room->cellSettings.bounds);
        } else {
            rooms = room->cellSettings.bounds;
        }
    }
    // Without an unlocked room the rectangle is the only limit.
    if (!rooms) return limited;

    // The floor is a diamond on the screen, so the camera is held over it in the cells' own directions.
    const Vec2 origin = FurnitureManager::Cell2World({0, 0});
    // Built from the world steps of one cell in x and in y, so the inverse turns a world point
    // into fractional cell coordinates, where the diamond is an upright rectangle.
    const Affine cellsToWorld{FurnitureManager::Cell2World({1, 0}) - origin,
                              FurnitureManager::Cell2World({0, 1}) - origin, origin};
    const Affine worldToCells = cellsToWorld.Inverse();
    const Vec2 cell = worldToCells.Point(limited);
    // A room from cell 2 with size 5 and a margin of 1 allows 1 to 8.
    Vec2 start = Vec2i{rooms->startX, rooms->startY}.ToVec2() - Vec2{roomMargin, roomMargin};
    Vec2 end =
        Vec2i{rooms->startX + rooms->sizeX, rooms->startY + rooms->sizeY}.ToVec2() + Vec2{roomMargin, roomMargin};
    if (from) {
        const Vec2 reach = worldToCells.Point(inRectangle(*from));
        start = {std::min(start.x, reach.x), std::min(start.y, reach.y)};
        end = {std::max(end.x, reach.x), std::max(end.y, reach.y)};
    }
    // Clamping along the cells can push the point out of the fixed rectangle, so that limit is
    // applied again and has the last word.
    return inRectangle(cellsToWorld.Point({Clamp(cell.x, start.x, end.x), Clamp(cell.y, start.y, end.y)}));
}

Vec2 CameraMovement::PixelsToWorld(Vec2 pixels) const {
    // The screen's height shows twice the size in world units: at size 5 and 1000 pixels, a move
    // of 50 pixels is 0.5 units.
    return pixels * (2 * Zoom() / static_cast<float>(Screen::Height()));
}

void CameraMovement::Update() {
    if (!GameManager::GameIsRunning || pathCamera->IsPlaying) return;
    if (cheatCamMode) StepFreeCamera();

    if (PlayerMayMove() && !IsFocusing()) {
        // Taken before zooming, because ZoomAtCursor shifts the camera without a clamp. Taken
        // later, it would make the shifted place itself count as allowed.
        const Vec2 from = Object().Position();
        StepZoom();
        StepPan(from);
    }
    // Also ends a drag whose release fell into a frame in which the camera stood still.
    if (!StateAllowsDragging() || !BrinInput::KeyPressed("Interface/MiddleClick")) moveCamWithMouse = false;
}

void CameraMovement::StepZoom() {
    // Wheel and pinch both start from this size, so a pinch replaces the zoom steps made earlier
    // in the same frame instead of adding to them.
    const float sizeBefore = Zoom();
    const bool wheelIsOverUI = BrinInput::IsPointerOverUI() && !BrinInput::IsGamePad();
    const float wheel = wheelIsOverUI ? 0 : BrinInput::GetScrollValue().y;
    if (wheel != 0) ZoomAtCursor(sizeBefore, wheel);

    if (BrinInput::KeyDown(InputConstants::ZOOM_IN)) {
        SetZoom(Zoom() - zoomStepSize);
        TutorialFlags::zoomedIn = true;
    }
    if (BrinInput::KeyDown(InputConstants::ZOOM_OUT)) {
        SetZoom(Zoom() + zoomStepSize);
        TutorialFlags::zoomedOut = true;
    }
    if (const float pinch = Game().touchscreenInput->TouchDeltaPinch(); pinch != 0) ZoomAtCursor(sizeBefore, pinch);
}

// Keeps the world point under the cursor in place, so the anchor must be read before the size
// changes. With the camera at 0 and the anchor at 4, halving the size makes the cursor show 2, and
// the camera moves by 2 to show 4 again. At a zoom limit the size stays the same and so does the
// position.
void CameraMovement::ZoomAtCursor(float sizeBefore, float amount) {
    const Vec2 cursor = BrinInput::CursorPosition();
    const Vec2 anchor = camera->ScreenToWorldPoint(cursor);
    SetZoom(sizeBefore - zoomSpeed * amount * Time::DeltaTime());
    Object().SetPosition(Object().Position() + anchor - camera->ScreenToWorldPoint(cursor));
    // Small turns of the wheel do not count: with startZoom 8 and minZoomForTutorial 2, the flags
    // need a size of 6 or 10.
    if (Zoom() <= startZoom - minZoomForTutorial) TutorialFlags::zoomedIn = true;
    if (Zoom() >= startZoom + minZoomForTutorial) TutorialFlags::zoomedOut = true;
}

void CameraMovement::StepPan(Vec2 from) {
    if (BrinInput::KeyDown("Interface/MiddleClick") && !BrinInput::IsPointerOverUI()) {
        moveCamWithMouse = true;
        // Without this the first step of the drag would jump by the distance from an older
        // position.
        lastMousePosition = BrinInput::MousePosition();
    }
    if (BrinInput::KeyUp("Interface/MiddleClick")) moveCamWithMouse = false;

    Vec2 movement;
    if (moveCamWithMouse) {
        const Vec2 mouse = BrinInput::MousePosition();
        // Old minus new, so the camera moves against the mouse and the floor seems to stick to it.
        movement = PixelsToWorld(std::exchange(lastMousePosition, mouse) - mouse);
    } else if (const Vec2 pan = Game().touchscreenInput->TouchDeltaPosition(); pan != Vec2{}) {
        movement = PixelsToWorld(pan);
    } else {
        const Vec2 direction =
            BrinInput::Instance().CheckForCursorOnScreenEdge().value_or(BrinInput::ReadValue("Game/RightStick"));
        // The speed grows with the size, so a pan crosses the screen at the same pace at any zoom.
        movement = direction * (movementSpeed * Zoom() * zoomMovementSpeedModifier * Time::DeltaTime());
    }
    // Runs even without movement, since the zoom before it may have shifted the camera past the
    // limits.
    Object().SetPosition(Clamped(Object().Position() + movement, from));
}

void CameraMovement::StepFreeCamera() {
    // The first step adopts the present zoom as its target, so that switching the mode on does not
    // set the camera zooming.
    if (!std::exchange(cheatCamInitialized, true)) cheatTargetZoom = Zoom();
    const float seconds = Time::DeltaTime();

    const float pull =
        BrinInput::ReadValue(InputConstants::LEFT_TRIGGER).x - BrinInput::ReadValue(InputConstants::RIGHT_TRIGGER).x;
    cheatTargetZoom = Clamp(cheatTargetZoom + pull * cheatZoomSpeed * seconds, cheatMinZoom, cheatMaxZoom);
    // The speed heads for a value proportional to the remaining distance, which slows the zoom
    // down as it nears its target.
    cheatCurrentZoomVelocity = Lerp(cheatCurrentZoomVelocity, (cheatTargetZoom - Zoom()) * cheatZoomAcceleration,
                                    seconds * cheatZoomAcceleration);
    ApplySize(Zoom() + cheatCurrentZoomVelocity * seconds);

    cheatCurrentVelocity = Lerp(cheatCurrentVelocity, BrinInput::ReadValue("Game/RightStick") * cheatMoveSpeed,
                                seconds * cheatMoveAcceleration);
    Object().SetPosition(Object().Position() + cheatCurrentVelocity * seconds);
}

// Stops an earlier focus first, as two routines would both set the position. The point is not
// clamped, so a story can show a place beyond the rooms.
void CameraMovement::Focus(Vec2 point, bool instant) {
    focusRoutine.Stop();
    if (instant) {
        Object().SetPosition(point);
    } else {
        focusRoutine = StartRoutine(FocusRoutine(point));
    }
}

void CameraMovement::Focus(const SceneObject& target) {
    Focus(target.Position());
}

void CameraMovement::Focus(Vec2i cell) {
    Focus(GridSettings::Furniture().CellToWorldCenter(cell));
}

Routine CameraMovement::FocusRoutine(Vec2 target) {
    const Vec2 start = Object().Position();
    for (float timer = 0; timer < FocusDuration;) {
        timer += Time::DeltaTime();
        const float eased = EasingUtility::EaseFromFunction(timer / FocusDuration, EasingMode::EaseInOutCubic);
        Object().SetPosition(Lerp(start, target, eased));
        co_await NextFrame();
    }
    // The last step can overshoot the duration: 0.49 plus a frame of 0.03 is 0.52, a ratio of
    // 1.04. This lands on the target exactly.
    Object().SetPosition(target);
}

void CameraMovement::SavePosition(const std::string& name) const {
    if (name.empty()) return;
    GameSettings::Instance().internalSettings.positions[name] = {Zoom(), Stored(Object().Position())};
    GameSettings::Instance().SettingsChanged();
}

void CameraMovement::LoadPosition(const std::string& name) {
    const CheatPosition* view = GameSettings::Instance().internalSettings.positions.Find(name);
    if (name.empty() || !view) return;
    Object().SetPosition(view->position.ToVec2());
    ApplySize(view->zoom);
    // The free camera's leftover speed and old zoom target would otherwise carry it away from the
    // loaded view.
    cheatCurrentVelocity = {};
    cheatCurrentZoomVelocity = 0;
    cheatTargetZoom = view->zoom;
}

} // namespace gleanwick
