#pragma once
// The player's persistent state as reactive values bound to store keys, and the lifetime total of
// earned money. It registers only after every binding is made, so a resolver sees loaded values.
//
// Flushed on change: "Level", "AreasOpened", "RegionsOpened". Written on change without a flush:
// every other bound key. Never written here: "Money" (the money layer's autosave writes it) and
// "MyAllGetMoeny" (the ranking client writes it back).
#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "framework/core/data/DataManager.h"
#include "game/app/data/SaveKeys.h"

namespace tarnwick {

class MData : public quillon::DataManager<MData> {
public:
    static constexpr int CarSlotCount = 512;
    static std::string CarSlotKey(int slot) { return SaveKeys::CarSlotPrefix + std::to_string(slot); }
    // Plain counters (level, playtime, games) stop well below the 32-bit limit, so adding to a
    // stored one can never overflow.
    static constexpr std::int32_t CounterCeiling = 1'000'000'000;

    engine::ReactiveProperty<bool> SoundEnabled{true};
    engine::ReactiveProperty<bool> VibrationEnabled{true};
    engine::ReactiveProperty<std::int32_t> Level{0};
    engine::ReactiveProperty<mpz_class> Money;
    engine::ReactiveProperty<mpz_class> CarIncome{mpz_class(2)};
    engine::ReactiveProperty<std::int32_t> TutorialStepsCompleted{0};
    engine::ReactiveProperty<std::int32_t> GamesPlayed{0};
    engine::ReactiveProperty<std::int32_t> TotalPlaytime{0};
    engine::ReactiveProperty<std::int32_t> AreasOpened{2};
    engine::ReactiveProperty<std::int32_t> RegionsOpened{1};
    // Slot i holds the grade of the car in it, -1 when empty.
    std::array<std::unique_ptr<engine::ReactiveProperty<std::int32_t>>, CarSlotCount> CarLevels;
    engine::ReactiveProperty<std::int32_t> CarsBought{0};
    engine::ReactiveProperty<std::int32_t> UnlocksBought{0};
    engine::ReactiveProperty<std::int32_t> UpgradesBought{0};
    engine::ReactiveProperty<std::int32_t> MergesBought{0};
    engine::ReactiveProperty<std::int32_t> LevelIndicator{0};

    // Writes the grade a slot will hold once a running animation sets it, ahead of the reactive
    // value, so the commit of the action that caused it carries it. Slots outside the range are
    // ignored.
    void StoreCarSlot(int slot, std::int32_t grade) const;

    // Setting it never touches the store.
    const mpz_class& AllMoney() const { return allMoney; }
    void SetAllMoney(mpz_class value) { allMoney = std::move(value); }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    mpz_class allMoney;
};

}  // namespace tarnwick
