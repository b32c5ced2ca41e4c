/*
 * Puts a clickable till on the counter: Build adds a child object whose toggle component makes its
 * own picture, registers itself for picking and swaps the sprite on a click. The picture has to
 * exist before anything calls Show, which is why it is made on attaching.
 */
#include "floor/furniture/counter.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "input/selection/selection_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {
namespace {

constexpr const char* sfxOpen = "shop/register_open";
constexpr const char* sfxClose = "shop/register_close";
constexpr int AboveTheCounter = 1;

} // namespace

void RegisterToggle::Toggle() {
    Show(!isOpen);
    // Show has already flipped isOpen, so sound and statistic go by the new state; shutting the
    // drawer counts nothing.
    AudioExtensions::PlayOnce(isOpen ? sfxOpen : sfxClose);
    if (isOpen) PlatformIntegration::Instance().IncreaseStatistic("CashRegister", 1);
}

void RegisterToggle::MouseEnter() {
    picture->SetOutline(Color::White());
}

void RegisterToggle::MouseExit() {
    picture->ClearOutline();
}

void RegisterToggle::OnAttach() {
    picture = Object().Add<SpriteRenderer>(Sprite(), AboveTheCounter);
}

void RegisterToggle::Start() {
    colorID = Game().selectionManager->GetNextID();
    Game().selectionManager->Set(colorID, this);
    picture->SetPick(colorID);
}

void RegisterToggle::OnDestroy() {
    // The selection manager may be gone by the time the object is destroyed.
    if (GameManager::GameIsRunning && Game().selectionManager) Game().selectionManager->Unset(colorID, this);
}

void RegisterToggle::Show(bool open) {
    isOpen = open;
    picture->SetSprite(Sprite(open ? "furniture/Counter/till_open" : "furniture/Counter/till_closed"));
}

void Counter::Build(const FurnitureTemplate& design) {
    Furniture::Build(design);
    Object().AddChild("Register").Add<RegisterToggle>();
}

} // namespace gleanwick
