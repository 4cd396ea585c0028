/*
 * Draws a random sum, shows it and pays it when the video callback runs. The sum passes from
 * initData to Receive through myRewardNum, which is set together with its label. Start draws one
 * too, so a sum exists before the panel is first opened.
 */
#include "game/economy/offline/RewardPanel.h"

#include "engine/core/Random.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/ShowTips.h"
#include "game/economy/common/RewardedVideo.h"
#include "game/economy/moneytext/MyNumericConversion.h"
#include "game/economy/shopsupport/ShopSupport.h"
#include "game/economy/sound/SoundManager.h"
#include "game/ui/panels/PanelVisibility.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void RewardPanel::Start() {
    if (engine::Button* b = CloseBtns.Get())
        b->OnClick().AddListener(
            [this] {
                PlayShopSound(SoundManager::Close);
                OpenOrHideMyPanel(false);
            },
            this);
    if (engine::Button* b = MyReceiveBtns.Get()) b->OnClick().AddListener([this] { Receive(); }, this);
    if (!mData) StartRoutine(ResolveData());
    initData();
}

engine::Routine RewardPanel::ResolveData() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    // A reference assigned during the wait wins over the resolved one.
    if (!mData) mData = data;
}

void RewardPanel::initData() {
    const int a = engine::Random::Range(1000, 1500);
    const std::string text = orvik::Prefstore::GetString(SaveKeys::MyInfo_AddMoeny, "1");
    mpz_class perSecond;
    // Text that is no integer counts as an income of 1, which always ends in the fallback draw
    // below.
    if (!quillon::TryParseBigInteger(text, perSecond)) {
        LogError(std::string("存档\"") + SaveKeys::MyInfo_AddMoeny + "\"不是整数: \"" + text + "\"，按1计算");
        perSecond = 1;
    }
    mpz_class reward = perSecond * a;
    // An income of 20 with a = 1200 gives 24000, shown as "2万4000元"; an income of 5 gives 6000 and
    // is replaced by a separate draw. From 10 per second up the scaled sum is always kept.
    if (reward < 10000) reward = engine::Random::Range(10000, 15000);
    myRewardNum = reward;
    if (engine::Label* l = myRewardNum_t.Get())
        l->SetText(MyNumericConversion::ConvertNumberToString(myRewardNum) + "元");
    Log("===奖励值=====" + quillon::ToDecimalString(myRewardNum));
}

void RewardPanel::OpenOrHideMyPanel(bool Show) {
    ShowPanel(MyPanelCanvas.Get(), Show);
    if (Show) initData();
}

void RewardPanel::Receive() {
    PlayShopSound(SoundManager::Click);
    ShowRewardedVideo(*this, "GetBuffett",
                      [this] {
                          MData* data = mData.Get();
                          // Without MData nothing is paid and the panel stays open.
                          if (!data) return;
                          PlayShopSound(SoundManager::Coin);
                          if (ShowTips* tips = ShowTips::Instance()) tips->PlayCoinsEffect();
                          Earn(*data, myRewardNum);
                          OpenOrHideMyPanel(false);
                      },
                      {.announce = "看广告了"});
}

}  // namespace tarnwick
