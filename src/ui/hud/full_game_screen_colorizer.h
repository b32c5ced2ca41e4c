#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

namespace gleanwick {

class Plate;

/// Darkens the closed shop, and tints the top of the screen while the clock stands still.
class FullGameScreenColorizer : public BrinBehaviour {
public:
    void BeforeGameStart(BrinSaveGame& save) override;
    void QuitGame() override;

    Color darkColor = Color::Hex(0x2f2452).WithAlpha(0.55f);
    float fadeTime = 0.5f;

protected:
    void OnAttach() override;
    void Update() override;

private:
    void OnShopStateChanged();
    Routine Darken();
    void UpdateTint();

    Handle<Plate> image;
    Handle<SceneObject> paintShopImage;
    RoutineHandle darkening;
};

} // namespace gleanwick
