#pragma once
// The player's name and avatar from the host platform, asked once for the life of the save
// ("FirstLoginGame"), and the lifetime total as the ranking stores it ("MyAllGetMoeny").
#include <gmpxx.h>

namespace features {

struct HostUserInfo {
    static constexpr const char* FallbackName = "神秘大咖";

    // Asks the host once. The fallback name is stored before the question, so a game killed
    // before the answer still uploads a name; a true answer then replaces it.
    static void RequestOnce();
    // The stored lifetime total; a text that is no whole number is logged and read as 0.
    static mpz_class StoredLifetimeTotal();
    static void StoreLifetimeTotal(const mpz_class& total);
};

}  // namespace features
