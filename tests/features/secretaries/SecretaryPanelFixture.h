#pragma once
// The secretaries panel as the game builds it (pictures left out), on prepared money and areas.
#include <string>

#include "engine/core/SceneObject.h"
#include "features/FeatureFixture.h"
#include "features/secretaries/MySRPanel.h"
#include "features/secretaries/MySRPanelView.h"

namespace features_test {

class SecretaryPanelTest : public FeatureTest {
protected:
    features::MySRPanel* BuildPanel() {
        panel = features::BuildMySRPanel(RICH_ASSET_DIR);
        panel->LoadPicture = nullptr;
        panel->DayOfYear = [this] { return today; };
        Step();
        return panel;
    }
    // A secretary owned before the panel starts, as a save would hold it.
    void Own(int value, int level, const std::string& price) {
        const std::string code = "Secretary_" + std::to_string(value);
        store->SetInt("MyStBuy_" + code, 1);
        store->SetInt("MyStLevel_" + code, level);
        store->SetString("MySecretaryPrice_" + code, price);
    }
    // Every figure the value's secretary stores, in one line.
    std::string Keys(int value) const {
        const std::string code = "Secretary_" + std::to_string(value);
        return "buy=" + std::to_string(store->GetInt("MyStBuy_" + code, -1)) +
               " level=" + std::to_string(store->GetInt("MyStLevel_" + code, -1)) +
               " price=" + store->GetString("MySecretaryPrice_" + code, "<none>");
    }
    features::SecretaryCharacter& Secretary(int value) const { return *panel->AllCharacter[value]; }
    void Show(int value) {
        panel->MySlide->SetMyGos(value + 1, panel->MySlide->currentIndex());
        Step();
    }
    mpz_class PerSecond() const { return income->EarningsSecondNums(); }
    float OfflineBonus() const { return store->GetFloat("Off_LineGain", -1); }

    features::MySRPanel* panel = nullptr;
    int today = 100;
};

}  // namespace features_test
