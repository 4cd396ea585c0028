#pragma once
// Manager base that binds reactive values to store keys inside ManagerInitialization. Bindings live
// until the next disable (they are held by LifetimeDisposables); each enable binds afresh.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/rx/ReactiveProperty.h"
#include "framework/core/data/DataPrefs.h"
#include "framework/core/managers/Manager.h"

namespace quillon {

template <typename T>
class DataManager : public Manager<T>, protected DataPrefs {
public:
    void SaveData() { orvik::Prefstore::Save(); }
    // Deletes every key of the store; bound values keep what they hold.
    void ResetData() { orvik::Prefstore::DeleteAll(); }

protected:
    void BindIntRP(engine::ReactiveProperty<std::int32_t>& property, const std::string& prefKey,
                   std::int32_t noKeyValue, bool saveOnChange) {
        BindWriteBack(
            property, GetIntFromPrefs(prefKey, noKeyValue),
            [prefKey](std::int32_t v) { SetIntToPrefs(prefKey, v); }, saveOnChange,
            this->LifetimeDisposables);
    }
    // As above, with the loaded value kept to `range` (see DataPrefs::GetIntInRange); the kept
    // value is what is written back at once.
    void BindIntRP(engine::ReactiveProperty<std::int32_t>& property, const std::string& prefKey,
                   std::int32_t noKeyValue, bool saveOnChange, IntRange range) {
        BindWriteBack(
            property, GetIntInRange(prefKey, noKeyValue, range),
            [prefKey](std::int32_t v) { SetIntToPrefs(prefKey, v); }, saveOnChange,
            this->LifetimeDisposables);
    }
    void BindIntRP(engine::ReactiveProperty<std::int64_t>& property, const std::string& prefKey,
                   std::int64_t noKeyValue, bool saveOnChange) {
        BindWriteBack(
            property, LoadLong(prefKey, noKeyValue),
            [prefKey](std::int64_t v) { SetStringToPrefs(prefKey, std::to_string(v)); }, saveOnChange,
            this->LifetimeDisposables);
    }
    void BindIntRP(engine::ReactiveProperty<mpz_class>& property, const std::string& prefKey,
                   const mpz_class& noKeyValue, bool saveOnChange) {
        BindWriteBack(
            property, LoadBigInteger(prefKey, noKeyValue),
            [prefKey](const mpz_class& v) { SetStringToPrefs(prefKey, ToDecimalString(v)); }, saveOnChange,
            this->LifetimeDisposables);
    }
    // As above, with the loaded amount kept at or above `minimum`.
    void BindIntRP(engine::ReactiveProperty<mpz_class>& property, const std::string& prefKey,
                   const mpz_class& noKeyValue, bool saveOnChange, const mpz_class& minimum) {
        BindWriteBack(
            property, LoadBigIntegerAtLeast(prefKey, noKeyValue, minimum),
            [prefKey](const mpz_class& v) { SetStringToPrefs(prefKey, ToDecimalString(v)); }, saveOnChange,
            this->LifetimeDisposables);
    }
    // Loads like the form above but never writes the key: its owner writes it on its own schedule.
    void BindIntRPLoadOnly(engine::ReactiveProperty<mpz_class>& property, const std::string& prefKey,
                           const mpz_class& noKeyValue) {
        property.SetValue(GetBigIntegerFromPrefs(prefKey, noKeyValue));
        engine::AddTo(property.Subscribe([](const mpz_class&) {}), this->LifetimeDisposables);
    }
    // As above, with the loaded amount kept at or above `minimum`.
    void BindIntRPLoadOnly(engine::ReactiveProperty<mpz_class>& property, const std::string& prefKey,
                           const mpz_class& noKeyValue, const mpz_class& minimum) {
        property.SetValue(LoadBigIntegerAtLeast(prefKey, noKeyValue, minimum).value);
        engine::AddTo(property.Subscribe([](const mpz_class&) {}), this->LifetimeDisposables);
    }
    void BindFloatRP(engine::ReactiveProperty<float>& property, const std::string& prefKey, float noKeyValue,
                     bool saveOnChange) {
        BindWriteBack(
            property, GetFloatFromPrefs(prefKey, noKeyValue),
            [prefKey](float v) { SetFloatToPrefs(prefKey, v); }, saveOnChange, this->LifetimeDisposables);
    }
    void BindBoolRP(engine::ReactiveProperty<bool>& property, const std::string& prefKey, bool noKeyValue,
                    bool saveOnChange) {
        BindWriteBack(
            property, GetBoolFromPrefs(prefKey, noKeyValue),
            [prefKey](bool v) { SetBoolToPrefs(prefKey, v); }, saveOnChange, this->LifetimeDisposables);
    }
    void BindStringRP(engine::ReactiveProperty<std::string>& property, const std::string& prefKey,
                      const std::string& noKeyValue, bool saveOnChange) {
        BindWriteBack(
            property, GetStringFromPrefs(prefKey, noKeyValue),
            [prefKey](const std::string& v) { SetStringToPrefs(prefKey, v); }, saveOnChange,
            this->LifetimeDisposables);
    }
    void BindDateTimeRP(engine::ReactiveProperty<DateTime>& property, const std::string& prefKey,
                        DateTime noKeyValue, bool saveOnChange) {
        BindWriteBack(
            property, LoadDateTime(prefKey, noKeyValue),
            [prefKey](DateTime v) { SetDateTimeToPrefs(prefKey, v); }, saveOnChange,
            this->LifetimeDisposables);
    }
    template <typename TE>
    requires std::is_enum_v<TE>
    void BindEnumRP(engine::ReactiveProperty<TE>& property, const std::string& prefKey, TE noKeyValue,
                    bool saveOnChange) {
        BindWriteBack(
            property, GetEnumFromPrefs<TE>(prefKey, noKeyValue),
            [prefKey](TE v) { SetEnumToPrefs<TE>(prefKey, v); }, saveOnChange, this->LifetimeDisposables);
    }
};

}  // namespace quillon
