/*
 * Supplies what the UI manager tests share: recording entities, a scripted transition, a test
 * animation and a fixture that builds the manager. A test wraps component types in templates, puts
 * them in a UIConfig and passes that to MakeManager, which creates the root canvas and the manager
 * on it. Templates and hooks append to the one journal held by the fixture, so the order of events
 * across objects can be read from it. Calls that return a task go through Start(), which reports
 * completion in an Outcome, and frames pass only when the test steps the engine.
 */
#pragma once
// A UI manager on a root canvas over a manual-clock engine, test entities that journal their
// hooks with `IsOpen` and the canvas state, and a test animation that honours its token.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/managers/Managers.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelKinds.h"
#include "support/EngineFixture.h"

namespace uitest {

using testing_support::Journal;

// Journals every hook as "<tag>.<hook> open=<IsOpen> canvas=<canvas on>".
template <typename Base>
class Recording : public Base {
public:
    Journal* journal = nullptr;
    std::string tag;
    // Frames of unscaled time the entity's own show or hide animation runs; 0 ends at once.
    int ownAnimationFrames = 0;
    // Makes OnShowBegin throw.
    bool failOnShowBegin = false;

    // Reads the open flag and the canvas at the moment of the hook, so a line shows the state the
    // hook saw. Without a journal nothing is recorded, and an entity without a canvas is noted as
    // canvas=0.
    void Note(const std::string& what) {
        if (!journal) return;
        auto* canvas = this->GetSceneObject().template GetComponent<engine::Canvas>();
        journal->push_back(tag + "." + what + " open=" + (this->IsOpen.Value() ? "1" : "0") +
                           " canvas=" + (canvas && canvas->Enabled() ? "1" : "0"));
    }
    bool CanvasOn() const {
        return this->GetSceneObject().template GetComponent<engine::Canvas>()->Enabled();
    }
    bool RaycasterOn() const {
        return this->GetSceneObject().template GetComponent<engine::GraphicRaycaster>()->Enabled();
    }
    quillon::UIManager* Manager() const { return this->_uiManager.Get(); }

protected:
    engine::Task<void> OnCreation() override {
        Note("OnCreation");
        co_return;
    }
    void OnShowBegin() override {
        Note("OnShowBegin");
        // Thrown after the note, so the journal still shows that the hook was entered.
        if (failOnShowBegin) throw std::runtime_error("show begin failed");
    }
    engine::Task<void> ShowAnimation(engine::CancellationToken ct) override {
        return Own("ShowAnimation", ct);
    }
    void OnShowEnd() override { Note("OnShowEnd"); }
    void OnHideBegin() override { Note("OnHideBegin"); }
    engine::Task<void> HideAnimation(engine::CancellationToken ct) override {
        return Own("HideAnimation", ct);
    }
    void OnHideEnd() override { Note("OnHideEnd"); }

private:
    // With 0 frames it ends without a journal line, so hook sequences stay free of animation
    // entries. With 2 it notes the start, waits two frames and notes the end; a token that fires
    // in between ends the wait, and the end line is missing. The name is taken by value because it
    // must last across the waits.
    engine::Task<void> Own(std::string name, engine::CancellationToken ct) {
        if (ownAnimationFrames <= 0) co_return;
        Note(name + " start");
        for (int i = 0; i < ownAnimationFrames; ++i) co_await engine::NextFrame(ct);
        Note(name + " end");
    }
};

// Entities are registered by exact class and a second one of a class is refused, so each entity
// that must coexist with others needs a class of its own.
class WindowA : public Recording<quillon::UIWindow> {};
class WindowB : public Recording<quillon::UIWindow> {};
class PanelP : public Recording<quillon::UIWindowDependentPanel> {};
class PanelQ : public Recording<quillon::UIWindowDependentPanel> {};
class PanelDefault : public Recording<quillon::UIDefaultPanel> {};
class PopUp : public Recording<quillon::UIPopUpPanel> {};
class OnTop : public Recording<quillon::UIOnTopPanel> {};
class Bare : public Recording<quillon::UIEntity> {};

// Plays `frames` frames of unscaled time per Play, ending by cancellation when the token fires.
class TestAnimation : public quillon::UIAnimation {
public:
    Journal* journal = nullptr;
    std::string tag;
    int frames = 3;
    // Makes Play fail before its first frame.
    bool failAtOnce = false;

    void BeforeStart() override { Note("BeforeStart"); }
    void ResetDefaultState() override { Note("Reset"); }
    engine::Task<void> Play(engine::CancellationToken ct) override {
        Note("Play");
        // "Play" is already in the journal at this point, and the exception reaches whoever awaits
        // the task.
        if (failAtOnce) throw std::runtime_error("animation failed");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame(ct);
        Note("Played");
    }
    engine::Task<void> OnCreation() override {
        Note("OnCreation");
        co_return;
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};

// A transition that, over the frames, executes the signals named in its script: "close",
// "task" (awaits the caller's task), "open", "wait" (one frame), "fail", "sets" (records the
// names of the closing, staying and opening panels).
class ScriptedTransition : public quillon::UITransition {
public:
    // By default the old window closes first, the caller's task is awaited with neither signal
    // pending, and the next window opens last. Tests reorder or drop steps to try other sequences.
    std::vector<std::string> script{"close", "task", "open"};
    Journal* journal = nullptr;
    std::vector<std::string> closing, staying, opening;
    bool CanvasOn() const { return GetSceneObject().GetComponent<engine::Canvas>()->Enabled(); }
    bool RaycasterOn() const { return GetSceneObject().GetComponent<engine::GraphicRaycaster>()->Enabled(); }

protected:
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow>, engine::Ref<quillon::UIWindow>,
                                  TaskFactory taskToAwait) override {
        // Steps run strictly in order, and each is noted before it acts, so a failing step still
        // appears while those after it do not. A word that is not recognised is only noted.
        for (const std::string& step : script) {
            if (journal) journal->push_back("transition." + step);
            if (step == "close") CloseCurrentWindow.Execute();
            if (step == "open") OpenNextWindow.Execute();
            if (step == "task") co_await taskToAwait();
            if (step == "wait") co_await engine::NextFrame();
            if (step == "fail") throw std::runtime_error("transition failed");
            if (step == "sets") {
                // The sets are read when this step is reached, so its position relative to "close"
                // and "open" decides which state is captured.
                closing = Names(GetClosingPanels());
                staying = Names(GetStayingPanels());
                opening = Names(GetOpeningPanels());
            }
        }
    }

private:
    // Keeps names and not pointers, so the lists can still be compared after the panels are gone.
    static std::vector<std::string> Names(const std::vector<quillon::UIPanel*>& panels) {
        std::vector<std::string> out;
        for (const quillon::UIPanel* panel : panels) out.push_back(panel->GetSceneObject().Name());
        return out;
    }
};

// A root task's outcome.
struct Outcome {
    // Also set when the task failed, so success means done with an empty error.
    bool done = false;
    std::exception_ptr error;
};

// Catches everything, so a failure ends up in the outcome and does not escape from the root task.
// The outcome is shared, which lets either the test or the task finish first.
inline engine::Task<void> Observe(engine::Task<void> task, std::shared_ptr<Outcome> outcome) {
    try {
        co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// Nothing is caught here, unlike in Observe: if the task throws, done stays false. The value is
// stored before done is set, so a finished outcome implies a filled slot.
template <typename T>
engine::Task<void> ObserveValue(engine::Task<T> task, std::shared_ptr<Outcome> outcome,
                                std::shared_ptr<T> value) {
    *value = co_await task;
    outcome->done = true;
}

class UITest : public testing_support::EngineTest {
protected:
    // A template that makes an object named `name` under the parent with a T on it.
    template <typename T>
    quillon::UITemplatePtr Template(const std::string& name, std::function<void(T&)> setup = nullptr) {
        // The factory captures the fixture to reach its journal, so a template must not be used
        // after the fixture has gone.
        return std::make_shared<quillon::UITemplate>(quillon::UITemplate{
            name, [this, name, setup](engine::SceneObject& parent) {
                auto* object = engine::SceneObject::Create(name);
                object->SetParent(&parent);
                T* component = object->AddComponent<T>();
                // Decided at compile time by the members T has. Recording types get both tag and
                // journal here, while ScriptedTransition has no tag and receives its journal from
                // the check below.
                if constexpr (requires { component->tag; }) {
                    component->journal = &j;
                    component->tag = name;
                }
                if constexpr (requires { component->journal; }) component->journal = &j;
                // Runs after the journal and tag are set, so a test's setup can replace them.
                if (setup) setup(*component);
                j.push_back("built " + name + " frame=" + std::to_string(engine::Time::FrameCount()));
                return object;
            }});
    }

    quillon::UIEntityData Entity(quillon::UITemplatePtr prefab, bool atStartUp = true) {
        quillon::UIEntityData data;
        data.Prefab = std::move(prefab);
        data.LoadAtStartUp = atStartUp;
        return data;
    }

    // `beforeAwake` sees the manager before its creation hook has run.
    quillon::UIManager* MakeManager(std::shared_ptr<quillon::UIConfig> config,
                                    quillon::UIManagerSettings settings = {},
                                    std::function<void(quillon::UIManager&)> beforeAwake = nullptr) {
        auto* root = engine::SceneObject::Create("Canvas");
        root->SetLayer(engine::UILayer);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        root->AddComponent<engine::CanvasGroup>();
        settings.UiConfig = std::move(config);
        // An inactive root holds back the manager's creation hook until SetActive(true), which
        // gives the callback its chance to subscribe. Without a callback the root stays active and
        // the hook runs as the component is added.
        if (beforeAwake) root->SetActive(false);
        manager = root->AddComponent<quillon::UIManager>(settings);
        if (beforeAwake) {
            beforeAwake(*manager);
            root->SetActive(true);
        }
        return manager.Get();
    }

    // The task runs up to its first wait before this returns, so done can already be true without
    // a Step.
    std::shared_ptr<Outcome> Start(engine::Task<void> task) {
        auto outcome = std::make_shared<Outcome>();
        engine.Tasks().Start(Observe(std::move(task), outcome));
        return outcome;
    }

    // Journal lines that start with `prefix`, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : j)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    std::string LayerOf(const engine::Component& c) const {
        const engine::SceneObject* parent = c.GetSceneObject().Parent();
        return parent ? parent->Name() : "";
    }

    // Reads as empty once the manager is destroyed, which the raw pointer returned by MakeManager
    // cannot show.
    engine::Ref<quillon::UIManager> manager;
};

}  // namespace uitest
