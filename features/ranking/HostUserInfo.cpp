/*
 * Asks the host platform once for the player's name and avatar and keeps them in the preferences,
 * next to the lifetime total stored as decimal text. The ranking reads all three from there, so a
 * late or failed host answer never holds it up.
 */
#include "features/ranking/HostUserInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/ranking/RankingRecords.h"
#include "game/app/data/SaveKeys.h"
#include "services/psdk/PSDK.h"
#include "services/storage/Prefstore.h"

namespace features {

using orvik::Prefstore;

namespace {
// A missing or null entry, or an answer that is no object, gives an empty text. A string comes
// back without quotes and another type as its JSON text, so the number 42 gives "42".
std::string EntryText(const orvik::PDict& answer, const char* key) {
    if (!answer.is_object()) return "";
    auto it = answer.find(key);
    if (it == answer.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

void HostUserInfo::RequestOnce() {
    if (Prefstore::HasKey(FeatureSaveKeys::FirstLoginGame)) return;
    Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Name, FallbackName);
    Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Avatar, "");
    // Set before the host is asked, so a refusal, a missing host or a killed game still counts as
    // asked.
    Prefstore::SetInt(FeatureSaveKeys::FirstLoginGame, 1);
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) return;
    psdk->GetUserInfo(orvik::PDict::object(), [](bool ok, const orvik::PDict& answer) {
        if (!ok) {
            Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Name, FallbackName);
            Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Avatar, "");
            return;
        }
        const std::string name = EntryText(answer, orvik::PSDK::KEY_USERINFO_Name);
        const std::string avatar = EntryText(answer, orvik::PSDK::KEY_USERINFO_Avatar);
        Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Name, name);
        engine::Log::Info("====授权成功 名字:" + name);
        Prefstore::SetString(FeatureSaveKeys::GameUserInfo_Avatar, avatar);
        engine::Log::Info("====授权成功 头像:" + avatar);
    });
}

mpz_class HostUserInfo::StoredLifetimeTotal() {
    const std::string text = Prefstore::GetString(tarnwick::SaveKeys::MyAllGetMoeny, "0");
    try {
        return ParseBigInteger(text);
    } catch (const std::exception&) {
        // The first 40 bytes are enough to recognise a broken value without flooding the log.
        engine::Log::Warning("累计财富无法读取: \"" + text.substr(0, 40) + "\"，按 0 计");
        return 0;
    }
}

void HostUserInfo::StoreLifetimeTotal(const mpz_class& total) {
    Prefstore::SetString(tarnwick::SaveKeys::MyAllGetMoeny, total.get_str());
}

}  // namespace features
