// Pictures are checked from their headers before they are decoded (pixel size; an SVG's path
// data), decoded only when their pixels are first asked for, and shared by every load of one
// file while an engine runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/PictureBounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Makes the folder on demand; create_directories accepts one that already exists, so each test can
// call this as often as it likes. Files stay there after a test, so every test writes its own
// before loading it.
std::filesystem::path Dir() {
    auto dir = std::filesystem::path(RICH_TEST_BINARY_DIR) / "artifacts" / "pictures";
    std::filesystem::create_directories(dir);
    return dir;
}

// Only the red channel follows the argument; green, blue and alpha are 255 in every pixel. Tests
// therefore tell two pictures apart by byte 0 of their pixels.
std::string Png(int w, int h, std::uint8_t red = 200) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4, 255);
    for (std::size_t i = 0; i < px.size(); i += 4) px[i] = red;
    const auto bytes = EncodePng(px, w, h);
    return std::string(bytes.begin(), bytes.end());
}

// A PNG whose header claims `w` x `h`; its body is a small real picture's.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
    // A PNG opens with an 8-byte signature, then the length and type of its first chunk at 4 bytes
    // each, so the width starts at byte 16 and the height at byte 20, highest byte first: 4097
    // becomes 00 00 10 01. The chunk's checksum stays that of the 2x2 picture, so a reader must
    // judge the size without relying on it.
    std::string bytes = Png(2, 2);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + std::size_t(i)] = char((w >> (24 - 8 * i)) & 0xFF);
        bytes[20 + std::size_t(i)] = char((h >> (24 - 8 * i)) & 0xFF);
    }
    return bytes;
}

std::string Jpg(int w, int h) {
    const auto bytes = EncodeJpg(std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4, 128), w, h);
    return std::string(bytes.begin(), bytes.end());
}

// The opening move counts as the first point, so 10 points give one M and nine L commands, each
// point holding two numbers. The size text is replaceable, so a case can give a view box, other
// units or nothing.
std::string SvgWithPath(int points, const std::string& size = R"(width="40" height="30")") {
    std::string d = "M0 0";
    for (int i = 1; i < points; ++i) d += " L" + std::to_string(i % 40) + " " + std::to_string((i * 7) % 30);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + "><path d=\"" + d +
           " Z\" fill=\"#ff0000\"/></svg>";
}

// The temporary stream closes at the end of the statement, so the whole file is on disk before a
// test loads it. Binary mode keeps bytes that look like line ends unchanged.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(PictureHeaderTest, SizesAreReadAndBoundedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: refused
        const char* why;
    };
    // The view box width of 12.5 is expected to round up to 13, and 25.4 mm is one inch, 96
    // pixels. The 4000x4000 picture has both sides under the 4096 limit, so it is refused for its
    // product of 16,000,000 pixels. Cutting a PNG to 20 bytes leaves its width but not its height.
    const Case cases[] = {
        {"png", Png(7, 3), 7, 3, ""},
        {"jpg", Jpg(24, 16), 24, 16, ""},
        {"svg with a size", SvgWithPath(10), 40, 30, ""},
        {"svg sized by its view box", SvgWithPath(10, R"(viewBox="0 0 12.5 8")"), 13, 8, ""},
        {"svg in millimetres", SvgWithPath(3, R"(width="25.4mm" height="50.8mm")"), 96, 192, ""},
        {"png at the side limit", PngClaiming(4096, 16), 4096, 16, ""},
        {"png too wide", PngClaiming(4097, 1), 0, 0, "4097x1 pixels"},
        {"png of too many pixels", PngClaiming(4000, 4000), 0, 0, "4000x4000 pixels"},
        {"png of no pixels", PngClaiming(0, 5), 0, 0, "0x5 pixels"},
        {"png of an impossible size", PngClaiming(0xFFFFFFFFu, 1), 0, 0, "impossible size"},
        {"truncated png", Png(4, 4).substr(0, 20), 0, 0, "without its header"},
        {"jpg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), 0, 0, "without its frame header"},
        {"svg of 200,000 points", SvgWithPath(200000), 0, 0, "numbers (at most 20000)"},
        {"svg without a size", SvgWithPath(3, ""), 0, 0, "no size"},
        {"svg sized in percent", SvgWithPath(3, R"(width="100%" height="100%")"), 0, 0, "no size"},
        {"not a picture", "GIF89a....", 0, 0, "not a PNG, JPG or SVG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const auto header = ReadPictureHeader(c.bytes, why);
        if (c.width == 0) {
            EXPECT_FALSE(header);
            // Only a part of the message is compared, so its wording may change around the reason;
            // the full text is printed on a mismatch.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        } else {
            ASSERT_TRUE(header) << why;
            EXPECT_EQ(header->width, c.width);
            EXPECT_EQ(header->height, c.height);
        }
    }
}

class PictureLoadingTest : public testing_support::EngineTest {};

TEST_F(PictureLoadingTest, AFileOutsideTheBoundsIsRefusedWithItsReasonAndNeverDecoded) {
    Write(Dir() / "huge_path.svg", SvgWithPath(200000));
    Write(Dir() / "huge.png", PngClaiming(20000, 20000));
    LogCapture log;
    EXPECT_FALSE(Sprite::Load(Dir() / "huge_path.svg"));
    EXPECT_FALSE(Texture::Load(Dir() / "huge.png"));
    // Bytes that come from no file pass the same check, and the given name takes the place of the
    // file name in the log.
    EXPECT_FALSE(Texture::FromEncoded(PngClaiming(20000, 20000), "download"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "huge_path.svg is refused: an SVG whose paths hold"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "huge.png is refused: a picture of 20000x20000 pixels"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "download is refused"));
}

TEST_F(PictureLoadingTest, EveryLoadOfOneFileSharesOnePictureDecodedOnFirstUse) {
    const auto file = Dir() / "shared.png";
    Write(file, Png(6, 4, 10));
    auto first = Texture::Load(file);
    auto second = Sprite::Load(Dir() / "." / "shared.png");  // another spelling of the same file
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The sprite and the texture hold the same object, not two equal ones, although one was loaded
    // through a path with a dot in it.
    EXPECT_EQ(second->GetTexture(), first);
    EXPECT_EQ(first->Width(), 6);  // known from the header alone
    EXPECT_FALSE(first->Decoded());
    EXPECT_EQ(first->GetPixels()[0], 10);
    EXPECT_TRUE(first->Decoded());

    // Once nobody holds it, the next load reads the file again.
    first.reset();
    second.reset();
    // The new red value of 99 shows whether the file was read again; a picture kept from before
    // would still answer 10. Both pointers have to be released first.
    Write(file, Png(6, 4, 99));
    EXPECT_EQ(Texture::Load(file)->GetPixels()[0], 99);
}

TEST_F(PictureLoadingTest, PixelsThatFailToDecodeLeaveATransparentPictureOfTheHeadersSize) {
    std::string bytes = Png(8, 8);
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep the first 33 whole and
    // cut into the chunk after it.
    bytes.resize(40);  // the header survives, the pixels do not
    Write(Dir() / "cut.png", bytes);
    LogCapture log;
    auto texture = Texture::Load(Dir() / "cut.png");
    ASSERT_TRUE(texture);
    const auto px = texture->GetPixels();
    ASSERT_EQ(px.size(), 8u * 8u * 4u);
    EXPECT_EQ(px[3], 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cut.png could not be decoded"));
}

TEST(PictureGeneratorTest, AMadePictureIsMadeOnceWhenFirstAskedForAndAWrongSizeLeavesItTransparent) {
    int made = 0;
    auto texture = Texture::FromGenerator(
        2, 1,
        [&] {
            ++made;
            return std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
        },
        "made");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    // Asking for the width must not run the generator, because the size was passed in beside it.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(texture->GetPixels()[4], 5);
    EXPECT_EQ(texture->GetPixels()[7], 8);
    // Two calls to GetPixels have been made by now, yet the generator ran once: its result is
    // kept.
    EXPECT_EQ(made, 1);

    LogCapture log;
    auto wrong = Texture::FromGenerator(
        2, 2, [] { return std::vector<std::uint8_t>(3, 255); }, "wrong");
    ASSERT_TRUE(wrong);
    // The generator gives 3 bytes where 2 x 2 pixels need 16. The texture still exists, because
    // the mismatch shows only when the pixels are asked for; a width of zero, below, is refused at
    // once.
    EXPECT_EQ(wrong->GetPixels(), std::vector<std::uint8_t>(16, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "wrong: pixel data does not match its size"));
    EXPECT_FALSE(Texture::FromGenerator(
        0, 2, [] { return std::vector<std::uint8_t>(); }, "none"));
}

TEST(PictureLoadingWithoutEngineTest, LoadsAreNotSharedWhenNoEngineRuns) {
    Write(Dir() / "alone.png", Png(2, 2));
    auto a = Texture::Load(Dir() / "alone.png");
    auto b = Texture::Load(Dir() / "alone.png");
    ASSERT_TRUE(a && b);
    // This is a plain TEST without the engine fixture, so two loads of one file must give two
    // separate textures.
    EXPECT_NE(a, b);
}

}  // namespace
