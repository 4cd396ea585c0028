#pragma once
// A small particle emitter: while playing it emits at a rate and in timed bursts for `duration`
// seconds (again and again when looping); each particle lives a start lifetime picked in
// [min, max], moves at a start speed in a random direction of the xy plane and fades out. It
// advances on scaled time in the frame step and is drawn as coloured squares in world space, after
// the sprites of a camera, by either backend.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraProjection;
class DrawList;

class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vector3 position;  // world space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    // Settings
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    int sortingOrder = 0;

    void Play();
    // Stops emitting; living particles finish their lives.
    void Stop();
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Advances the emitter and its particles by `dt` seconds (the frame step does this).
    void Simulate(float dt);
    void Draw(DrawList& list, const CameraProjection& camera) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void EmitOne();
    void EmitBetween(float from, float to);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitCarry = 0;
};

}  // namespace engine
