/*
 * Runs a particle emitter from frame to frame: Update feeds the frame's time to Simulate, which
 * ages, moves and removes the living particles before it emits new ones. Emission by rate, by
 * burst or by hand ends in EmitOne, which drops new particles once maxParticles is reached. Stop
 * leaves _particles alone, so Simulate still has to run for them to fade and go.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake && !_playing) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

// Restarts the cycle at 0 with no carry; a call while already playing changes nothing, and
// particles still alive are kept.
void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _emitCarry = 0;
    EmitBetween(-1, 0);  // bursts at time 0
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Particle p;
    p.position = GetTransform().Position();
    const float angle = Random::Range(0.0f, 6.2831853f);
    p.velocity = Vector3{std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0};
    // The inner min and max let the two settings be given in either order.
    p.lifetime = std::max(0.0f, Random::Range(std::min(startLifetimeMin, startLifetimeMax),
                                              std::max(startLifetimeMin, startLifetimeMax)));
    p.size = startSize;
    p.color = startColor;
    _particles.push_back(p);
}

// Bursts whose time lies in (from, to] of the cycle.
void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : _particles) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    // Removal comes before emission, so new particles start at age 0 and first move in the next
    // step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing || dt == 0) return;

    float remaining = dt;
    while (remaining > 0 && _playing) {
        // A step stops at the end of the cycle: when looping with duration 1, _time 0.75 and dt
        // 0.5 give a step of 0.25, a wrap, then 0.25 more.
        const float step = std::min(remaining, std::max(0.0f, duration - _time));
        const float from = _time;
        _time += step;
        remaining -= step;
        _emitCarry += rateOverTime * step;
        const int whole = static_cast<int>(_emitCarry);
        // The fraction waits for later steps: 10 per second over 0.25 s emits 2 and carries 0.5.
        _emitCarry -= float(whole);
        Emit(whole);
        EmitBetween(from, _time);
        if (_time >= duration) {
            if (!looping) {
                _playing = false;
                break;
            }
            _time = 0;
            EmitBetween(-1, 0);
            // A zero duration uses up no time, so without this break a looping emitter would never
            // leave the loop.
            if (duration <= 0) break;
        } else if (step == 0) {
            break;
        }
    }
}

void ParticleSystem::Draw(DrawList& list, const CameraProjection& camera) const {
    for (const Particle& p : _particles) {
        const float fade = p.lifetime > 0 ? 1.0f - p.age / p.lifetime : 0.0f;
        Color color = p.color;
        color.a *= std::clamp(fade, 0.0f, 1.0f);
        if (color.a <= 0) continue;
        const float h = p.size * 0.5f;
        auto screen = [&](float dx, float dy) {
            return camera.ToScreen(Vector3{p.position.x + dx, p.position.y + dy, p.position.z});
        };
        Quad q{{screen(-h, -h), screen(-h, h), screen(h, h), screen(h, -h)}};
        if (q.Bounds().Overlaps(camera.Area())) list.Fill(q, color);
    }
}

}  // namespace engine
