// The real game from an empty data folder, headless on its fixed time step: the loading scene
// decides the province against the loopback game service (or without one), loads "MainScene" in
// time, and the first-run chat plays until a player answers it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "e2e/support/GameFixture.h"
#include "e2e/support/LabelFit.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/managers/ManagersContainer.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/UI_DowShow.h"
#include "game/economy/firstrun/GameCGPanel.h"
#include "game/economy/firstrun/LoadingControl.h"
#include "game/world/tutorial/UIPTutorFinger.h"
#include "game/world/tutorial/UIPTutorText.h"
#include "scenes/Scenes.h"
#include "tools/loopback/LocationOptions.h"

namespace {

constexpr double TimeStep = 0.05;

class FirstRunTest : public e2e::GameFixture {
protected:
    // Runs the game; notes the game time at which "MainScene" became the active scene. A player,
    // when given, acts at the end of every frame.
    int Run(double seconds, const std::string& baseUrl, std::function<void(engine::Engine&)> player = nullptr,
            const std::string& screenshot = "") {
        e2e::RunOptions options;
        options.screenshot = screenshot;
        options.mainSceneOnly = false;
        if (!baseUrl.empty()) options.settings.emplace_back("game_service.base_url", baseUrl);
        long frame = 0;
        mainSceneAt.reset();
        return GameFixture::Run(
            seconds,
            [&](engine::Engine& engine) {
                ++frame;
                if (!mainSceneAt && engine.Scenes().ActiveScene().Name() == scenes::MainSceneName)
                    mainSceneAt = frame * TimeStep;
                // The lookup's answer comes over a real socket: give it real time while the province
                // is open, as a phone would (the game's clock does not wait for it).
                if (auto* control = engine.Scenes().FindFirstActiveOfType<tarnwick::LoadingControl>())
                    if (!control->Next && waitForAnswer)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (player) player(engine);
            },
            options);
    }
    std::optional<double> mainSceneAt;
    bool waitForAnswer = true;
};

TEST_F(FirstRunTest, TheServiceNamesTheProvince) {
    loopback::LoopbackService service;
    ASSERT_TRUE(service.Start(0));
    service.SetReply("/rank/getlocation", loopback::ProvinceReply("广东"));
    ASSERT_EQ(Run(6, service.BaseUrl()), 0);
    EXPECT_EQ(service.RequestCount("/rank/getlocation"), 1u);
    EXPECT_EQ(Store()->GetInt("MyAreaCode", -1), 14);
    ASSERT_TRUE(mainSceneAt);
    EXPECT_LT(*mainSceneAt, 2.0);
    EXPECT_FALSE(Store()->HasKey("MyChatGuide"));  // nobody answered the chat

    // The second start takes the stored province without asking.
    ASSERT_EQ(Run(3, service.BaseUrl()), 0);
    EXPECT_EQ(service.RequestCount("/rank/getlocation"), 1u);
    EXPECT_EQ(Store()->GetInt("MyAreaCode", -1), 14);
    service.Stop();
}

TEST_F(FirstRunTest, WithoutAServiceBeijingAtTheFirstLookAndASilentServiceAtTheTimeOut) {
    ASSERT_EQ(Run(4, ""), 0);  // every request fails at once
    EXPECT_EQ(Store()->GetInt("MyAreaCode", -1), 28);
    ASSERT_TRUE(mainSceneAt);
    EXPECT_GE(*mainSceneAt, 1.6);
    EXPECT_LT(*mainSceneAt, 1.9);

    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    loopback::LoopbackService service;
    ASSERT_TRUE(service.Start(0));
    service.SetReply("/rank/getlocation", loopback::Reply::NoAnswer());
    waitForAnswer = false;
    ASSERT_EQ(Run(7, service.BaseUrl()), 0);
    EXPECT_EQ(Store()->GetInt("MyAreaCode", -1), 28);
    ASSERT_TRUE(mainSceneAt);
    EXPECT_GE(*mainSceneAt, 5.1);
    EXPECT_LT(*mainSceneAt, 5.4);
    service.Stop();
}

// Answers the chat like a player: each reply once it has been on screen for half a second, up
// to `replies` of them.
class ChatPlayer {
public:
    explicit ChatPlayer(int replies = 3) : _replies(replies) {}
    void operator()(engine::Engine& engine) {
        auto* chat = engine.Scenes().FindFirstActiveOfType<tarnwick::GameCGPanel>();
        if (!chat || _answered >= _replies) return;
        const engine::Ref<engine::Button>* buttons[] = {&chat->MyChatBtns_1, &chat->MyChatBtns_2,
                                                        &chat->MyChatBtns_3};
        engine::Button* shown = buttons[_answered]->Get();
        if (!shown || !shown->GetSceneObject().ActiveInHierarchy()) {
            _shownFrames = 0;
            return;
        }
        if (++_shownFrames < 10) return;
        shown->Press();
        ++_answered;
        _shownFrames = 0;
    }
    int Answered() const { return _answered; }

private:
    int _replies;
    int _answered = 0;
    int _shownFrames = 0;
};

TEST_F(FirstRunTest, TheChatPlaysOnceAndItsEndIsStored) {
    auto player = std::make_shared<ChatPlayer>();
    ASSERT_EQ(Run(30, "", [player](engine::Engine& e) { (*player)(e); }), 0);
    EXPECT_EQ(player->Answered(), 3);
    auto store = Store();
    EXPECT_EQ(store->GetInt("MyChatGuide", 0), 1);

    // The second start skips it: no reply is ever shown.
    auto again = std::make_shared<ChatPlayer>();
    ASSERT_EQ(Run(8, "", [again](engine::Engine& e) { (*again)(e); }), 0);
    EXPECT_EQ(again->Answered(), 0);
}

// A new player: answers the chat, then taps wherever the finger points. When the merge step's
// finger stays hidden for want of cars it buys one more, as the add-car hint asks; when the text
// panel asks for a tap on the map it taps the bare map.
class TutorialPlayer {
public:
    void operator()(engine::Engine& engine) {
        chat(engine);
        if (++_frame - _lastTap < 10) return;
        auto* finger = engine.Scenes().FindFirstActiveOfType<tarnwick::UIPTutorFinger>();
        auto* text = engine.Scenes().FindFirstActiveOfType<tarnwick::UIPTutorText>();
        auto* bar = engine.Scenes().FindFirstActiveOfType<tarnwick::UI_DowShow>();
        auto* managers = quillon::ManagersContainer::Instance();
        auto* data = managers ? managers->Resolve<tarnwick::MData>() : nullptr;
        if (!finger || !text || !bar || !data || chat.Answered() < 3) return;
        fingerSeen = fingerSeen || finger->IsOpen.Value();
        const int step = data->TutorialStepsCompleted.Value();
        if (finger->IsOpen.Value()) {
            Tap(finger->_fingerRT->WorldRect().Center());
        } else if (step == 1 && data->CarsBought.Value() < 2 && bar->m_AddCarBtn) {
            Tap(engine::RectTransform::Of(bar->m_AddCarBtn->GetSceneObject()).WorldRect().Center());
        } else if (text->IsOpen.Value()) {
            Tap({300, 600});  // the map, away from the bars and the entry column
        }
    }
    bool fingerSeen = false;
    ChatPlayer chat;

private:
    void Tap(engine::Vector2 at) {
        engine::Input::InjectClick(at);
        _lastTap = _frame;
    }
    long _frame = 0, _lastTap = 0;
};

TEST_F(FirstRunTest, APlayerWhoFollowsTheFingerFinishesTheTutorialAndASecondStartShowsNothing) {
    auto player = std::make_shared<TutorialPlayer>();
    ASSERT_EQ(Run(900, "", [player](engine::Engine& e) { (*player)(e); }), 0);
    EXPECT_TRUE(player->fingerSeen);
    {
        auto store = Store();
        EXPECT_EQ(store->GetInt("TutorialStepsCompleted", -1), 4);
        EXPECT_GE(store->GetInt("CarsBought", 0), 2);
        EXPECT_GE(store->GetInt("MergesBought", 0), 1);
        EXPECT_GE(store->GetInt("UnlocksBought", 0), 1);
        EXPECT_EQ(store->GetInt("MyChatGuide", 0), 1);
    }
    auto again = std::make_shared<TutorialPlayer>();
    ASSERT_EQ(Run(20, "", [again](engine::Engine& e) { (*again)(e); }), 0);
    EXPECT_EQ(again->chat.Answered(), 0);
    EXPECT_FALSE(again->fingerSeen);
}

// Not a check: the screenshot of the chat with its bubbles, kept as a build artifact.
TEST_F(FirstRunTest, ScreenshotOfTheChat) {
    const auto shot = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "firstrun_chat.png";
    std::filesystem::create_directories(shot.parent_path());
    auto player = std::make_shared<ChatPlayer>(1);
    std::string overflowing = "(not measured)";
    ASSERT_EQ(Run(
                  10, "",
                  [player, &overflowing](engine::Engine& e) {
                      (*player)(e);
                      // The chat with its first answer given: every label fits its place.
                      if (player->Answered() == 1 && overflowing == "(not measured)")
                          overflowing = testing_support::Describe(testing_support::OverflowingLabels());
                  },
                  shot.string()),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(overflowing, "");
}

// The finger over the add-car button once the chat is answered, kept as a build artifact.
TEST_F(FirstRunTest, ScreenshotOfTheFinger) {
    const auto shot = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "firstrun_finger.png";
    std::filesystem::create_directories(shot.parent_path());
    auto player = std::make_shared<ChatPlayer>();
    bool pointing = false;
    std::string overflowing = "(not measured)";
    ASSERT_EQ(Run(
                  25, "",
                  [player, &pointing, &overflowing](engine::Engine& e) {
                      (*player)(e);
                      auto* finger = e.Scenes().FindFirstActiveOfType<tarnwick::UIPTutorFinger>();
                      auto* bar = e.Scenes().FindFirstActiveOfType<tarnwick::UI_DowShow>();
                      if (!finger || !bar || !bar->m_AddCarBtn) return;
                      const engine::Vector2 tip = finger->_fingerRT->WorldRect().Center();
                      const engine::Rect button =
                          engine::RectTransform::Of(bar->m_AddCarBtn->GetSceneObject()).WorldRect();
                      const bool was = pointing;
                      pointing = finger->IsOpen.Value() && button.Contains(tip);
                      if (pointing && !was)
                          overflowing = testing_support::Describe(testing_support::OverflowingLabels());
                  },
                  shot.string()),
              0);
    EXPECT_TRUE(pointing);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(overflowing, "");  // the tutorial's finger over the main screen
}

}  // namespace
