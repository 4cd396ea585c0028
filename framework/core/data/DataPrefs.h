#pragma once
// The readers, writers and bindings behind DataManager<T>: reactive values tied to store keys,
// always through the game's Prefstore. Every read is one lookup in the store.
//
// Number texts: a 64-bit integer, an arbitrary-precision integer and a date-time's packed form are
// stored as decimal text (a leading '-' when negative); white space around the digits is read as
// the number it plainly is, and a 64-bit key that Prefs.SetLong wrote (Base64, see Int64Text.h)
// reads as its number too. A text that is no number is logged whole with its key and the default
// is used; the binding then leaves that text in the store instead of writing the default over it
// at once, so the player's data stays there to be recovered until the value really changes.
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/core/data/BigInteger.h"
#include "framework/core/data/DateTime.h"
#include "services/storage/Prefstore.h"

namespace quillon {

class DataPrefs {
public:
    static std::int32_t GetIntFromPrefs(const std::string& prefKey, std::int32_t noKeyResult);

    // The bounds a stored number must keep to, both included.
    struct IntRange {
        std::int32_t min;
        std::int32_t max;
    };
    // A stored value sizes loops, indices and prices, so a damaged one is brought back on read: a
    // value outside the range is logged once with its key and replaced by the nearest bound (a
    // value of another type reads as the default, with the store's own line).
    static std::int32_t GetIntInRange(const std::string& prefKey, std::int32_t noKeyResult, IntRange range);
    static float GetFloatFromPrefs(const std::string& prefKey, float noKeyResult);
    static bool GetBoolFromPrefs(const std::string& prefKey, bool noKeyResult);
    static std::string GetStringFromPrefs(const std::string& prefKey, const std::string& noKeyResult);
    static std::int64_t GetLongFromPrefs(const std::string& prefKey, std::int64_t noKeyResult);
    static mpz_class GetBigIntegerFromPrefs(const std::string& prefKey, const mpz_class& noKeyResult);
    static DateTime GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyResult);
    template <typename TE>
    requires std::is_enum_v<TE>
    static TE GetEnumFromPrefs(const std::string& prefKey, TE noKeyResult) {
        return static_cast<TE>(orvik::Prefstore::GetInt(prefKey, static_cast<std::int32_t>(noKeyResult)));
    }
    // Absent key: the default, silently. Empty text or JSON null: logged, the default. Text that is
    // not JSON raises the JSON reader's parse error. Only an empty answer asks the store whether the
    // key exists, to tell the silent case from the logged one.
    template <typename TR>
    static TR GetSerializedFromPrefs(const std::string& prefKey, const TR& noKeyResult) {
        const std::string text = orvik::Prefstore::GetString(prefKey, "");
        if (!text.empty()) {
            nlohmann::json node = nlohmann::json::parse(text);
            if (!node.is_null()) return node.get<TR>();
        } else if (!orvik::Prefstore::HasKey(prefKey)) {
            return noKeyResult;
        }
        engine::Log::Error("[DataManager]: couldn't get correct data for serializable from key \"" + prefKey +
                           "\"");
        return noKeyResult;
    }

    static void SetIntToPrefs(const std::string& prefKey, std::int32_t setValue);
    static void SetFloatToPrefs(const std::string& prefKey, float setValue);
    static void SetBoolToPrefs(const std::string& prefKey, bool setValue);
    static void SetStringToPrefs(const std::string& prefKey, const std::string& setValue);
    static void SetDateTimeToPrefs(const std::string& prefKey, DateTime setValue);
    template <typename TE>
    requires std::is_enum_v<TE>
    static void SetEnumToPrefs(const std::string& prefKey, TE setValue) {
        orvik::Prefstore::SetInt(prefKey, static_cast<std::int32_t>(setValue));
    }
    template <typename TR>
    static void SetSerializableToPrefs(const std::string& prefKey, const TR& setValue) {
        orvik::Prefstore::SetString(prefKey, nlohmann::json(setValue).dump());
    }

    // A value read from the store, and whether the stored text could be read at all.
    template <typename V>
    struct Loaded {
        V value;
        bool readable = true;
    };
    static Loaded<std::int64_t> LoadLong(const std::string& prefKey, std::int64_t noKeyResult);
    static Loaded<mpz_class> LoadBigInteger(const std::string& prefKey, const mpz_class& noKeyResult);
    // As LoadBigInteger, with a stored amount below `minimum` logged once and replaced by it (a
    // balance never starts below 0).
    static Loaded<mpz_class> LoadBigIntegerAtLeast(const std::string& prefKey, const mpz_class& noKeyResult,
                                                   const mpz_class& minimum);
    static Loaded<DateTime> LoadDateTime(const std::string& prefKey, DateTime noKeyResult);

    // Loads the key into `property` (the default when absent), then writes the value back at once
    // and on every change, saving after each write when `saveOnChange`. An unreadable stored text
    // is not written over at once; the first real change replaces it.
    template <typename V, typename Write>
    static void BindWriteBack(engine::ReactiveProperty<V>& property, Loaded<V> loaded, Write write,
                              bool saveOnChange, engine::CompositeDisposable& lifetime) {
        property.SetValue(std::move(loaded.value));
        auto keepStoredText = std::make_shared<bool>(!loaded.readable);
        engine::AddTo(property.Subscribe([write, saveOnChange, keepStoredText](const V& value) {
            if (*keepStoredText) {
                *keepStoredText = false;
                return;
            }
            write(value);
            if (saveOnChange) orvik::Prefstore::Save();
        }),
                      lifetime);
    }
    template <typename V, typename Write>
    static void BindWriteBack(engine::ReactiveProperty<V>& property, V loaded, Write write, bool saveOnChange,
                              engine::CompositeDisposable& lifetime) {
        BindWriteBack(property, Loaded<V>{std::move(loaded), true}, std::move(write), saveOnChange, lifetime);
    }
};

}  // namespace quillon
