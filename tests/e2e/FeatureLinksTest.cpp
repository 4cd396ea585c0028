// The real game's features reach each other through the links their installs filled: the wheel
// and the sign-in pay the ad gift's amount as the gift panel holds it, and the sign-in's asset
// grant and its opening of the corporate assets reach the assets' panel.
#include <gtest/gtest.h>

#include "e2e/support/GameFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "features/signin/SignInPanel.h"
#include "features/wheel/TurntablePanel.h"
#include "game/economy/offline/RewardPanel.h"
#include "game/economy/shops/SingleItem.h"
#include "game/economy/shops/TasksPanel.h"

namespace {

using FeatureLinksTest = e2e::GameFixture;

TEST_F(FeatureLinksTest, TheSignInAndTheWheelReachTheGiftAndTheAssetsOfTheRunningGame) {
    SeedPlayedSave([](engine::PrefStore& store) { store.SetString("MyInfo_AddMoenyNums", "50"); });
    mpz_class wheelGift = -1, signInGift = -1, panelGift = -2;
    bool assetOwnedBefore = true, assetOwned = false, assetsShown = false;
    const std::size_t steps =
        RunScript(30, {[] { return Reachable(FindButton("UpgradeEntry")); },
                       [&] {
                           auto* wheel = Find<features::TurntablePanel>();
                           auto* signIn = Find<features::SignInPanel>();
                           auto* gift = Find<tarnwick::RewardPanel>();
                           auto* assets = Find<tarnwick::TasksPanel>();
                           if (!wheel || !signIn || !gift || !assets || assets->AllSingleItems.empty())
                               return false;
                           wheel->links->DrawGiftAmount();
                           wheelGift = wheel->links->GiftAmount();
                           signInGift = signIn->links->GiftAmount();
                           panelGift = gift->myRewardNum;
                           tarnwick::SingleItem* first = assets->AllSingleItems[0].Get();
                           assetOwnedBefore = first && first->IsBuy;
                           signIn->links->GrantAsset(0);
                           signIn->links->ShowAssets();
                           assetOwned = first && first->IsBuy;
                           assetsShown = assets->MyPanelCanvas && assets->MyPanelCanvas->Alpha() == 1.0f;
                           return true;
                       }});
    ASSERT_EQ(steps, 2u);
    EXPECT_GT(panelGift, 0);
    EXPECT_EQ(wheelGift, panelGift);
    EXPECT_EQ(signInGift, panelGift);
    EXPECT_FALSE(assetOwnedBefore);
    EXPECT_TRUE(assetOwned);
    EXPECT_TRUE(assetsShown);
}

}  // namespace
