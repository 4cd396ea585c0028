// The glyph atlas: one image per glyph, size and outline; outlines grow the glyph all round;
// running out of pages keeps the current pass whole and starts afresh at the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GlyphAtlasTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        if (!FontLibrary::Current()->Available()) GTEST_SKIP() << "no CJK font installed";
    }
    FontLibrary& Fonts() { return *FontLibrary::Current(); }

    // The coverage of a glyph, row by row.
    static std::vector<std::uint8_t> Pixels(const GlyphAtlas& atlas, const Glyph& g) {
        std::vector<std::uint8_t> out;
        const std::uint8_t* page = atlas.PagePixels(g.page);
        for (int y = 0; y < g.height; ++y)
            out.insert(out.end(), page + (g.y + y) * GlyphAtlas::kPageSize + g.x,
                       page + (g.y + y) * GlyphAtlas::kPageSize + g.x + g.width);
        return out;
    }
};

TEST_F(GlyphAtlasTest, EachGlyphSizeAndOutlineIsRasterisedOnce) {
    GlyphAtlas atlas(Fonts());
    const Glyph qian = atlas.Find(32, U'钱');
    ASSERT_GE(qian.page, 0);
    EXPECT_GT(qian.width, 16);
    EXPECT_GT(qian.height, 16);
    EXPECT_EQ(atlas.Find(32, U'钱').x, qian.x);
    EXPECT_EQ(atlas.Rasterised(), 1u);

    const Glyph bigger = atlas.Find(48, U'钱');
    EXPECT_GT(bigger.width, qian.width);
    const Glyph outlined = atlas.Find(32, U'钱', 3);
    EXPECT_EQ(outlined.width, qian.width + 6);
    EXPECT_EQ(outlined.height, qian.height + 6);
    EXPECT_EQ(outlined.left, qian.left - 3);
    EXPECT_EQ(outlined.top, qian.top - 3);
    EXPECT_EQ(atlas.Rasterised(), 3u);
    // The outline covers every pixel the glyph covers, and more.
    const auto plain = Pixels(atlas, qian), grown = Pixels(atlas, outlined);
    int covered = 0, coveredGrown = 0;
    for (int y = 0; y < qian.height; ++y)
        for (int x = 0; x < qian.width; ++x) {
            const std::uint8_t p = plain[std::size_t(y * qian.width + x)];
            const std::uint8_t o = grown[std::size_t((y + 3) * outlined.width + x + 3)];
            EXPECT_GE(o, p) << x << "," << y;
            covered += p > 128;
        }
    for (std::uint8_t o : grown) coveredGrown += o > 128;
    EXPECT_GT(coveredGrown, covered * 3 / 2);

    // Nothing to draw for a space; it is still looked up once.
    EXPECT_EQ(atlas.Find(32, U' ').page, -1);
    EXPECT_EQ(atlas.Find(32, U' ').page, -1);
    EXPECT_EQ(atlas.Rasterised(), 4u);
}

TEST_F(GlyphAtlasTest, RunningOutOfPagesKeepsThePassAndStartsAfreshAtTheNext) {
    GlyphAtlas atlas(Fonts(), 1);
    atlas.BeginPass();
    const char32_t text[] = U"钱不够多少万元秒金币车位升级合成购买商店奖励签到排行分享转盘";
    std::vector<Glyph> found;
    for (char32_t cp : std::u32string_view(text)) found.push_back(atlas.Find(200, cp));
    ASSERT_GT(atlas.PageCount(), 1) << "the glyphs should need more than one page";
    const std::uint64_t generation = atlas.Generation();
    // Every glyph of the pass is whole and where it was found.
    for (const Glyph& g : found) {
        ASSERT_GE(g.page, 0);
        const auto px = Pixels(atlas, g);
        EXPECT_GT(*std::max_element(px.begin(), px.end()), 200);
    }
    atlas.BeginPass();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_EQ(atlas.PageCount(), 0);
    const Glyph again = atlas.Find(200, U'钱');
    EXPECT_EQ(again.page, 0);
    EXPECT_EQ(atlas.Rasterised(), found.size() + 1);
    // A pass that fits leaves the atlas as it is.
    atlas.BeginPass();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
}

}  // namespace
