#pragma once
// The links between the main screen's features, in one place: the feature that offers a grant
// fills its slots when it is installed, the features that need it call them when the player earns
// it. Calls are resolved at the moment they are made, so the installs may run in any order and
// nothing is looked up in the scene; a slot not offered yet (or whose owner is gone) does nothing.
#include <gmpxx.h>

#include <functional>

namespace features {

struct FeatureLinks {
    // Offered by the secretaries.
    std::function<void(int)> SignGetMS;       // a free secretary from the sign-in
    std::function<void(int)> TurntableGetMS;  // a free secretary from the wheel, from the given one on
    std::function<void()> OpenSecretaries;    // the secretaries panel, under its own conditions
    // Offered by the ad gift.
    std::function<void()> initData;          // draws a fresh gift amount
    std::function<mpz_class()> myRewardNum;  // the gift's amount now
    // Offered by the corporate assets.
    std::function<void(int)> SignGetIt;           // a free corporate asset
    std::function<void()> OpenOrHideMyTaskPanel;  // the corporate-assets panel

    void GrantSecretaryBySignIn(int n) const {
        if (SignGetMS) SignGetMS(n);
    }
    void GrantSecretaryByWheel(int n) const {
        if (TurntableGetMS) TurntableGetMS(n);
    }
    void ShowSecretaries() const {
        if (OpenSecretaries) OpenSecretaries();
    }
    void DrawGiftAmount() const {
        if (initData) initData();
    }
    mpz_class GiftAmount() const { return myRewardNum ? myRewardNum() : mpz_class(0); }
    void GrantAsset(int n) const {
        if (SignGetIt) SignGetIt(n);
    }
    void ShowAssets() const {
        if (OpenOrHideMyTaskPanel) OpenOrHideMyTaskPanel();
    }
};

}  // namespace features
