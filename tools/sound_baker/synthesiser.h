#pragma once

#include "description.h"
#include "generators.h"

#include <map>
#include <string>

namespace gleanwick {

/// Turns lists of layers (docs/sound.md) into sound, with the instruments and patches that all banks share.
class Synthesiser {
public:
    /// What a layer hands down to the layers of the patch that it uses.
    struct Tuning {
        float transpose = 0.0f;
        float stretch = 1.0f;
        float breath = 0.0f;
        int depth = 0;
    };

    explicit Synthesiser(const Description& library);

    Waveform Render(const Description& layers, const Tuning& tuning, Dice& dice) const;

private:
    Waveform RenderLayer(const Description& layer, const Tuning& tuning, Dice& dice) const;
    Waveform RenderPatch(const Description& layer, Tuning tuning, Dice& dice) const;
    Waveform RenderNotes(const Description& layer, const Tuning& tuning) const;

    std::map<std::string, Instrument> instruments;
    Description patches;
};

} // namespace gleanwick
