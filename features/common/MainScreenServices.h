#pragma once
// What the main screen offers the features it installs: where the assets are, the money layer's
// pieces a panel pays, plays and shows through, and the links between features. The scene builds
// it once, after the money layer and the shops, and hands it to each feature's install call; a
// feature needs no lookup in the scene, and no link waits for a later frame.
#include <filesystem>
#include <memory>

#include "engine/core/Ref.h"
#include "features/common/FeatureLinks.h"

namespace tarnwick {
class MData;
class ClickAddMoneyController;
class CoinEffect;
class ShowTips;
class SoundManager;
class CRegion;
}  // namespace tarnwick

namespace features {

struct MainScreenServices {
    std::filesystem::path assetDir;
    engine::Ref<tarnwick::MData> data;
    engine::Ref<tarnwick::ClickAddMoneyController> tap;  // the tap income and its boosts
    engine::Ref<tarnwick::CoinEffect> coinEffect;        // the coin burst over the balance
    engine::Ref<tarnwick::ShowTips> showTips;            // the coins' flight and the banners
    engine::Ref<tarnwick::SoundManager> sound;           // the money layer's clips
    engine::Ref<tarnwick::CRegion> region;               // the map's areas
    std::shared_ptr<FeatureLinks> links = std::make_shared<FeatureLinks>();
};

}  // namespace features
