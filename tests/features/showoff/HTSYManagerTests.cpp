// The show-off panel: its 30-area gate and its intro once per save, gifts that count videos
// across a restart, the anger panel from 100, idle lines only while shown, and the open
// button's hint.
#include <gtest/gtest.h>

#include "engine/ui/UIFactory.h"
#include "features/FeatureFixture.h"
#include "features/showoff/HTSYManager.h"
#include "features/showoff/HTSYView.h"

namespace features_test {
namespace {

using platform::AdScript;

// Drives the show-off panel through its public methods and reads back toasts, texts, active flags
// and stored keys. Build makes the panel and a separate open button, and Watch plays one gift
// against one scripted video outcome. Restart destroys both objects but leaves the store, so
// whatever survives it was read from saved keys. The tests call BootMoneyLayer before Build, and
// ArmVideos before any Watch.
class ShowOffTest : public FeatureTest {
protected:
    features::HTSYManager* Build() {
        manager = features::BuildHTSYPanel(RICH_ASSET_DIR);
        engine::SceneObject* open = engine::CreateUIObject("Open", nullptr, {0, 0}, {10, 10});
        // The order matters: Hint is the third child, and the blink test fetches it as Child(2).
        // All three start inactive, so a hint that is active later was switched on by the panel.
        for (const char* child : {"Icon", "Caption", "Hint"})
            engine::CreateUIObject(child, open)->SetActive(false);
        manager->OpenHTSYBtn = open->AddComponent<engine::Button>();
        Step();
        return manager;
    }
    // The button has no parent, so it must be destroyed separately from the panel. Build then
    // overwrites manager, so a pointer taken from the old panel must not be used afterwards.
    void Restart() {
        engine::SceneObject::Destroy(&manager->OpenHTSYBtn->GetSceneObject());
        engine::SceneObject::Destroy(&manager->GetSceneObject());
        Step();
        Build();
    }
    // The outcome is queued before the gift asks for its video, and half a second then runs so
    // that the result has arrived before the caller checks anything.
    void Watch(void (features::HTSYManager::*gift)(), AdScript outcome = AdScript::Reward()) {
        NextVideo(outcome);
        (manager->*gift)();
        Run(0.5);
    }
    // The bubble's scale doubles as its visibility: 0 is hidden and 2 is fully open.
    float Bubble() const { return manager->dialogBox->GetTransform().LocalScale().x; }

    features::HTSYManager* manager = nullptr;
};

TEST_F(ShowOffTest, ThirtyAreasOpenItAndTheIntroPlaysOncePerSave) {
    BootMoneyLayer(0, 29);
    Build();
    manager->OpenHTSY();
    EXPECT_EQ(Toasted(), "解锁30个省份后可进入");
    EXPECT_FALSE(manager->isShow);
    // A refused attempt must not write the key, or the player would later enter without ever
    // seeing the intro.
    EXPECT_FALSE(store->HasKey("OpenHTSY"));

    data->AreasOpened.SetValue(30);
    manager->OpenHTSY();
    EXPECT_TRUE(manager->isShow);
    EXPECT_FLOAT_EQ(manager->MyPanelCanvas->Alpha(), 1);
    EXPECT_EQ(store->GetInt("OpenHTSY", 0), 1);
    Step();
    EXPECT_TRUE(manager->Dialogpanel_Bg->ActiveSelf());
    EXPECT_FALSE(manager->DialogXMShow[0]->ActiveSelf());
    // The first figure is still hidden one frame after opening and is out by 0.35 s. Its reply
    // button follows within another second, so the player cannot answer before the line is there.
    Run(0.35);
    EXPECT_TRUE(manager->DialogXMShow[0]->ActiveSelf());
    EXPECT_FALSE(manager->MyDialogBtn[0]->GetSceneObject().ActiveSelf());
    Run(1);
    EXPECT_TRUE(manager->MyDialogBtn[0]->GetSceneObject().ActiveSelf());
    manager->ClickMyDialogBtn1();
    EXPECT_FALSE(manager->MyDialogBtn[0]->GetSceneObject().ActiveSelf());
    // The reply hides its button at once, but the swap from the first figure to the second takes
    // up to 1.1 s.
    Run(1.1);
    EXPECT_FALSE(manager->DialogXMShow[0]->ActiveSelf());
    EXPECT_TRUE(manager->DialogXMShow[1]->ActiveSelf());
    Run(1);
    EXPECT_TRUE(manager->MyDialogBtn[1]->GetSceneObject().ActiveSelf());
    manager->ClickMyDialogBtn2();
    EXPECT_FALSE(manager->Dialogpanel_Bg->ActiveSelf());
    EXPECT_EQ(Toasted(), "快炫耀财富让小美打脸吧!");

    Restart();
    manager->OpenHTSY();
    // Two seconds is longer than the first figure and its button needed above, so an intro started
    // by mistake would be visible here.
    Run(2);
    EXPECT_TRUE(manager->isShow);
    EXPECT_FALSE(manager->Dialogpanel_Bg->ActiveSelf());
}

TEST_F(ShowOffTest, GiftsCountTheirVideosAcrossARestart) {
    BootMoneyLayer(0, 30);
    ArmVideos();
    Build();
    // Gift 2 takes two videos: the first only moves the counter to 1/2 and adds no anger, the
    // second resets it to 0/2 and adds 5.
    Watch(&features::HTSYManager::sendGift2);
    EXPECT_EQ(Toasted(), "观看成功");
    EXPECT_EQ(manager->Gift_2_Ads_T->Text(), "(1/2)");
    EXPECT_EQ(manager->Intimacy(), 0);
    Restart();
    EXPECT_EQ(manager->Gift_2_Ads_T->Text(), "(1/2)");
    Watch(&features::HTSYManager::sendGift2, AdScript::Close());  // a closed video counts nothing
    EXPECT_EQ(manager->Gift_2_Ads_T->Text(), "(1/2)");
    Watch(&features::HTSYManager::sendGift2);
    EXPECT_EQ(Toasted(), "炫耀成功!怒气值+5");
    EXPECT_EQ(manager->Gift_2_Ads_T->Text(), "(0/2)");
    EXPECT_EQ(manager->Intimacy(), 5);
    EXPECT_EQ(manager->IntimacyText->Text(), "5");
    EXPECT_EQ(manager->dialogBox_text->Text(), "这跑车挺帅的,二宝你玩真的???");
    EXPECT_EQ(manager->FxParentTrans->ChildCount(), 1u);

    // Three videos complete gift 3, so the anger goes from 5 to 15. Gift 1 needs a single video
    // and adds 2, which gives the 17 found in the store.
    for (int i = 0; i < 3; ++i) Watch(&features::HTSYManager::sendGift3);
    EXPECT_EQ(Toasted(), "炫耀成功!怒气值+10");
    EXPECT_EQ(manager->Gift_3_Ads_T->Text(), "(0/3)");
    Watch(&features::HTSYManager::sendGift1);
    EXPECT_EQ(Toasted(), "炫耀成功!怒气值+2");
    EXPECT_EQ(manager->dialogBox_text->Text(), "切,我家老王也买得起!");
    EXPECT_EQ(store->GetInt("HTSYintimacy", -1), 17);
    Restart();
    EXPECT_EQ(manager->Intimacy(), 17);
}

TEST_F(ShowOffTest, TheAngerPanelOpensFromAHundredForThreeSeconds) {
    // Both values are stored before Build because the panel reads them as it starts. Gift 1 then
    // lifts 99 to 101, past the threshold without ever equalling 100.
    store->SetInt("HTSYintimacy", 99);
    store->SetInt("HTSYGift3Ads", 7);  // out of its range: read as 0
    BootMoneyLayer(0, 30);
    ArmVideos();
    Build();
    EXPECT_EQ(manager->Gift_3_Ads_T->Text(), "(0/3)");
    manager->OnClickXMangry();
    EXPECT_EQ(Toasted(), "怒气值达到100后开启");
    EXPECT_FALSE(manager->angryPanel->ActiveSelf());
    Watch(&features::HTSYManager::sendGift1);
    EXPECT_EQ(manager->Intimacy(), 101);
    manager->OnClickXMangry();
    Step();
    EXPECT_TRUE(manager->angryPanel->ActiveSelf());
    Run(2.9);
    EXPECT_TRUE(manager->angryPanel->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(manager->angryPanel->ActiveSelf());
}

TEST_F(ShowOffTest, TheRivalSpeaksEveryTenSecondsOnlyWhileShown) {
    BootMoneyLayer(0, 30);
    Build();
    // This is longer than the ten-second interval, so a timer that ran while hidden would already
    // have spoken.
    Run(15);
    EXPECT_FLOAT_EQ(Bubble(), 0);  // hidden: silent
    manager->OpenOrHideMyPanel(true);
    Run(0.1);
    EXPECT_GT(Bubble(), 0);  // the first line comes on the first frame shown
    Run(0.5);
    EXPECT_FLOAT_EQ(Bubble(), 2);
    // This ends about 9.8 s after showing, with the first line still at full size. The next 0.3 s
    // passes the ten-second mark, where the second line starts growing from a smaller scale.
    Run(9.2);
    EXPECT_FLOAT_EQ(Bubble(), 2);
    Run(0.3);
    EXPECT_LT(Bubble(), 2);
    manager->HTSYDialogue.clear();  // an empty list is logged, never picked from
    // The next line would fall due near 20 s and this run ends near 20.1 s. A new line would still
    // be growing then, so a full scale of 2 shows that none began.
    Run(10);
    EXPECT_FLOAT_EQ(Bubble(), 2);
}

TEST_F(ShowOffTest, TheOpenButtonsHintBlinksAfterAMinute) {
    BootMoneyLayer(0, 2);
    Build();
    engine::SceneObject* hint = manager->OpenHTSYBtn->GetSceneObject().Child(2);
    Run(59.5);
    EXPECT_FALSE(hint->ActiveSelf());
    Run(1);
    EXPECT_TRUE(hint->ActiveSelf());
    Run(10);
    EXPECT_FALSE(hint->ActiveSelf());
    // This ends at about 129.5 s with the hint still off, and it is on by 131.5 s. The second
    // minute is therefore counted from when the hint went out, not from when it first lit near 60
    // s.
    Run(59);
    EXPECT_FALSE(hint->ActiveSelf());
    Run(2);
    EXPECT_TRUE(hint->ActiveSelf());
}

}  // namespace
}  // namespace features_test
