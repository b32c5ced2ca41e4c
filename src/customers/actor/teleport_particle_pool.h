#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class Particles;
class TeleportParticlePool;

/// The puff where a customer vanishes or is moved by force. It goes back to its pool when it has played.
class TeleportParticle : public Component {
public:
    void Initialize(TeleportParticlePool& particlePool);
    void Play();
    void Stop();

private:
    Handle<Particles> particle;
};

/// Keeps a few puffs ready.
class TeleportParticlePool : public Component {
public:
    static constexpr size_t PRELOADED_COUNT = 3;
    static constexpr size_t MaxKept = 10;

    TeleportParticle& GetParticle();
    void ReturnParticle(TeleportParticle& particle);

private:
    void Awake() override;
    TeleportParticle& CreateParticle();

    std::vector<TeleportParticle*> pool;
};

} // namespace gleanwick
