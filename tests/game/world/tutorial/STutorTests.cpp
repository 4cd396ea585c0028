// The tutorial's step machine over a small fixture: the save and configuration managers, a world
// manager without a map, a UI manager holding the finger and the text panel, and three buttons.
// The finger shows only while the base price is covered, steps already done pass at once, and
// the stored step count is where a restart resumes.
#include "game/world/tutorial/STutor.h"

#include <gmpxx.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/ecs/EcsWorld.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "game/GameFixture.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/tutorial/UIPTutorFinger.h"
#include "game/world/tutorial/UIPTutorText.h"

namespace {

using tarnwick::STutor;
using tarnwick::UIPTutorFinger;
using tarnwick::UIPTutorText;

// The authored base prices (assets/config/core.json).
constexpr int SpawnCost = 20, MergeCost = 10, UnlockCost = 500;

template <typename T>
quillon::UITemplatePtr PanelTemplate(const std::string& name) {
    return std::make_shared<quillon::UITemplate>(quillon::UITemplate{
        name, [name](engine::SceneObject& parent) {
            engine::SceneObject* root = engine::CreateUIObject(name, &parent);
            engine::RectTransform::Of(*root).Stretch();
            root->SetActive(false);
            T* panel = root->AddComponent<T>();
            if constexpr (std::is_same_v<T, UIPTutorFinger>) {
                engine::SceneObject* tip = engine::CreateUIObject("Finger", root);
                auto& rt = engine::RectTransform::Of(*tip);
                rt.SetAnchors({0, 0}, {0, 0});
                panel->_fingerRT = &rt;
                panel->_fingerImage1 = engine::CreateUIObject("Ring", tip)->AddComponent<engine::Image>();
                panel->_fingerImage2 = engine::CreateUIObject("Hand", tip)->AddComponent<engine::Image>();
            }
            root->SetActive(true);
            return root;
        }});
}

class STutorTest : public game_test::GameTest {
protected:
    STutorTest() { quillon::EcsWorld::Instance(); }

    // Prepares the save, then starts the managers, the UI and the tutorial.
    void Start(bool skipTutorial = false) {
        tarnwick::MConfig::Assets assets = game_test::AuthoredAssets();
        auto dev = std::make_shared<tarnwick::DevConfig>(*assets.devConfig);
        dev->SkipTutorial = skipTutorial;
        assets.devConfig = dev;
        AddConfig(assets);
        data = AddManager<tarnwick::MData>("MData", [](tarnwick::MData&) {});
        world = AddManager<tarnwick::MWorld>("MWorld", [](tarnwick::MWorld&) {});

        auto* root = engine::CreateCanvas("UI", 0);
        root->AddComponent<engine::CanvasGroup>();
        auto config = std::make_shared<quillon::UIConfig>();
        for (auto prefab :
             {PanelTemplate<UIPTutorFinger>("PTutorFinger"), PanelTemplate<UIPTutorText>("PTutorText")}) {
            quillon::UIEntityData entry;
            entry.Prefab = prefab;
            entry.LoadAtStartUp = true;
            config->UIEntities.push_back(entry);
        }
        quillon::UIManagerSettings settings;
        settings.UiConfig = config;
        settings.StartFaded = false;
        root->AddComponent<quillon::UIManager>(settings);

        // The buttons sit in a bar along the bottom, placed by their anchors as on the real screen.
        engine::SceneObject* canvas = engine::CreateCanvas("Bar", 1);
        engine::SceneObject* bar = engine::CreateUIObject("Bottom", canvas);
        auto& barRT = engine::RectTransform::Of(*bar);
        barRT.SetAnchors({0, 0}, {1, 0});
        barRT.SetPivot({0.5f, 0});
        barRT.SetSizeDelta({0, 240});
        barRT.SetAnchoredPosition({0, 0});
        const auto button = [bar](const char* name, float x) {
            engine::SceneObject* object = engine::CreateUIObject(name, bar);
            auto& rt = engine::RectTransform::Of(*object);
            rt.SetAnchors({0, 0}, {0, 0});
            rt.SetSizeDelta({160, 200});
            rt.SetAnchoredPosition({x, 110});
            return object;
        };
        addCar = button("AddCar", 90);
        merge = button("Merge", 270);
        addArea = button("AddArea", 630);

        auto* object = engine::SceneObject::Create("Tutorial");
        object->SetActive(false);
        tutor = object->AddComponent<STutor>();
        tutor->m_AddCarBtn = addCar;
        tutor->m_MergeBtn = merge;
        tutor->m_AddAreaBtn = addArea;
        object->SetActive(true);
        Step(30);
        finger = FindPanel<UIPTutorFinger>();
        text = FindPanel<UIPTutorText>();
        ASSERT_NE(finger, nullptr);
        ASSERT_NE(text, nullptr);
    }
    template <typename T>
    T* FindPanel() {
        return engine::Engine::Current()->Scenes().FindFirstActiveOfType<T>();
    }
    void SetMoney(long amount) {
        data->Money = mpz_class(amount);
        Step(20);  // the show or hide sequence runs
    }
    void Set(engine::ReactiveProperty<std::int32_t>& counter, int value) {
        counter = value;
        Step(20);
    }
    bool FingerShown() const { return finger->IsOpen.Value(); }
    // Where the finger's point and a button's centre are drawn, in screen pixels.
    engine::Vector2 FingerAt() const { return finger->_fingerRT->WorldRect().Center(); }
    static engine::Vector2 At(engine::SceneObject* button) {
        return engine::RectTransform::Of(*button).WorldRect().Center();
    }
    void ExpectFingerAt(engine::SceneObject* button) const {
        EXPECT_NEAR(FingerAt().x, At(button).x, 0.01f);
        EXPECT_NEAR(FingerAt().y, At(button).y, 0.01f);
    }
    int Steps() const { return data->TutorialStepsCompleted.Value(); }

    tarnwick::MData* data = nullptr;
    tarnwick::MWorld* world = nullptr;
    STutor* tutor = nullptr;
    UIPTutorFinger* finger = nullptr;
    UIPTutorText* text = nullptr;
    engine::SceneObject *addCar = nullptr, *merge = nullptr, *addArea = nullptr;
};

TEST_F(STutorTest, AFreshSaveWalksTheFourStepsWithTheFingerShownOnlyWhileThePriceIsCovered) {
    Start();
    ASSERT_EQ(Steps(), 0);
    SetMoney(SpawnCost - 1);
    EXPECT_FALSE(FingerShown());
    SetMoney(SpawnCost);  // a balance equal to the price buys
    EXPECT_TRUE(FingerShown());
    ExpectFingerAt(addCar);
    SetMoney(SpawnCost - 1);
    EXPECT_FALSE(FingerShown());

    SetMoney(1000);
    Set(data->CarsBought, 1);
    EXPECT_EQ(Steps(), 1);
    ExpectFingerAt(merge);
    EXPECT_FALSE(FingerShown());  // one bought car: no merge yet
    Set(data->CarsBought, 2);
    EXPECT_TRUE(FingerShown());
    SetMoney(MergeCost - 1);
    EXPECT_FALSE(FingerShown());
    SetMoney(MergeCost);
    EXPECT_TRUE(FingerShown());
    Set(data->CarsBought, 3);  // a third purchase before merging
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(Steps(), 1);

    Set(data->MergesBought, 1);
    EXPECT_EQ(Steps(), 2);
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(text->IsOpen.Value());
    SetMoney(100000);
    EXPECT_FALSE(FingerShown());  // the tap step has no finger
    world->SpeedIncreased = true;
    Step(20);
    EXPECT_FALSE(text->IsOpen.Value());
    EXPECT_EQ(Steps(), 3);
    EXPECT_TRUE(FingerShown());
    ExpectFingerAt(addArea);
    SetMoney(UnlockCost - 1);
    EXPECT_FALSE(FingerShown());
    SetMoney(UnlockCost);
    EXPECT_TRUE(FingerShown());

    Set(data->UnlocksBought, 1);
    EXPECT_EQ(Steps(), 4);
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(store->GetInt("TutorialStepsCompleted", -1), 4);
    Set(data->CarsBought, 0);
    SetMoney(100000);
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(text->IsOpen.Value());
}

TEST_F(STutorTest, SkipTutorialShowsNothing) {
    Start(/*skipTutorial=*/true);
    SetMoney(100000);
    Set(data->CarsBought, 1);
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(STutorTest, ASaveWithDoneStepsPassesThemAtOnceAndStopsAtTheFirstOpenOne) {
    store->SetInt("CarsBought", 2);
    store->SetInt("MergesBought", 1);
    Start();
    EXPECT_EQ(Steps(), 2);  // buy and merge done before: straight to the tap
    EXPECT_TRUE(text->IsOpen.Value());
    EXPECT_FALSE(FingerShown());
    // Purchases of other kinds do not end the tap step.
    Set(data->CarsBought, 3);
    Set(data->MergesBought, 2);
    SetMoney(100000);
    EXPECT_EQ(Steps(), 2);
    EXPECT_TRUE(text->IsOpen.Value());
}

struct Resume {
    int stored;
    bool fingerShown;
    bool textShown;
};

class STutorResumeTest : public STutorTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(STutorResumeTest, AStoredStepResumesThereAndFourOrMoreShowsNothing) {
    const Resume c = GetParam();
    store->SetInt("TutorialStepsCompleted", c.stored);
    store->SetString("Money", "100000");
    Start();
    EXPECT_EQ(Steps(), c.stored);
    EXPECT_EQ(FingerShown(), c.fingerShown);
    EXPECT_EQ(text->IsOpen.Value(), c.textShown);
    if (c.fingerShown) {
        ExpectFingerAt(addArea);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, STutorResumeTest,
                         ::testing::Values(Resume{3, true, false}, Resume{2, false, true},
                                           Resume{4, false, false}, Resume{9, false, false}));

TEST_F(STutorTest, OnePulseLoopPerPromptScalesBetweenOneAndThreeQuarters) {
    Start();
    SetMoney(1000);
    Set(data->CarsBought, 1);  // the merge prompt begins now
    Set(data->CarsBought, 2);
    const auto scale = [this] { return finger->_fingerRT->GetSceneObject().GetTransform().LocalScale().x; };
    // One loop: up over 0.25 s, hold 0.75 s, down over 0.25 s, hold 0.25 s; 1.5 s a cycle.
    float lowest = 2, highest = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step(1);
        lowest = std::min(lowest, scale());
        highest = std::max(highest, scale());
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_NEAR(lowest, 0.75f, 1e-4);
    // Both ends are held: over a cycle the scale rests at exactly 1 and at exactly 0.75 for
    // most of the time; a second loop on the same finger would keep it moving.
    int atTop = 0, atBottom = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        atTop += scale() == 1.0f;
        atBottom += scale() == 0.75f;
    }
    EXPECT_GE(atTop, 35);
    EXPECT_GE(atBottom, 10);
}

}  // namespace
