/*
 * Plays a burst of sprites whose random values are all drawn at the start. Play fills the list,
 * Update moves and ages the particles until none is left, and Draw only reads them. Positions are
 * relative to the emitter, so a running burst follows its object.
 */
#include "engine/render/particles.h"

#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"

namespace gleanwick {

namespace {

constexpr float GrowingShare = 0.15f;
constexpr float ShrinkingShare = 0.5f;

// Not the game's generator: sparkles must not change how a seeded run plays.
RunLocal<RandomGenerator> chance;

float Within(Vec2 range) {
    return chance->Range(range.x, range.y);
}

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[chance->Range(0, static_cast<int>(choices.size()))];
}

} // namespace

Particles::Particles(ParticleBurst look) : burst(std::move(look)) {}

void Particles::Play() {
    particles.clear();
    for (int i = 0; i < burst.count; ++i) {
        // Each particle gets its own slice of the fan, so that a small burst is never lopsided.
        const float slice = (static_cast<float>(i) + chance->Value()) / static_cast<float>(burst.count);
        // With 4 particles over 0 to 360 degrees, the second one (i = 1) gets an angle between 90
        // and 180.
        const float angle = Lerp(burst.direction.x, burst.direction.y, slice) * DegreesToRadians;
        particles.push_back({.sprite = OneOf(burst.sprites),
                             .color = OneOf(burst.colors),
                             .position = burst.area * Vec2{Within({-1, 1}), Within({-1, 1})},
                             .velocity = Vec2{std::cos(angle), std::sin(angle)} * Within(burst.speed),
                             .spin = Within(burst.spin),
                             .scale = Within(burst.scale),
                             .lifetime = Within(burst.lifetime)});
    }
}

void Particles::Update() {
    if (particles.empty()) return;
    const float seconds = Time::DeltaTime();
    // The exponential makes the drag independent of the frame rate: two steps of half the time
    // multiply to the same factor as one whole step.
    const float kept = std::exp(-burst.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + burst.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Raised as the last step, so a handler that calls Play refills a list that is no longer being
    // walked. Stop empties the list without coming here.
    if (particles.empty()) onStopped.Raise();
}

void Particles::Draw(DrawList& list) {
    const Affine emitter = list.GetTransform();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Grows over the first 15% of the life, holds until half of it, then shrinks to nothing.
        // At life 0.075 and again at 0.75 the particle has half its scale.
        const float scale = particle.scale * Clamp01(life / GrowingShare) * Clamp01((1 - life) / ShrinkingShare);
        list.SetTransform(emitter * Affine::From(particle.position, particle.spin * particle.age, {scale, scale}));
        list.AddSprite(particle.sprite, particle.color);
    }
}

} // namespace gleanwick
