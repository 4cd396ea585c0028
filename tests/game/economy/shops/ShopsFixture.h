/*
 * Builds the shop scene step by step around one shared data object, with each helper adding a
 * manager and stepping the engine so that it is ready on return. BootMoney comes first, since it
 * fills in the data and the two income controllers that the rest rely on. AddUpgradePanel follows
 * where bonuses matter, because it links itself to the tap controller and is passed on to the
 * staff and asset panels built after it. A test that needs another table replaces `staffConfig` or
 * `assetConfig` before adding panels.
 */
#pragma once
// The money layer with small shop tables: the balance, the per-second and per-tap income, the
// tap-upgrade panel and the three shops built without pictures, and rewarded videos whose
// outcomes a test scripts.
#include <memory>

#include "engine/ui/Toast.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/income/AddMoneyController.h"
#include "game/economy/income/ClickAddMoneyController.h"
#include "game/economy/shops/EarningsSecondPanel.h"
#include "game/economy/shops/RecruitmentPanel.h"
#include "game/economy/shops/TasksPanel.h"
#include "game/economy/shops/UpgradeInfoPanel.h"
#include "platform/ads/AdPlugin.h"
#include "services/psdk/PSDK.h"

namespace shops_test {

// The numbers in a row are its price, its first gain and its growth factor. The letter and the
// row's index form the save keys, such as "MyEarning_E0" for the row priced at 100.
inline std::shared_ptr<tarnwick::EariningConfiguration> Items() {
    auto c = std::make_shared<tarnwick::EariningConfiguration>();
    c->EariningCoding_str = "E";
    c->MyEariningSingeItems = {{"摊", "", 100, 5, 1.15f}, {"店", "", 1000, 40, 1.15f}};
    return c;
}

inline std::shared_ptr<tarnwick::RecruitmentConfiguration> Staff(bool addition = true) {
    auto c = std::make_shared<tarnwick::RecruitmentConfiguration>();
    c->RecruitmentCoding_str = "R";
    c->Addition = addition;
    c->MyRecruitmentItems = {{"甲", "", 100, 2, 1.15f, 0.05f}, {"乙", "", 1000, 20, 1.15f, 0.15f}};
    return c;
}

// Fractions that do not add up exactly in floats.
inline std::shared_ptr<tarnwick::TaskConfiguration> Assets(bool addition = true) {
    auto c = std::make_shared<tarnwick::TaskConfiguration>();
    c->TaskCoding_str = "T";
    c->Addition = addition;
    // Unlike the authored shop, these prices do not rise from row to row, so rows must be picked
    // by index and not by price order.
    c->MySingeItems = {{"铺", "", 5000, 2, 0.1f},
                       {"楼", "", 80000, 30, 0.05f},
                       {"车", "", 3000, 7, 0.15f},
                       {"船", "", 70, 1, 0.02f}};
    return c;
}

class ShopsTest : public economy_test::EconomyTest {
protected:
    // Boots the balance with `money` and the income controllers.
    void BootMoney(long money) {
        // A failed assertion returns from this helper only, not from the test, and leaves `income`
        // and `tap` null. The balance is set after the boot so that it replaces whatever was
        // loaded.
        ASSERT_NE(BootData(), nullptr);
        data->Money.SetValue(money);
        income = AddManager<tarnwick::AddMoneyController>("Income", [&](auto& c) { c.m_Data = data; });
        tap = AddManager<tarnwick::ClickAddMoneyController>("Tap", [&](auto& c) { c.m_Data = data; });
        Step();
    }
    tarnwick::UpgradeInfoPanel* AddUpgradePanel(double growth = 1.25, double gain = 1) {
        upgrade = AddManager<tarnwick::UpgradeInfoPanel>("Upgrade", [&](tarnwick::UpgradeInfoPanel& p) {
            p.m_Data = data;
            p.UpgradeIncreaseNums = growth;
            p.InitUpgradeInfo = gain;
            p.MyRecruitmentConfig = staffConfig;
            p.MyCorporateConfig = assetConfig;
            // One factory serves both overview lists. Locks[0] is the object shown when the row is
            // unlocked and Locks[1] the one shown when it is locked.
            p.ShowRecruitmentIemsPre = p.ShowCorporateIemsPre = [](engine::SceneObject*) {
                auto* o = engine::SceneObject::Create("Bonus");
                auto* row = o->AddComponent<tarnwick::UpgradeShowItems>();
                row->Locks[0] = engine::SceneObject::Create("Unlocked");
                row->Locks[1] = engine::SceneObject::Create("Locked");
                return row;
            };
        });
        engine::Ref<tarnwick::UpgradeInfoPanel> ref(upgrade);
        // The tap controller asks the panel for its inputs through this hook instead of holding a
        // copy, so an upgrade shows in its earnings without more wiring. Adding a second panel
        // replaces the hook, as a simulated restart needs.
        tap->myUpgradeInfoPanel = [ref] { return ref->TapInputs(); };
        Step();
        return upgrade;
    }
    tarnwick::EarningsSecondPanel* AddItems() {
        auto* panel =
            AddManager<tarnwick::EarningsSecondPanel>("Items", [&](tarnwick::EarningsSecondPanel& p) {
                p.m_data = data;
                p.eariningConfiguration = Items();
                p.MyEariningChild_pre = [](engine::SceneObject*) {
                    return engine::SceneObject::Create("Row")->AddComponent<tarnwick::EarningSingleItem>();
                };
            });
        Step(2);
        return panel;
    }
    tarnwick::RecruitmentPanel* AddStaff() {
        auto* panel = AddManager<tarnwick::RecruitmentPanel>("Staff", [&](tarnwick::RecruitmentPanel& p) {
            p.m_data = data;
            p.RecruitmentConfig = staffConfig;
            // This is null when no upgrade panel was added, which suits tests that never reach a
            // bonus.
            p.upgradeInfoPanel = upgrade;
            p.MyRecruitmentChild_pre = [](engine::SceneObject*) {
                auto* row = engine::SceneObject::Create("Row")->AddComponent<tarnwick::MyRecruitmentItems>();
                row->ShowPrice = engine::SceneObject::Create("Price");
                row->ShowVideo = engine::SceneObject::Create("Video");
                return row;
            };
        });
        Step(2);
        return panel;
    }
    tarnwick::TasksPanel* AddAssets() {
        auto* panel = AddManager<tarnwick::TasksPanel>("Assets", [&](tarnwick::TasksPanel& p) {
            p.m_data = data;
            p.taskConfiguration = assetConfig;
            p.upgradeInfoPanel = upgrade;
            p.MyTaskChild_pre = [](engine::SceneObject*) {
                return engine::SceneObject::Create("Row")->AddComponent<tarnwick::SingleItem>();
            };
        });
        Step(2);
        return panel;
    }
    // Every rewarded video from now on answers as `script` says.
    void ArmVideos(platform::AdScript script, int count = 1) {
        // Tests call this again before each click that needs another outcome, for example a
        // failure first and then a reward.
        orvik::PDict conf = orvik::PDict::object();
        conf["Appid"] = "480236915702";
        conf["AdIdReward"] = 999000000;
        conf["AdIdInterstitial"] = 999000000;
        orvik::PSDK::Init(conf);
        Step();
        for (int i = 0; i < count; ++i) platform::AdPlugin::ScriptVideo(script);
    }
    // Gives an empty string both when there is no toast and when the last one has stopped showing,
    // so a message must be checked while it is still up.
    std::string Toast() const {
        const engine::Toast* toast = engine::Toast::Current();
        return toast && toast->Showing() ? toast->Text() : "";
    }

    std::shared_ptr<tarnwick::RecruitmentConfiguration> staffConfig = Staff();
    std::shared_ptr<tarnwick::TaskConfiguration> assetConfig = Assets();
    tarnwick::AddMoneyController* income = nullptr;
    tarnwick::ClickAddMoneyController* tap = nullptr;
    // This pointer does not own the panel. After destroying the panel's object, a test has to call
    // AddUpgradePanel again before anything uses it.
    tarnwick::UpgradeInfoPanel* upgrade = nullptr;
};

}  // namespace shops_test
