/*
 * Builds the loading picture hidden and lets a caller fade it, fill its bar and put a line of text
 * below; nothing here moves by itself except the bobbing shop front.
 */
#include "ui/screens/loading_screen.h"

#include "engine/render/animator.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

// One cycle takes 2.2 seconds: from 0 to 14 at 1.1 seconds and back to 0, so the loop restarts
// without a jump.
void Bob(SceneObject& object) {
    object.Add<Animator>().AddEntry(Clip().Position(object, {{0, {0, 0}}, {1.1f, {0, 14}}, {2.2f, {0, 0}}}).Loop());
}

} // namespace

void LoadingScreen::OnAttach() {
    Stack(Art("ui/day_sky").Edit<Image>([](Image& sky) { sky.fit = ImageFit::Cover; }).Fill(),
          Column(Art("ui/shop_front").Size(560, 480).Then(Bob),
                 Panel(Column(Heading("General/Loading").Centered(), ProgressBar(sceneLoadProgress, Palette::Gold),
                              Caption().Centered().As(sceneLoadInfo).Hidden())))
              .Width(560)
              .Gap(28)
              .At(Anchors::Center))
        .BlocksPointer()
        .OnCanvas(CanvasOrder::Loading)
        .As(element)
        .Hidden()
        .BuildInto(Object());
}

void LoadingScreen::Show(float opacity) {
    SetOpacity(opacity);
    element->ignoresPointer = false;
    Object().SetActive(true);
}

// The picture stays active and visible, so it can still fade while the pointer already passes
// through it; Show takes the pointer again.
void LoadingScreen::StopBlocking() {
    element->ignoresPointer = true;
}

void LoadingScreen::Hide() {
    Object().SetActive(false);
}

void LoadingScreen::SetOpacity(float opacity) {
    element->alpha = opacity;
}

void LoadingScreen::SetProgress(float fill) {
    sceneLoadProgress->fillAmount = fill;
}

void LoadingScreen::SetInfo(std::string_view text) {
    sceneLoadInfo->SetLiteral(std::string(text));
    sceneLoadInfo->Object().SetActive(!text.empty());
}

} // namespace gleanwick
