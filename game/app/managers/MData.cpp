#include "game/app/managers/MData.h"

#include "framework/core/data/BigInteger.h"
#include "game/app/configs/CoreConfig.h"
#include "game/app/data/PriceSteps.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MConfig.h"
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
    const CoreConfig& core = *config->Core();
    const mpz_class startMoney(std::to_string(core.StartMoney), 10);
    // Every number below sizes a loop, an exponent, an index or a price somewhere, so a damaged
    // save is brought back into range here, once, with a log line (DataPrefs::GetIntInRange).
    const IntRange counter{0, CounterCeiling};
    const IntRange grades{-1, static_cast<std::int32_t>(core.CarGradeSprites.size()) - 1};
    const IntRange priceSteps{0, MaxPriceSteps};  // no further than the curves go

    BindBoolRP(SoundEnabled, SaveKeys::SoundEnabled, true, false);
    BindBoolRP(VibrationEnabled, SaveKeys::VibrationEnabled, true, false);
    BindIntRP(Level, SaveKeys::Level, 0, true, counter);
    // The money layer's autosave owns the key; a text that is not an amount falls back to the
    // default with the key and text logged (DataPrefs), so a damaged save still boots.
    BindIntRPLoadOnly(Money, SaveKeys::Money, startMoney, mpz_class(0));
    BindIntRP(CarIncome, SaveKeys::CarIncome, mpz_class(2), false, mpz_class(0));
    BindIntRP(TutorialStepsCompleted, SaveKeys::TutorialStepsCompleted, 0, false, counter);
    BindIntRP(GamesPlayed, SaveKeys::GamesPlayed, 0, false, counter);
    BindIntRP(TotalPlaytime, SaveKeys::TotalPlaytime, 0, false, counter);
    BindIntRP(AreasOpened, SaveKeys::AreasOpened, 2, true, {2, CoreConfig::MapAreaCount});
    BindIntRP(RegionsOpened, SaveKeys::RegionsOpened, 1, true, {1, CoreConfig::MapAreaCount});

    for (int i = 0; i < CarSlotCount; ++i) {
        if (!CarLevels[i]) CarLevels[i] = std::make_unique<engine::ReactiveProperty<std::int32_t>>(-1);
        BindIntRP(*CarLevels[i], CarSlotKey(i), -1, false, grades);
    }

    BindIntRP(CarsBought, SaveKeys::CarsBought, 0, false, priceSteps);
    BindIntRP(UnlocksBought, SaveKeys::UnlocksBought, 0, false, {0, CoreConfig::MapAreaCount - 2});
    BindIntRP(UpgradesBought, SaveKeys::UpgradesBought, 0, false, priceSteps);
    BindIntRP(MergesBought, SaveKeys::MergesBought, 0, false, priceSteps);

    LevelIndicator.SetValue(Level.Value());

    const std::string text = orvik::Prefstore::GetString(SaveKeys::MyAllGetMoeny, "0");
    if (!quillon::TryParseBigInteger(text, allMoney) || allMoney < 0) {
        LogError(std::string("The stored value of \"") + SaveKeys::MyAllGetMoeny +
                 "\" is not an amount of 0 or more: \"" + text + "\"; using 0");
        allMoney = 0;
    }
}

}  // namespace tarnwick
