#pragma once
// A running engine on a manual clock, and a behaviour that records its hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<engine::ManualClock>()) { engine::Log::SetStderr(false); }
    ~EngineTest() override { engine::Log::SetStderr(true); }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { engine.Step(frames, dt); }
    engine::ManualClock& Clock() { return *engine.Manual(); }

    Journal j;  // declared before the engine: the engine's teardown still writes to it
    engine::Engine engine;
};

class Recorder : public engine::Behaviour {
public:
    Journal* journal = nullptr;
    std::string tag;
    bool recordFrames = false;

    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Adds a recorder; its Awake and OnEnable already ran when this returns (the object is active).
inline Recorder* AddRecorder(engine::SceneObject* object, Journal& journal, const std::string& tag) {
    // The journal must be known before Awake runs during the attach, so attach to an inactive
    // object first when the caller wants Awake recorded.
    bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    auto* r = object->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = tag;
    object->SetActive(wasActive);
    return r;
}

}  // namespace testing_support
