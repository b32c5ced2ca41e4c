/*
 * Runs photo mode as three layers that are built hidden at attach: the viewfinder, a popup with
 * the shot just taken, and a popup that tells where it was kept. Opening and closing the
 * viewfinder also pushes and removes the `PhotoMode` game state. A successful shot goes into
 * `photo` and opens the second layer; keeping it sets `path` and opens the third. The back button
 * takes the layers away one at a time, topmost first.
 */
#include "ui/screens/photo_mode_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/assets/texture.h"
#include "engine/canvas/painter.h"
#include "engine/render/camera.h"
#include "input/touch/handheld_helpers.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/hud/bin.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

// `TakePhoto` gives the camera this mask for the one shot, so what lies on other layers stays out
// of the picture.
constexpr LayerMask maskToTakeInScreenshot = Layers::Default;
constexpr const char* shutterSfx = "menu/camera";
constexpr Color NoPhotoTint{0.5f, 0.5f, 0.5f, 1};

/// With its bin, which no darkening would keep the pointer from.
void ShowWhatIsCarried(bool show) {
    Game().uiManager->ShowDraggedObjectDuringUI(show);
    Game().uiManager->binUI->Object().SetActive(show);
}

/// The four corners of a viewfinder.
class FrameCorners : public Graphic {
    void Draw(Painter& painter, const Rect& area, const Rect& /*content*/) override {
        constexpr float Arm = 96;
        for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            const Vec2 corner = area.min + area.Size() * side;
            // Turns the corner's side into a direction towards the middle: side {1, 0} gives {-1,
            // 1}, so the arms run {-96, 96} from that corner.
            const Vec2 inwards = (Vec2{1, 1} - side * 2) * Arm;
            // The wide ink stroke goes first and the narrower cream one on top, which leaves a rim
            // of 3 units of ink on either side.
            for (const auto& [width, color] : {std::pair{14.0f, Palette::Ink}, std::pair{8.0f, Palette::Cream}}) {
                painter.Stroke({corner + Vec2{inwards.x, 0}, corner, corner + Vec2{0, inwards.y}}, width, color);
            }
        }
    }
};

} // namespace

void PhotoModeUI::OnAttach() {
    const auto add = [this](Widget widget, int order, Handle<SceneObject>& handle) {
        widget.OnCanvas(order).OnBack(this, &PhotoModeUI::HandleBackButton).As(handle).Hidden().Build(Object());
    };
    add(Viewfinder().Add<ZoomOnHandheld>(), CanvasOrder::Screens, panel);
    add(PhotoMade(), CanvasOrder::Popups, photoMadePopup);
    // One step above the other popup, which stays open underneath while this one shows.
    add(PhotoSaved(), CanvasOrder::Popups + 1, photoSavedPopup);
}

Widget PhotoModeUI::Viewfinder() {
    // The shutter button is silent because `TakePhoto` plays its own sound.
    return Stack(Widget("Corners").Add<FrameCorners>().Fill(44).MayOverlap(),
                 Pill(Label("Game/PhotoHint")).Padding({28, 10}).At(Anchors::Top, {0, -36}),
                 Row(IconButton("Folder", "ui/folder", 72).OnClick(this, &PhotoModeUI::OpenScreenshotFolder),
                     IconButton("Shutter", "ui/camera", 120)
                         .OnPlate(Theme::Primary, {.radius = 60})
                         .Silent()
                         .SelectedFirst()
                         .OnClick(this, &PhotoModeUI::TakePhoto),
                     CloseButton().Size(72).OnClick(this, &PhotoModeUI::Close))
                     .Gap(28)
                     .At(Anchors::Bottom, {0, 36}))
        .Named("Viewfinder")
        .Fill()
        .Appears(Entrance::Fade)
        .Navigable();
}

Widget PhotoModeUI::PhotoMade() {
    return Dialog(
        "PhotoMade",
        Column(Stack(Art().Named("Preview").Size(1120, 630).As(previewImage))
                   .OnPlate(Palette::Ink, PlateShape::Flat(4))
                   .Padding(Theme::Outline),
               Row(Button("Back", "Game/PhotoAnother").OnClick(this, &PhotoModeUI::ClosePhotoMadePopup),
                   Button("Save", "Game/PhotoKeep").Primary().SelectedFirst().OnClick(this, &PhotoModeUI::SavePhoto))
                   .AlignX(Align::Stretch))
            .Gap(28));
}

Widget PhotoModeUI::PhotoSaved() {
    // "Done" closes both popups and so leads back to the viewfinder, while the back button closes
    // just this one and returns to the preview.
    return Dialog("PhotoSaved",
                  Column(Icon("ui/folder", 110).AlignSelf(Align::Center), Title("Game/PhotoSavedTitle"),
                         Well(Caption().Centered().MaxLines(3).As(pathText)),
                         Row(Button("Folder", "Game/PhotoFolder").OnClick(this, &PhotoModeUI::OpenScreenshotFolder),
                             Button("Done", "General/Done")
                                 .Primary()
                                 .SelectedFirst()
                                 .OnClick(this, &PhotoModeUI::ClosePhotoSavePopup)
                                 .OnClick(this, &PhotoModeUI::ClosePhotoMadePopup))
                             .AlignX(Align::Stretch))
                      .Width(720));
}

void PhotoModeUI::Open() {
    // Keeps a second call from pushing the game state again.
    if (panel->IsActiveSelf()) return;
    panel->SetActive(true);
    Game().stateManager->gameState.Push(GameState::PhotoMode);
    ShowWhatIsCarried(false);
}

void PhotoModeUI::Close() {
    // On a closed viewfinder the lines below would switch HUD parts on that something else may
    // have hidden.
    if (!panel->IsActiveSelf()) return;
    // The popups are built on canvases of their own, beside the panel and not inside it, so hiding
    // the panel would leave them on screen.
    ClosePhotoSavePopup();
    ClosePhotoMadePopup();
    panel->SetActive(false);
    UIManager& ui = *Game().uiManager;
    ui.ShowIngameUI(true);
    ui.ShowInventoryUI(true);
    ui.ShowExtraGlyphsUI(true);
    ShowWhatIsCarried(true);
    Game().stateManager->gameState.Remove(GameState::PhotoMode);
}

void PhotoModeUI::HandleBackButton() {
    // The saved popup lies over the other one and is asked first; with neither open, back leaves
    // photo mode.
    if (photoSavedPopup->IsActiveSelf()) {
        ClosePhotoSavePopup();
    } else if (photoMadePopup->IsActiveSelf()) {
        ClosePhotoMadePopup();
    } else {
        Close();
    }
}

void PhotoModeUI::TakePhoto() {
    AudioExtensions::PlayOnce(shutterSfx);
    Camera& camera = *Game().gameCam;
    // The exchange hands back the usual mask, which is restored straight after the shot and before
    // the result is looked at, so a failed shot leaves the camera as it was too.
    const LayerMask usualMask = std::exchange(camera.cullingMask, maskToTakeInScreenshot);
    const std::shared_ptr<Texture> taken = PlatformIntegration::Instance().TryTakeScreenshot(camera);
    camera.cullingMask = usualMask;

    previewImage->SetSprite(taken ? Sprite(taken) : Sprite());
    previewImage->color = taken ? Color::White() : NoPhotoTint;
    // A failed shot opens no popup, and `photo` still holds the earlier one, or null if there was
    // none.
    if (!taken) return Log::Error("Failed to take photo. we should handle this at some point.");
    photo = taken;
    photoMadePopup->SetActive(true);
}

void PhotoModeUI::SavePhoto() {
    // With no photo taken yet there is nothing to write, and that ends the same way as a failed
    // write: `path` and the popups stay unchanged.
    const auto keptAt = photo ? PlatformIntegration::Instance().TrySaveScreenshot(*photo) : std::nullopt;
    if (!keptAt) return Log::Error("Failed to save photo. we should handle this at some point.");
    path = *keptAt;
    // The path is shown as it is, unlike the labels, which are given as terms.
    pathText->SetLiteral(path);
    photoSavedPopup->SetActive(true);
}

void PhotoModeUI::OpenScreenshotFolder() {
    PlatformIntegration::Instance().OpenScreenshotFolder();
}

void PhotoModeUI::ClosePhotoMadePopup() {
    photoMadePopup->SetActive(false);
}

void PhotoModeUI::ClosePhotoSavePopup() {
    photoSavedPopup->SetActive(false);
}

} // namespace gleanwick
