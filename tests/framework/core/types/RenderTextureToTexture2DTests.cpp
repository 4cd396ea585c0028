// Copies of render targets into textures.
#include "framework/core/types/RenderTextureToTexture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using quillon::RenderTextureToTexture2D;

// Writes known bytes into a render target and checks that Convert returns a texture of the same
// size with its own copy of them, and how it treats an undrawn or null target.
TEST(RenderTextureToTexture2DTest, TheTextureIsACopyOfTheLastDrawnPixels) {
    auto target = engine::RenderTarget::Create(3, 2);
    std::vector<std::uint8_t> pixels(3 * 2 * 4);
    // The products stay below 256 (23 * 7 = 161), so the bytes are distinct and a swapped pixel or
    // channel would show.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    target->StorePixels(pixels);

    auto texture = RenderTextureToTexture2D::Convert(target);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixels(), pixels);

    target->StorePixels(std::vector<std::uint8_t>(pixels.size(), 1));  // a later frame
    EXPECT_EQ(texture->GetPixels(), pixels);
}

TEST(RenderTextureToTexture2DTest, AnUndrawnTargetGivesATransparentTextureAndNullThrows) {
    auto texture = RenderTextureToTexture2D::Convert(engine::RenderTarget::Create(4, 4));
    ASSERT_TRUE(texture);
    // Four bytes for each of 16 pixels, zero in alpha too.
    EXPECT_EQ(texture->GetPixels(), std::vector<std::uint8_t>(4 * 4 * 4, 0));
    EXPECT_THROW(RenderTextureToTexture2D::Convert(nullptr), std::invalid_argument);
}

}  // namespace
