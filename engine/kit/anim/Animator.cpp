/*
 * Runs a small state machine over named states: a current one, an optional next one and a clock
 * for each. Play and CrossFadeInFixedTime choose the states, and Advance moves the clocks and ends
 * a fade when its seconds are used up. An empty _next is the sign that no fade is running, so it
 * has to be cleared whenever a fade ends. States are found by name in a linear search, parameters
 * by the hash of their name.
 */
#include "engine/kit/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// CurrentClips and NextClips return references, so with no state to show they need an empty list
// that outlives the call.
const std::vector<AnimationClipPtr>& NoClips() {
    static const std::vector<AnimationClipPtr> none;
    return none;
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned char gives names with bytes above 127 the same id whether plain
    // char is signed or not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The push may reallocate _states, so a list returned by CurrentClips or NextClips must not be
// held across this call. Find returns the first match, so a second state of the same name is never
// reached.
void Animator::AddState(State state) {
    // Must come before the push, which makes the list non-empty and moves the name out of `state`.
    if (_states.empty()) _current = state.name;
    _states.push_back(std::move(state));
}

bool Animator::HasState(const std::string& name) const {
    return Find(name) != nullptr;
}

void Animator::AddParameter(const std::string& name, float value) {
    _parameters[StringToHash(name)] = value;
}

void Animator::SetFloat(int id, float value) {
    auto it = _parameters.find(id);
    if (it == _parameters.end()) {
        Log::Error("Animator: no parameter with id " + std::to_string(id), &GetSceneObject());
        return;
    }
    it->second = value;
}

float Animator::GetFloat(int id) const {
    auto it = _parameters.find(id);
    return it == _parameters.end() ? 0.0f : it->second;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::RateOf(const std::string& name) const {
    const State* s = Find(name);
    // Rate 1 applies only when no parameter is named. A named parameter that was never added reads
    // as 0 and holds the state still.
    if (!s || s->speedParameter.empty()) return 1;
    return GetFloat(StringToHash(s->speedParameter));
}

void Animator::Play(const std::string& state) {
    if (!Find(state)) {
        Log::Error("Animator: no state named \"" + state + "\"", &GetSceneObject());
        return;
    }
    _current = state;
    _currentTime = 0;
    _next.clear();
    _fadeSeconds = _fadeElapsed = 0;
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds) {
    if (!Find(state)) {
        Log::Error("Animator: no state named \"" + state + "\"", &GetSceneObject());
        return;
    }
    // Leaves _fadeSeconds above 0 for as long as _next is set.
    if (seconds <= 0) {
        Play(state);
        return;
    }
    // Example: a 2 s fade from A to B interrupted after 0.5 s has progress 0.25, so A stays the
    // source; after 1.5 s it has 0.75, so B takes over with the time it has already played.
    if (!_next.empty()) {
        // The unfinished fade's target counts as reached once it weighs more than the source.
        if (TransitionProgress() >= 0.5f) {
            _current = _next;
            _currentTime = _nextTime;
        }
    }
    _next = state;
    _nextTime = 0;
    _fadeSeconds = seconds;
    _fadeElapsed = 0;
}

bool Animator::IsInTransition(int layer) const {
    return layer == 0 && !_next.empty();
}

const std::vector<AnimationClipPtr>& Animator::CurrentClips() const {
    const State* s = Find(_current);
    return s ? s->clips : NoClips();
}

const std::vector<AnimationClipPtr>& Animator::NextClips() const {
    const State* s = _next.empty() ? nullptr : Find(_next);
    return s ? s->clips : NoClips();
}

void Animator::Advance(float dt) {
    if (dt <= 0) return;
    _currentTime += dt * RateOf(_current);
    if (_next.empty()) return;
    _nextTime += dt * RateOf(_next);
    // The fade counts plain seconds; the rates scale only the two state clocks.
    _fadeElapsed += dt;
    // The small allowance keeps rounding in the summed steps from holding a fade open for one more
    // frame. The new state goes on from the time it gathered: after a 0.25 s fade at rate 2 it
    // stands at 0.5 s.
    if (_fadeElapsed + 1e-6f >= _fadeSeconds) {
        _current = _next;
        _currentTime = _nextTime;
        _next.clear();
        _fadeSeconds = _fadeElapsed = 0;
    }
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

}  // namespace engine
