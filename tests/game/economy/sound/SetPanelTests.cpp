// The settings panel: its switches, and the hidden wipe, which must leave an empty save behind
// for the next start however much of the old game is still running.
#include <gtest/gtest.h>

#include "engine/ui/Toast.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/firstrun/GameInitController.h"
#include "game/economy/sound/SetPanel.h"
#include "game/economy/sound/SoundManager.h"

namespace {

using tarnwick::SetPanel;

// Runs the settings panel beside a live saver and sound player, since both write to the store and
// could put keys back after a wipe.
class SetPanelTest : public economy_test::EconomyTest {
protected:
    SetPanel* Build() {
        AddManager<tarnwick::GameInitController>("GameInit", [](tarnwick::GameInitController&) {});
        sound = AddManager<tarnwick::SoundManager>("Sound", [](tarnwick::SoundManager& s) {
            s.SoundaudioSource = s.GetSceneObject().AddComponent<engine::AudioSource>();
        });
        auto* panel = AddManager<SetPanel>("Settings", [&](SetPanel& p) {
            p.mySoundManager = sound;
            // The two one-pixel sprites differ only in colour: index 0 stands for sound on and
            // index 1 for off, so a test can tell them apart by comparing pointers.
            p.On_Off = {engine::Sprite::FromRGBA(1, 1, {0, 255, 0, 255}),
                        engine::Sprite::FromRGBA(1, 1, {255, 0, 0, 255})};
            p.SoundShow = p.GetSceneObject().AddComponent<engine::Image>();
            p.MyPanelCanvas = p.GetSceneObject().AddComponent<engine::CanvasGroup>();
            p.SoundBtn = engine::SceneObject::Create("SoundBtn")->AddComponent<engine::Button>();
            p.VersionBtns = engine::SceneObject::Create("Version")->AddComponent<engine::Button>();
            p.ShowVersion = engine::SceneObject::Create("VersionText")->AddComponent<engine::Label>();
        });
        Step(2);
        return panel;
    }
    // A step follows each press, so every tap is handled in a frame of its own.
    void Taps(SetPanel& panel, int n) {
        for (int i = 0; i < n; ++i) {
            panel.VersionBtns->Press();
            Step();
        }
    }
    tarnwick::SoundManager* sound = nullptr;
};

TEST_F(SetPanelTest, TheSoundSwitchFlipsStoresAndShowsItsPicture) {
    ASSERT_NE(BootData(), nullptr);
    SetPanel* panel = Build();
    EXPECT_EQ(panel->ShowVersion->Text(), "vv0.0.1");  // "v" before the version, which has its own
    panel->OpenOrHideMyPanel(true);
    EXPECT_EQ(panel->SoundShow->GetSprite(), panel->On_Off[0]);
    EXPECT_TRUE(panel->MyPanelCanvas->BlocksRaycasts());
    panel->SoundBtn->Press();
    EXPECT_FALSE(sound->SoundIsOn());
    EXPECT_EQ(store->GetInt("SoundState", -1), 0);
    EXPECT_EQ(panel->SoundShow->GetSprite(), panel->On_Off[1]);
    panel->OpenOrHideMyPanel(false);
    EXPECT_FLOAT_EQ(panel->MyPanelCanvas->Alpha(), 0);
    EXPECT_FALSE(panel->MyPanelCanvas->Interactable());
}

TEST_F(SetPanelTest, TheWipeNeedsAnArmingTapAndElevenMoreWithinFiveSecondsAndLeavesAFreshSave) {
    int freshStarts = 0;
    // The registered scene does nothing but count its starts, so no new game can write keys and
    // anything found in the store afterwards was left by the old one.
    engine.Scenes().Register("Fresh", [&](engine::Scene&) { ++freshStarts; });
    ASSERT_NE(BootData(), nullptr);
    SetPanel* panel = Build();
    data->Money.SetValue(mpz_class(999));
    // Puts 999 on disk first, so that its absence at the end proves the wipe reached the file too.
    store->Save();

    // The first tap only arms the wipe and is not counted, so eleven taps give a count of 10 and
    // nothing is erased yet.
    Taps(*panel, 1 + 10);
    EXPECT_TRUE(panel->WipeArmed());
    EXPECT_EQ(panel->WipeCount(), 10);
    EXPECT_EQ(store->GetString("Money", ""), "999");
    Run(5.5);  // the window closed
    EXPECT_FALSE(panel->WipeArmed());
    EXPECT_EQ(panel->WipeCount(), 0);

    // The count starts again from nothing after the window closed: one arming tap and eleven
    // counted ones set off the wipe.
    Taps(*panel, 1 + 11);
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_EQ(engine::Toast::Current()->Text(), "数据清除成功!");
    Run(12);  // past the autosave the old game would have run
    EXPECT_EQ(freshStarts, 1);
    // Each key is looked up both in the live store and in a fresh read of the disk, because a late
    // save could bring it back in either.
    for (const char* key :
         {"Money", "AreasOpened", "SoundEnabled", "LevelOfCarNumber_0", "SoundState", "MusicState"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_FALSE(OnDisk()->HasKey(key)) << key;
    }
}

}  // namespace
