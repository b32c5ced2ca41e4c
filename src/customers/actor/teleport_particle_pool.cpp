/*
 * Recycles the puffs of particles so that a new object is needed only when none is waiting. A
 * caller takes a puff with GetParticle and plays it; when its particles stop, the callback set in
 * Initialize hands it back to the pool, which deactivates it.
 */
#include "customers/actor/teleport_particle_pool.h"

#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void TeleportParticle::Initialize(TeleportParticlePool& particlePool) {
    SceneObject& cloud = Object().AddChild("Cloud");
    cloud.SetLocalPosition({0, 1.4f});
    particle = cloud.Add<Particles>(ParticleBurst{
        .sprites = {Sprite("bubbles/puff"), Sprite("bubbles/puff"), Sprite("bubbles/twinkle")},
        .count = 20,
        .speed = {0.6f, 2},
        .area = {0.45f, 1.2f},
        .gravity = {0, 1.5f},
    });
    particle->SetSortingLayer(SortingLayer::UI);
    particle->onStopped.Add(&particlePool, [this, &particlePool] { particlePool.ReturnParticle(*this); });
}

void TeleportParticle::Play() {
    particle->Play();
}

void TeleportParticle::Stop() {
    particle->Stop();
}

void TeleportParticlePool::Awake() {
    while (pool.size() < PRELOADED_COUNT) {
        ReturnParticle(CreateParticle());
    }
}

TeleportParticle& TeleportParticlePool::CreateParticle() {
    auto& particle = Object().AddChild("TeleportParticle").Add<TeleportParticle>();
    particle.Initialize(*this);
    return particle;
}

TeleportParticle& TeleportParticlePool::GetParticle() {
    // A puff made here joins the pool only when it is returned.
    if (pool.empty()) return CreateParticle();
    TeleportParticle& particle = *pool.back();
    pool.pop_back();
    particle.Object().SetActive(true);
    return particle;
}

void TeleportParticlePool::ReturnParticle(TeleportParticle& particle) {
    // A puff that is already waiting is ignored; stored twice, it could be handed to two callers
    // at once.
    if (std::ranges::count(pool, &particle) > 0) return;
    particle.Stop();
    particle.Object().SetActive(false);
    // With ten puffs waiting, an eleventh that comes back is destroyed, so a burst of effects does
    // not leave its objects behind.
    if (pool.size() < MaxKept) {
        pool.push_back(&particle);
    } else {
        particle.Object().Destroy();
    }
}

} // namespace gleanwick
