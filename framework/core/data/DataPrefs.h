#pragma once
// The readers, writers and bindings behind DataManager<T>: reactive values tied to store keys,
// always through the game's Prefstore.
#include <gmpxx.h>

#include <cstdint>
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
    static float GetFloatFromPrefs(const std::string& prefKey, float noKeyResult);
    static bool GetBoolFromPrefs(const std::string& prefKey, bool noKeyResult);
    static std::string GetStringFromPrefs(const std::string& prefKey, const std::string& noKeyResult);
    // A text that is not a decimal integer is logged with its key and answers the default.
    static std::int64_t GetLongFromPrefs(const std::string& prefKey, std::int64_t noKeyResult);
    static mpz_class GetBigIntegerFromPrefs(const std::string& prefKey, const mpz_class& noKeyResult);
    static DateTime GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyResult);
    template <typename TE>
    requires std::is_enum_v<TE>
    static TE GetEnumFromPrefs(const std::string& prefKey, TE noKeyResult) {
        if (!orvik::Prefstore::HasKey(prefKey)) return noKeyResult;
        return static_cast<TE>(orvik::Prefstore::GetInt(prefKey, static_cast<std::int32_t>(noKeyResult)));
    }
    // Absent key: the default, silently. Empty text or JSON null: logged, the default. Text that is
    // not JSON raises the JSON reader's parse error.
    template <typename TR>
    static TR GetSerializedFromPrefs(const std::string& prefKey, const TR& noKeyResult) {
        if (!orvik::Prefstore::HasKey(prefKey)) return noKeyResult;
        const std::string text = orvik::Prefstore::GetString(prefKey, "");
        if (!text.empty()) {
            nlohmann::json node = nlohmann::json::parse(text);
            if (!node.is_null()) return node.get<TR>();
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

    // Loads the key into `property` (the default when absent), then writes the value back at once
    // and on every change, saving after each write when `saveOnChange`.
    template <typename V, typename Write>
    static void BindWriteBack(engine::ReactiveProperty<V>& property, V loaded, Write write, bool saveOnChange,
                              engine::CompositeDisposable& lifetime) {
        property.SetValue(std::move(loaded));
        engine::AddTo(property.Subscribe([write, saveOnChange](const V& value) {
            write(value);
            if (saveOnChange) orvik::Prefstore::Save();
        }),
                      lifetime);
    }
};

}  // namespace quillon
