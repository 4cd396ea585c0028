// The show and hide sequences: hook and signal order, parallel animations, cancellation.
#include "UITestFixture.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"

namespace uitest {
namespace {

// Records everything in one journal: the pop-up's hooks, its animations and the manager's signals
// all append to it, so a test can compare their relative order as a plain list of lines. Start
// returns an object whose done and error fields tell how a show or hide ended.
class UIEntityLifecycle : public UITest {
protected:
    // A pop-up listing `open` and `close` test animations that sit on its own object.
    void Make(std::function<void(PopUp&)> setup = nullptr) {
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {Entity(Template<PopUp>("Pop", [this, setup](PopUp& pop) {
            // The builder stores the animations in the fixture, so `open` and `close` refer to the
            // instance built most recently and are null until then.
            open = pop.GetSceneObject().AddComponent<TestAnimation>();
            open->journal = &j;
            open->tag = "open";
            close = pop.GetSceneObject().AddComponent<TestAnimation>();
            close->journal = &j;
            close->tag = "close";
            pop.SetOpenAnimations({{open}});
            pop.SetCloseAnimations({{close}});
            if (setup) setup(pop);
        }))};
        MakeManager(config);
        pop = manager->ResolveUIEntity<PopUp>();
        auto note = [this](const char* what) {
            return [this, what](const engine::Ref<quillon::UIEntity>& e) {
                // Compares with `pop` when the signal fires, not when it is subscribed. A signal
                // for another entity would be recorded with "?" and break the expected list.
                j.push_back(std::string("signal.") + what + (e.Get() == pop ? " Pop" : " ?"));
            };
        };
        signals.Add(manager->UiEntityShowBegin.Subscribe(note("ShowBegin")));
        signals.Add(manager->UiEntityShowEnd.Subscribe(note("ShowEnd")));
        signals.Add(manager->UiEntityHideBegin.Subscribe(note("HideBegin")));
        signals.Add(manager->UiEntityHideEnd.Subscribe(note("HideEnd")));
        // Drops what creation and wiring wrote, so the journal starts with the test's own calls.
        j.clear();
    }
    // Returns the journal without lines that start with "built" or mention OnCreation, leaving
    // just the steps of showing and hiding.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> out;
        for (const auto& line : j)
            if (line.rfind("built", 0) != 0 && line.find("OnCreation") == std::string::npos)
                out.push_back(line);
        return out;
    }

    PopUp* pop = nullptr;
    TestAnimation* open = nullptr;
    TestAnimation* close = nullptr;
    engine::CompositeDisposable signals;
};

TEST_F(UIEntityLifecycle, WithoutAnimationEverythingHappensInTheCall) {
    Make();
    auto shown = Start(pop->Show(false));
    EXPECT_TRUE(shown->done);
    auto hidden = Start(pop->Hide(false));
    EXPECT_TRUE(hidden->done);
    // Each hook comes before its signal. IsOpen changes between the begin signal and the end hook,
    // in both directions. The canvas is already on at OnShowBegin and still on at OnHideEnd, so
    // both hooks run while the entity is visible; it is switched off only after that.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{
                              "open.Reset", "close.Reset", "Pop.OnShowBegin open=0 canvas=1",
                              "signal.ShowBegin Pop", "Pop.OnShowEnd open=1 canvas=1", "signal.ShowEnd Pop",
                              "Pop.OnHideBegin open=1 canvas=1", "signal.HideBegin Pop", "open.Reset",
                              "close.Reset", "Pop.OnHideEnd open=0 canvas=1", "signal.HideEnd Pop"}));
    EXPECT_FALSE(pop->CanvasOn());
    EXPECT_FALSE(pop->RaycasterOn());
}

TEST_F(UIEntityLifecycle, WithAnimationTheEndStepsWaitForTheAnimations) {
    Make();
    auto shown = Start(pop->Show(true));
    // The call itself runs up to the start of the animation. What follows, from IsOpen to the end
    // signal, waits for later steps.
    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"open.Reset", "close.Reset", "Pop.OnShowBegin open=0 canvas=1",
                                        "signal.ShowBegin Pop", "open.BeforeStart", "open.Play"}));
    Step(3);
    EXPECT_TRUE(shown->done);
    EXPECT_EQ(Sequence().back(), "signal.ShowEnd Pop");
    j.clear();
    auto hidden = Start(pop->Hide(true));
    // A test animation needs three steps, so after two the hide is unfinished and the canvas must
    // still be on.
    Step(2);
    EXPECT_TRUE(pop->CanvasOn());  // still playing
    Step();
    EXPECT_TRUE(hidden->done);
    // Both animations are reset after the closing one has played, and before OnHideEnd, so the
    // next show starts from a clean pose.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Pop.OnHideBegin open=1 canvas=1", "signal.HideBegin Pop",
                                                    "close.BeforeStart", "close.Play", "close.Played",
                                                    "open.Reset", "close.Reset",
                                                    "Pop.OnHideEnd open=0 canvas=1", "signal.HideEnd Pop"}));
    EXPECT_FALSE(pop->CanvasOn());
}

TEST_F(UIEntityLifecycle, AnAnimatedShowCancelsARunningAnimatedHide) {
    Make();
    Start(pop->Show(false));
    j.clear();
    auto hidden = Start(pop->Hide(true));
    Step();
    auto shown = Start(pop->Show(true));
    // A hide clears IsOpen only after its animation. This one was cancelled before that, so the
    // entity has counted as open throughout.
    EXPECT_TRUE(pop->IsOpen.Value());
    Step(3);
    EXPECT_TRUE(hidden->done);  // ended quietly by the cancellation
    EXPECT_FALSE(hidden->error);
    EXPECT_TRUE(shown->done);
    EXPECT_TRUE(pop->CanvasOn());
    const auto seq = Sequence();
    // The hide had already announced its beginning, and cancelling doesn't take that back. Code
    // that listens must therefore accept a HideBegin that no HideEnd follows.
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "signal.HideBegin Pop"), 1);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "signal.HideEnd Pop"), 0);
    EXPECT_EQ(std::count_if(seq.begin(), seq.end(),
                            [](const std::string& l) { return l.rfind("Pop.OnHideEnd", 0) == 0; }),
              0);
    // The closing animation is itself stopped, not just ignored.
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "close.Played"), 0);
    // The canvas was on, so the show did not reset the animations.
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "open.Reset"), 0);
}

// Without the replacement of the token, the hide would switch the canvas off under the shown entity.
TEST_F(UIEntityLifecycle, AShowWithoutAnimationAlsoCancelsARunningAnimatedHide) {
    Make();
    Start(pop->Show(false));
    auto hidden = Start(pop->Hide(true));
    Step();
    // Goes through the manager rather than the entity, so the cancellation has to work on that
    // path as well.
    Start(manager->ShowPanel<PopUp>(false));
    // Longer than the three steps the hide needed, so a hide that had survived would have switched
    // the canvas off by now.
    Step(5);
    EXPECT_TRUE(hidden->done);
    EXPECT_TRUE(pop->IsOpen.Value());
    EXPECT_TRUE(pop->CanvasOn());
    EXPECT_TRUE(pop->RaycasterOn());
}

// The other direction: the show's end steps must not run on an entity hidden meanwhile.
TEST_F(UIEntityLifecycle, AHideWithoutAnimationAlsoCancelsARunningAnimatedShow) {
    Make();
    auto shown = Start(pop->Show(true));
    Step();
    auto hidden = Start(pop->Hide(false));
    // The hide finishes within the call even though a show is in progress.
    EXPECT_TRUE(hidden->done);
    Step(5);
    EXPECT_TRUE(shown->done);
    // The caller of the cancelled show sees a normal end, not an error.
    EXPECT_FALSE(shown->error);
    EXPECT_FALSE(pop->IsOpen.Value());
    EXPECT_FALSE(pop->CanvasOn());
    EXPECT_FALSE(pop->RaycasterOn());
    const auto seq = Sequence();
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "signal.ShowEnd Pop"), 0);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "open.Played"), 0);
    EXPECT_EQ(seq.back(), "signal.HideEnd Pop");
}

TEST_F(UIEntityLifecycle, DelaysCountUnscaledTimeFromTheStartOfTheStep) {
    TestAnimation* late = nullptr;
    Make([&](PopUp& p) {
        late = p.GetSceneObject().AddComponent<TestAnimation>();
        late->journal = &j;
        late->tag = "late";
        // The two tracks start in parallel, the second with a delay of 0.5 s.
        p.SetOpenAnimations({{open}, {late, true, 0.5f}});
    });
    j.clear();
    // With scaled time stopped, a delay or animation that counted scaled time would never end.
    engine::Time::SetTimeScale(0);
    auto shown = Start(pop->Show(true));
    EXPECT_EQ(Lines("open.Play").size(), 1u);
    EXPECT_TRUE(Lines("late.Play").empty());
    EXPECT_EQ(Lines("late.BeforeStart").size(), 1u);  // before any delay
    // 4 * 0.1 = 0.4 s is still short of the delay. Two more steps make 0.6 s, which is past it.
    Step(4, 0.1);
    EXPECT_TRUE(Lines("late.Play").empty());
    Step(2, 0.1);
    EXPECT_EQ(Lines("late.Play").size(), 1u);
    EXPECT_FALSE(shown->done);
    // The show ends with its slowest track: `late` needs its three steps after the delay, though
    // `open` finished long before.
    Step(3, 0.1);
    EXPECT_TRUE(shown->done);
}

// The tracks start together: one that fails at once ends the step for the caller, and the
// later tracks and the entity's own animation still start and play out.
TEST_F(UIEntityLifecycle, ATrackThatFailsAtOnceDoesNotKeepTheOthersFromStarting) {
    Make([&](PopUp& p) {
        auto* failing = p.GetSceneObject().AddComponent<TestAnimation>();
        failing->journal = &j;
        failing->tag = "failing";
        failing->failAtOnce = true;
        p.SetOpenAnimations({{failing}, {open}});
        // Gives the entity an animation of its own, two frames long, beside the listed tracks.
        p.ownAnimationFrames = 2;
    });
    auto shown = Start(pop->Show(true));
    ASSERT_TRUE(shown->done);
    // The error reaches the caller within the call, while the other animations have only just
    // started.
    EXPECT_TRUE(shown->error);
    EXPECT_EQ(Lines("failing.Play").size(), 1u);
    EXPECT_EQ(Lines("open.Play").size(), 1u);
    EXPECT_EQ(Lines("Pop.ShowAnimation start").size(), 1u);
    Step(3);
    EXPECT_EQ(Lines("open.Played").size(), 1u);
    EXPECT_EQ(Lines("Pop.ShowAnimation end").size(), 1u);
    // The failure stops the sequence before its end steps, so no end signal comes even though the
    // remaining animations finish.
    EXPECT_TRUE(Lines("signal.ShowEnd").empty());
}

TEST_F(UIEntityLifecycle, AFailingHookFailsTheCallerAndLeavesTheCanvasOn) {
    Make([](PopUp& p) { p.failOnShowBegin = true; });
    auto shown = Start(pop->Show(false));
    ASSERT_TRUE(shown->done);
    EXPECT_TRUE(shown->error);
    // The canvas goes on before the hook and isn't rolled back when the hook throws, while IsOpen
    // is set later and never gets that far. The entity is left visible but not open.
    EXPECT_TRUE(pop->CanvasOn());
    EXPECT_FALSE(pop->IsOpen.Value());
}

// Only buttons active when the wait for the manager ends are wired: one on an inactive object,
// and one made later, stay silent once active.
TEST_F(UIEntityLifecycle, ClicksOnWiredButtonsReachTheManagerAndOnlyThose) {
    engine::Ref<engine::Button> wired, asleep;
    auto addButton = [](engine::SceneObject& parent, const char* name) {
        auto* child = engine::SceneObject::Create(name);
        child->SetParent(&parent);
        return child;
    };
    Make([&](PopUp& p) {
        wired = addButton(p.GetSceneObject(), "Wired")->AddComponent<engine::Button>();
        engine::SceneObject* sleeping = addButton(p.GetSceneObject(), "Asleep");
        // Deactivated before the button is added, so the button is never active while the wiring
        // looks for buttons.
        sleeping->SetActive(false);
        asleep = sleeping->AddComponent<engine::Button>();
    });
    ASSERT_TRUE(asleep);
    // The wiring is over once Make returns. Waking this button, or adding one as below, doesn't
    // trigger another pass.
    asleep->GetSceneObject().SetActive(true);
    engine::Ref<engine::Button> late =
        addButton(pop->GetSceneObject(), "Late")->AddComponent<engine::Button>();
    int clicks = 0;
    signals.Add(manager->UiButtonClicked.Subscribe([&] { ++clicks; }));
    wired->Press();
    wired->Press();
    EXPECT_EQ(clicks, 2);
    asleep->Press();
    late->Press();
    // Still 2: the presses on the two unwired buttons did not reach the manager.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIEntityLifecycle, DisablingClearsTheShowtimeContainersAndKeepsIsOpen) {
    Make();
    Start(pop->Show(false));
    bool ended = false;
    // Whatever is put in this container lives as long as the entity is shown, and disabling the
    // object ends it too.
    pop->ShowtimeDisposables().Add(engine::Disposable::Create([&] { ended = true; }));
    pop->GetSceneObject().SetActive(false);
    EXPECT_TRUE(ended);
    // Disabling isn't a hide: the end steps that would clear IsOpen don't run.
    EXPECT_TRUE(pop->IsOpen.Value());
}

TEST_F(UIEntityLifecycle, AnEntityWithoutAManagerStaysInertAfterTheWait) {
    engine::LogCapture log;
    auto* object = engine::SceneObject::Create("Loose");
    // Make is not called, so there is no manager for this entity to find.
    auto* loose = object->AddComponent<PopUp>();
    // 31 steps of one second outlast the entity's wait for a manager, after which it gives up and
    // logs the error.
    Step(31, 1.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "<b>[PopUp]:</b> Couldn't get UIManager. The entity stays inert."));
    // Show must return at once with a logged error; waiting for a manager again would leave the
    // caller hanging.
    EXPECT_TRUE(Start(loose->Show())->done);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't show: UIManager is not available."));
    EXPECT_FALSE(loose->IsOpen.Value());
}

}  // namespace
}  // namespace uitest
