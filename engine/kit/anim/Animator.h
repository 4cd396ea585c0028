#pragma once
// An animation controller of named states. Each state holds clips of known length (no poses are
// sampled: owners watch the states and their timings) and may take its playback rate from a
// float parameter. A cross-fade blends from the current state into another over a fixed number
// of seconds; while it runs the controller is "in transition". Time advances on scaled time in
// the frame step, so a time scale of 0 holds every state and fade.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/kit/mesh/AnimationClip.h"

namespace engine {

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

class Animator final : public Behaviour {
public:
    struct State {
        std::string name;
        std::vector<AnimationClipPtr> clips;
        // Empty: rate 1; else the rate is the parameter's value.
        std::string speedParameter;
    };

    // A parameter's identifier from its name (the same on every run).
    static int StringToHash(const std::string& name);

    // The first state added is the one the controller starts in.
    void AddState(State state);
    bool HasState(const std::string& name) const;
    void AddParameter(const std::string& name, float value = 0);

    // An unknown parameter is a logged error; reading one gives 0.
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;

    // Switches at once. An unknown state is a logged error and changes nothing.
    void Play(const std::string& state);
    // Blends into `state` over `seconds` (0 or less: at once). A fade started during another
    // replaces it, from the state the controller is in. An unknown state is a logged error and
    // changes nothing.
    void CrossFadeInFixedTime(const std::string& state, float seconds);

    // Only layer 0 exists; other layers are never in transition.
    bool IsInTransition(int layer = 0) const;
    const std::string& CurrentStateName() const { return _current; }
    // The state being blended into; empty outside a transition.
    const std::string& NextStateName() const { return _next; }
    const std::vector<AnimationClipPtr>& CurrentClips() const;
    const std::vector<AnimationClipPtr>& NextClips() const;
    // Seconds played of the current state (scaled by its rate).
    float CurrentStateTime() const { return _currentTime; }
    float TransitionProgress() const { return _fadeSeconds > 0 ? _fadeElapsed / _fadeSeconds : 0; }

    // Advances states and fades by `dt` seconds (the frame step does this).
    void Advance(float dt);

protected:
    void Update() override;

private:
    const State* Find(const std::string& name) const;
    float RateOf(const std::string& state) const;

    std::vector<State> _states;
    std::unordered_map<int, float> _parameters;
    std::string _current, _next;
    float _currentTime = 0, _nextTime = 0;
    float _fadeSeconds = 0, _fadeElapsed = 0;
};

}  // namespace engine
