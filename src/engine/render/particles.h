#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/event.h"
#include "engine/render/renderer.h"

#include <vector>

namespace gleanwick {

/// What one burst looks like. Pairs are ranges that each particle draws from; lengths are in local units.
struct ParticleBurst {
    std::vector<Sprite> sprites;
    std::vector<Color> colors{Color{1, 1, 1, 1}};
    int count = 12;
    Vec2 lifetime{0.4f, 0.7f};
    Vec2 speed{1.5f, 3};
    Vec2 direction{0, 360}; // degrees, anticlockwise from the right
    Vec2 spin{-120, 120};   // degrees per second
    Vec2 scale{0.7f, 1.2f};
    Vec2 area{0, 0}; // half the size of the box that particles start in
    Vec2 gravity{0, 0};
    float drag = 3;
};

/// A one-shot burst of sprites that pop up, drift and shrink away, on real time.
class Particles : public Renderer {
public:
    explicit Particles(ParticleBurst look);

    /// Raised when the last particle has gone by itself.
    Event<> onStopped;
    ParticleBurst burst;

    void Play();
    void Stop() { particles.clear(); }
    bool IsPlaying() const { return !particles.empty(); }

protected:
    void Update() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float spin = 0;
        float scale = 1;
        float age = 0;
        float lifetime = 1;
    };

    std::vector<Particle> particles;
};

} // namespace gleanwick
