#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class Plate;

/// The bedside controls of the end-of-day screen: they dim it, which the shop remembers, and change the volume.
class SleepScreenDarkener : public BrinBehaviour {
public:
    void Brighter() { ChangeBrightness(1); }
    void Darker() { ChangeBrightness(-1); }
    void Louder() { ChangeVolume(0.1f); }
    void Quieter() { ChangeVolume(-0.1f); }

    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

protected:
    void OnAttach() override;

private:
    static constexpr int FullBrightness = 10;

    void ChangeBrightness(int step);
    void ChangeVolume(float step);
    void SetBrightness(int value);

    Handle<Plate> image;
    int brightness = FullBrightness;
};

} // namespace gleanwick
