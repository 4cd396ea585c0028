// The pictures the asset tools bake look as the game drew them before: the main screen and an
// open shop, each taken headless on the fixed time step from a settled save, match the committed
// references in tests/artifacts within a small per-pixel tolerance. RICH_PICTURE_REFERENCES names
// a folder to write fresh references into instead of comparing. The game needs none of the SVG
// sources, and a hidden shop's pictures are decoded only once it opens (its small tiles, not the
// full cards it sells).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/support/GameFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/economy/shops/UpgradeInfoPanel.h"

namespace {

// A channel may stray this far from its reference (rounding in the rasteriser and the scaler)...
constexpr int kChannelTolerance = 24;
// ...and this share of the pixels may stray further (edges of shapes rasterised anew).
constexpr double kStrayShare = 0.005;

class PicturesLookTest : public e2e::GameFixture {
protected:
    struct Difference {
        bool sameSize = false;
        double strayShare = 1;
    };
    static Difference Compare(const std::filesystem::path& shot, const std::filesystem::path& reference) {
        Difference out;
        auto a = engine::Texture::Load(shot);
        auto b = engine::Texture::Load(reference);
        if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height()) return out;
        out.sameSize = true;
        const auto pa = a->GetPixels(), pb = b->GetPixels();
        std::size_t stray = 0;
        for (std::size_t i = 0; i < pa.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(pa[i + c]) - int(pb[i + c])) > kChannelTolerance) {
                    ++stray;
                    break;
                }
        out.strayShare = double(stray) / double(pa.size() / 4);
        return out;
    }
};

TEST_F(PicturesLookTest, TheMainScreenAndAnOpenShopLookAsBefore) {
    SeedPlayedSave();
    int frames = -1;
    std::filesystem::path mainShot, shopShot;
    const std::size_t ran =
        RunScript(20, {
                          [&] { return Find<tarnwick::UpgradeInfoPanel>() != nullptr; },
                          [&] { return ++frames >= 40; },
                          [&] {
                              mainShot = Photograph("pictures_main.png");
                              Find<tarnwick::UpgradeInfoPanel>()->OpenOrHideUpgradeInfoPanel(true);
                              frames = 0;
                              return true;
                          },
                          [&] { return ++frames >= 30; },
                          [&] {
                              shopShot = Photograph("pictures_shop_upgrade.png");
                              return true;
                          },
                      });
    ASSERT_EQ(ran, 5u);
    ASSERT_FALSE(mainShot.empty());
    ASSERT_FALSE(shopShot.empty());
    if (const char* keep = std::getenv("RICH_PICTURE_REFERENCES")) {
        std::filesystem::copy_file(mainShot, std::filesystem::path(keep) / "pictures_reference_main.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(shopShot, std::filesystem::path(keep) / "pictures_reference_shop.png",
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "references written to " << keep;
    }
    const std::filesystem::path artifacts =
        std::filesystem::path(RICH_ASSET_DIR).parent_path() / "tests" / "artifacts";
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> compared = {
        {shopShot, artifacts / "pictures_reference_shop.png"}};
#ifdef NDEBUG
    // A build without NDEBUG always adds the developer's entry to the main screen, which the
    // reference (a release build's) does not show; the open shop covers the entries either way.
    compared.emplace_back(mainShot, artifacts / "pictures_reference_main.png");
#endif
    for (const auto& [shot, reference] : compared) {
        SCOPED_TRACE(reference.filename().string());
        const Difference d = Compare(shot, reference);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.strayShare, kStrayShare);
    }
}

TEST_F(PicturesLookTest, TheGameNeedsNoSvgAndAHiddenShopsPicturesDecodeWhenItOpens) {
    // The game's assets without a single SVG.
    assetDir = dir / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RICH_ASSET_DIR)) {
        const auto to = assetDir / std::filesystem::relative(entry.path(), RICH_ASSET_DIR);
        if (entry.is_directory())
            std::filesystem::create_directories(to);
        else if (entry.path().extension() != ".svg")
            std::filesystem::copy_file(entry.path(), to);
    }
    SeedPlayedSave();
    engine::LogCapture log;
    const auto tile = assetDir / "lottery" / "lottery_card1_tile.png";  // the shop's
    const auto card = assetDir / "lottery" / "lottery_card1.png";       // a bought card's
    const auto wheelEntry = assetDir / "icons" / "entry_wheel.png";
    int frames = 0;
    bool entryDrawnTileNot = false, tileDrawnCardNot = false;
    const std::size_t ran =
        RunScript(20, {
                          [&] { return Find<tarnwick::UpgradeInfoPanel>() && ++frames >= 20; },
                          [&] {
                              Photograph("pictures_no_svg_main.png");
                              entryDrawnTileNot = engine::Texture::Load(wheelEntry)->Decoded() &&
                                                  !engine::Texture::Load(tile)->Decoded();
                              frames = 0;
                              return Tap(FindButton("LotteryEntry"));
                          },
                          [&] { return ++frames >= 20; },
                          [&] {
                              Photograph("pictures_no_svg_lottery.png");
                              tileDrawnCardNot = engine::Texture::Load(tile)->Decoded() &&
                                                 !engine::Texture::Load(card)->Decoded();
                              return true;
                          },
                      });
    EXPECT_EQ(ran, 4u);
    EXPECT_TRUE(entryDrawnTileNot);
    EXPECT_TRUE(tileDrawnCardNot);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Texture file"));
}

}  // namespace
