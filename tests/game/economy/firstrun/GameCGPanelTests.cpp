// The first-run chat on a stepped clock: it plays only without "MyChatGuide", its lines appear in
// their order and times, and its end stores the key and shows the first hint only while no car
// was bought.
#include "game/economy/firstrun/GameCGPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UIFactory.h"
#include "game/GameFixture.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/firstrun/GuidPanel.h"
#include "services/storage/Prefstore.h"

namespace {

namespace SaveKeys = tarnwick::SaveKeys;
using tarnwick::GameCGPanel;

// A step of 10 ms matches the chat's shortest wait, so even that one can be seen ending.
constexpr double Frame = 0.01;

// Plays the chat without a real clock: now is the time since the panel's first frame, and mark is
// when the last line was due or a reply was pressed.
class GameCGPanelTest : public game_test::GameTest {
protected:
    engine::SceneObject* Hidden(const char* name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::CreateUIObject(name, parent);
        object->SetActive(false);
        return object;
    }
    engine::Button* ReplyButton(const char* name, engine::SceneObject* parent) {
        engine::SceneObject* object = Hidden(name, parent);
        return object->AddComponent<engine::Button>();
    }
    // The canvas stays inactive until the panel has all its references, because activating it is
    // what starts the chat. The group begins transparent and closed to input, so changes to it
    // afterwards come from the panel.
    void Build() {
        auto* guideObject = engine::SceneObject::Create("Guide");
        guide = guideObject->AddComponent<tarnwick::GuidPanel>();
        guide->TouchAddCar_01 = Hidden("TouchAddCar_01", nullptr);

        engine::SceneObject* canvas = engine::CreateCanvas("Chat", 0);
        canvas->SetActive(false);
        group = canvas->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        panel = canvas->AddComponent<GameCGPanel>();
        panel->myCG = group;
        // Only the first entry spells out std::pair; the others take their type from it. The loop
        // assigns through the pointers, so the objects end up in the panel's fields.
        for (auto [ref, name] : {std::pair{&panel->MyChat_1, "MyChat_1"},
                                 {&panel->MyChat_2, "MyChat_2"},
                                 {&panel->MyChat_3, "MyChat_3"},
                                 {&panel->XMChat_1, "XMChat_1"},
                                 {&panel->XMChat_2, "XMChat_2"}})
            *ref = Hidden(name, canvas);
        panel->MyChatBtns_1 = ReplyButton("MyChatBtns_1", canvas);
        panel->MyChatBtns_2 = ReplyButton("MyChatBtns_2", canvas);
        panel->MyChatBtns_3 = ReplyButton("MyChatBtns_3", canvas);
        canvas->SetActive(true);
        Step(1, Frame);  // the first frame
        // Time starts after the first frame, so the waits in the tests don't include it.
        now = 0;
    }
    // The half frame of slack keeps rounding in the summed steps from adding or dropping a frame.
    // A negative duration runs no frame, which ExpectAfter relies on for very short waits.
    void RunFor(double seconds) {
        const double end = now + seconds;
        while (now + Frame / 2 < end) {
            now += Frame;
            Step(1, Frame);
        }
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetSceneObject().ActiveSelf();
    }
    // Gives an empty text both when there is no toast and when the current one is no longer
    // showing.
    std::string ToastText() const {
        engine::Toast* toast = engine::Toast::Current();
        return toast && toast->Showing() ? toast->Text() : "";
    }
    void Press(const engine::Ref<engine::Button>& button) {
        button->Press();
        mark = now;
    }
    // Checks that the next line appears `seconds` after the one before (or the press); each wait
    // of the chat ends in the frame after its time has passed.
    void ExpectAfter(double seconds, const std::function<bool()>& appeared, const char* what) {
        SCOPED_TRACE(what);
        // mark moves to the time the line is due, not to the time of the look, so the small
        // overshoot of each check does not add up over the chat. For a wait of 1 s the line is due
        // at 1.01 s; it must be absent at about 0.99 s and there at about 1.02 s.
        mark += seconds + Frame;
        RunFor(mark - now - Frame * 1.5);
        EXPECT_FALSE(appeared());
        RunFor(mark - now + Frame * 1.5);
        EXPECT_TRUE(appeared());
    }

    double now = 0, mark = 0;
    tarnwick::GuidPanel* guide = nullptr;
    engine::CanvasGroup* group = nullptr;
    GameCGPanel* panel = nullptr;
};

TEST_F(GameCGPanelTest, WithTheKeyStoredTheChatNeverShows) {
    // Stored before Build, since the panel decides whether to play as it starts.
    orvik::Prefstore::SetInt(SaveKeys::MyChatGuide, 1);
    Build();
    RunFor(10);
    EXPECT_FALSE(panel->Playing());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(Shown(panel->MyChatBtns_1));
    EXPECT_FALSE(guide->TouchAddCar_01_bool);
}

TEST_F(GameCGPanelTest, TheChatPlaysInItsOrderAndItsEndStoresTheKeyAndShowsTheFirstHint) {
    Build();
    ASSERT_TRUE(panel->Playing());
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    RunFor(1);
    // No press starts this wait, so the mark is set by hand. The fade takes 2 s; at half time the
    // ease-out gives 1 - 0.5 * 0.5 = 0.75, and the first reply appears when the fade is done.
    mark = now;
    EXPECT_GT(group->Alpha(), 0.5f);  // the quadratic ease-out is past half at half time
    EXPECT_LT(group->Alpha(), 1);
    ExpectAfter(
        1, [&] { return Shown(panel->MyChatBtns_1); }, "first reply");
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    Press(panel->MyChatBtns_1);
    EXPECT_FALSE(Shown(panel->MyChatBtns_1));
    ExpectAfter(
        0.01, [&] { return Shown(panel->MyChat_1); }, "my first line");
    ExpectAfter(
        1, [&] { return ToastText() == "数小时后...."; }, "hours later");
    ExpectAfter(
        2, [&] { return Shown(panel->XMChat_1); }, "her first answer");
    ExpectAfter(
        2, [&] { return Shown(panel->XMChat_2); }, "her second answer");
    ExpectAfter(
        1, [&] { return Shown(panel->MyChatBtns_2); }, "second reply");

    Press(panel->MyChatBtns_2);
    EXPECT_FALSE(Shown(panel->MyChatBtns_2));
    ExpectAfter(
        0.01, [&] { return Shown(panel->MyChat_2); }, "my second line");
    ExpectAfter(
        1, [&] { return ToastText() == "你被拉黑了...."; }, "blocked");
    ExpectAfter(
        2, [&] { return Shown(panel->MyChatBtns_3); }, "third reply");

    Press(panel->MyChatBtns_3);
    ExpectAfter(
        0.01, [&] { return Shown(panel->MyChat_3); }, "my vow");
    EXPECT_FALSE(orvik::Prefstore::HasKey(SaveKeys::MyChatGuide));  // not before the end
    ExpectAfter(
        2, [&] { return ToastText() == "努力赚钱去吧!"; }, "go and earn");
    // The key is stored and input is released together with the last toast, while the fade-out and
    // the hint are still to come.
    EXPECT_EQ(orvik::Prefstore::GetInt(SaveKeys::MyChatGuide, 0), 1);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    ExpectAfter(
        0.5, [&] { return guide->TouchAddCar_01_bool; }, "first hint");
    EXPECT_TRUE(guide->TouchAddCar_01->ActiveSelf());
    RunFor(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

// Here the stored key stands for the bought car. Each wait is a little longer than the sum of the
// steps checked in the test above: 0.01 + 1 + 2 + 2 + 1 = 6.01 s before the second reply, 0.01 + 1
// + 2 = 3.01 s before the third, with room for the extra frame each step takes.
TEST_F(GameCGPanelTest, AfterABoughtCarTheEndShowsNoHint) {
    orvik::Prefstore::SetInt(SaveKeys::MyTouchAddCarGuide, 1);
    Build();
    RunFor(2.05);
    panel->MyChatBtns_1->Press();
    RunFor(6.1);
    panel->MyChatBtns_2->Press();
    RunFor(3.1);
    panel->MyChatBtns_3->Press();
    RunFor(5);
    EXPECT_EQ(orvik::Prefstore::GetInt(SaveKeys::MyChatGuide, 0), 1);
    EXPECT_FALSE(guide->TouchAddCar_01_bool);
    EXPECT_FALSE(guide->TouchAddCar_01->ActiveSelf());
}

// The chat is still fading in at 1 s. Five more seconds would be ample for the second line and the
// third reply to appear if the press had counted.
TEST_F(GameCGPanelTest, RepliesDoNothingBeforeTheyAreShown) {
    Build();
    RunFor(1);
    panel->MyChatBtns_2->Press();  // hidden: a tap cannot reach it
    RunFor(5);
    EXPECT_FALSE(Shown(panel->MyChat_2));
    EXPECT_FALSE(Shown(panel->MyChatBtns_3));
}

}  // namespace
