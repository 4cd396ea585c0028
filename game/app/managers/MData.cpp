#include "game/app/managers/MData.h"

#include "framework/core/data/BigInteger.h"
#include "game/app/managers/MConfig.h"
#include "game/economy/Common.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void MData::StoreCarSlot(int slot, std::int32_t grade) const {
    if (slot < 0 || slot >= CarSlotCount) return;
    orvik::Prefstore::SetInt(CarSlotKey(slot), grade);
}

engine::Task<void> MData::ManagerInitialization() {
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    if (!config || !config->Core()) {
        LogError("Couldn't initialize: MConfig with its CoreConfig is not available");
        AbortRegistration();
        co_return;
    }
    const mpz_class startMoney(std::to_string(config->Core()->StartMoney), 10);

    BindBoolRP(SoundEnabled, "SoundEnabled", true, false);
    BindBoolRP(VibrationEnabled, "VibrationEnabled", true, false);
    BindIntRP(Level, "Level", 0, true);
    // The money layer's autosave owns the key; a text that is not an amount falls back to the
    // default with the key and text logged (DataPrefs), so a damaged save still boots.
    BindIntRPLoadOnly(Money, Common::Money, startMoney);
    BindIntRP(CarIncome, "CarIncome", mpz_class(2), false);
    BindIntRP(TutorialStepsCompleted, "TutorialStepsCompleted", 0, false);
    BindIntRP(GamesPlayed, "GamesPlayed", 0, false);
    BindIntRP(TotalPlaytime, "TotalPlaytime", 0, false);
    BindIntRP(AreasOpened, "AreasOpened", 2, true);
    BindIntRP(RegionsOpened, "RegionsOpened", 1, true);

    for (int i = 0; i < CarSlotCount; ++i) {
        if (!CarLevels[i]) CarLevels[i] = std::make_unique<engine::ReactiveProperty<std::int32_t>>(-1);
        BindIntRP(*CarLevels[i], CarSlotKey(i), -1, false);
    }

    BindIntRP(CarsBought, "CarsBought", 0, false);
    BindIntRP(UnlocksBought, "UnlocksBought", 0, false);
    BindIntRP(UpgradesBought, "UpgradesBought", 0, false);
    BindIntRP(MergesBought, "MergesBought", 0, false);

    LevelIndicator.SetValue(Level.Value());

    const std::string text = orvik::Prefstore::GetString(Common::MyAllGetMoeny, "0");
    if (!quillon::TryParseBigInteger(text, allMoney)) {
        LogError(std::string("The stored value of \"") + Common::MyAllGetMoeny + "\" is not an amount: \"" +
                 text + "\"; using 0");
        allMoney = 0;
    }
}

}  // namespace tarnwick
