/*
 * Exercises the image loader from request to picture, with the local test service supplying the
 * files. A load is looked up in the memory cache, then in the imgs folder on disk, and is
 * downloaded last; tasks are told apart by address and target. The tests step frames until the
 * task count or the picture shows the result, and check which sources were used by counting
 * requests. UI images show a default sprite meanwhile and on failure, raw images do not.
 */
#include "services/image/ImageLoadMgr.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ImageEncoding.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIFactory.h"
#include "services/ServicesFixture.h"

namespace {

using loopback::Reply;
using orvik::ImageLoadMgr;

// Builds a flat-coloured PNG of the given size. The JSON helper only carries the bytes, and its
// content type is replaced afterwards. The cast comes first so that the size is multiplied as
// size_t and not as int.
Reply Png(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
    auto png = engine::EncodePng(rgba, width, height);
    Reply reply = Reply::Json(std::string(png.begin(), png.end()));
    reply.contentType = "image/png";
    return reply;
}

class ImageLoadMgrTest : public services_test::ServicesTest {
protected:
    ImageLoadMgrTest() {
        // One pixel wide, so Loaded can tell it from the 4 by 2 picture by its width as well as by
        // pointer.
        fallback = engine::Sprite::FromRGBA(1, 1, {1, 2, 3, 255});
        loader = MakeLoader(true);
        image = engine::CreateUIObject("Avatar", nullptr)->AddComponent<engine::Image>();
        service.SetReply("/a.png", Png(4, 2));
        Step();  // the loaders' first frame
    }
    // Loaders made here share one data folder, so a second loader finds the files of the first but
    // starts with an empty memory cache.
    ImageLoadMgr* MakeLoader(bool memCache) {
        auto* l = engine::SceneObject::Create("Loader")->AddComponent<ImageLoadMgr>();
        l->isMemCache = memCache;
        l->defalutSprite = fallback;
        l->persistentDataPath = dir.Path();
        return l;
    }
    // True only for the downloaded 4-pixel-wide picture; a missing sprite or the fallback counts
    // as not loaded.
    bool Loaded(engine::Image* target) const {
        return target->GetSprite() && target->GetSprite() != fallback &&
               target->GetSprite()->GetRect().width == 4;
    }

    engine::SpritePtr fallback;
    ImageLoadMgr* loader = nullptr;
    engine::Image* image = nullptr;
};

// The hash is also the file name in the imgs folder, without an extension, so a changed value
// would leave existing files unfound.
TEST_F(ImageLoadMgrTest, UrlHashIsStable) {
    EXPECT_EQ(ImageLoadMgr::UrlHash(""), "371857150");
    EXPECT_EQ(ImageLoadMgr::UrlHash("abc"), "1099313834");
    EXPECT_EQ(loader->GetImagePath("abc"), dir.Path() / "imgs" / "1099313834");
}

// The names of cache files written by earlier runs: the hash runs over UTF-16 code units, so
// non-ASCII addresses must not be hashed by their UTF-8 bytes. Expected values were computed
// apart from this code, from the UTF-16 encoding of each text.
TEST_F(ImageLoadMgrTest, UrlHashOfNonAsciiAddressesRunsOverUtf16Units) {
    // Results are signed, so a file name can start with a minus sign. The last row gives its
    // length explicitly, as the literal would otherwise stop at the zero and never test it.
    const std::pair<std::string, const char*> cases[] = {
        {"头", "372043402"},                                      // one unit
        {"http://img.example.com/头像/玩家.png", "-1241688681"},  // three-byte characters
        {"https://cdn.example.com/é/ü.jpg", "1577362247"},        // two-byte characters
        {"https://a.example/😀.png", "1787571919"},                // a surrogate pair
        {"https://a.example/😀x.png", "1319470147"},               // the pair split across steps
        {std::string("ab\0cd", 5), "1093630535"},                 // a zero unit ends the text
    };
    for (const auto& [url, hash] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(ImageLoadMgr::UrlHash(url), hash);
    }
    EXPECT_EQ(loader->GetImagePath("http://img.example.com/头像/玩家.png"),
              dir.Path() / "imgs" / "-1241688681");
}

// While a load is running, a second request for the same address and image joins it: one task, one
// download. After that the memory cache fills the image inside the call, with no task at all.
TEST_F(ImageLoadMgrTest, ARepeatedRequestDownloadsOnceAndTheMemoryCacheAnswersAtOnce) {
    loader->LoadImageAsync(Url("/a.png"), image);
    loader->LoadImageAsync(Url("/a.png"), image);
    EXPECT_EQ(image->GetSprite(), fallback);  // shown while loading
    EXPECT_EQ(loader->TaskCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Loaded(image); }));
    EXPECT_EQ(service.RequestCount("/a.png"), 1u);
    EXPECT_EQ(loader->TaskCount(), 0u);
    auto sprite = image->GetSprite();
    EXPECT_EQ(sprite->Pivot().x, 0);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);

    // Cleared so that the picture seen next must come from the new request.
    image->SetSprite(nullptr);
    loader->LoadImageAsync(Url("/a.png"), image);
    EXPECT_TRUE(Loaded(image));  // within the request
    EXPECT_EQ(loader->TaskCount(), 0u);
    EXPECT_EQ(service.RequestCount("/a.png"), 1u);
    EXPECT_TRUE(std::filesystem::exists(loader->GetImagePath(Url("/a.png"))));
}

TEST_F(ImageLoadMgrTest, ADiskCopyMakesNoRequest) {
    loader->LoadImageAsync(Url("/a.png"), image);
    ASSERT_TRUE(StepUntil([&] { return Loaded(image); }));
    // The write time is kept to show later that a load from disk does not write the file again.
    const auto written = std::filesystem::last_write_time(loader->GetImagePath(Url("/a.png")));

    ImageLoadMgr* second = MakeLoader(true);
    Step();
    auto* other = engine::CreateUIObject("Other", nullptr)->AddComponent<engine::Image>();
    second->LoadImageAsync(Url("/a.png"), other);
    StepIdle(10);
    EXPECT_TRUE(Loaded(other));
    EXPECT_EQ(service.RequestCount("/a.png"), 1u);
    // A picture read from disk also enters the second loader's memory cache.
    EXPECT_EQ(second->MemoryCacheSize(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(second->GetImagePath(Url("/a.png"))), written);
}

// Covers a missing file, an undecodable body, an oversized download, two schemes that are not
// accepted and an empty address. Each must end its task and leave the default sprite.
TEST_F(ImageLoadMgrTest, FailuresShowTheDefaultSpriteOrKeepThePicture) {
    service.SetReply("/missing.png", Reply::Json("nope", 404));
    service.SetReply("/garbage.png", Reply::Garbage());
    service.SetReply("/huge.png", Png(1200, 1200));
    // The 1200 by 1200 picture is 5760000 bytes of pixels. Deflate shrinks data by about 1032 to 1
    // at best, so the file still takes several thousand bytes and exceeds this limit.
    loader->maxDownloadBytes = 1024;
    for (std::string url :
         {Url("/missing.png"), Url("/garbage.png"), Url("/huge.png"), std::string("file:///etc/hostname"),
          std::string("ftp://127.0.0.1/a.png"), std::string("")}) {
        SCOPED_TRACE(url);
        image->SetSprite(nullptr);
        loader->LoadImageAsync(url, image);
        ASSERT_TRUE(StepUntil([&] { return loader->TaskCount() == 0; }));
        EXPECT_EQ(image->GetSprite(), fallback);
    }
    // Without a default sprite there is nothing to fall back on, so the picture already shown has
    // to stay.
    loader->defalutSprite = nullptr;
    auto picture = engine::Sprite::FromRGBA(2, 2, std::vector<std::uint8_t>(16, 9));
    image->SetSprite(picture);
    loader->LoadImageAsync(Url("/missing.png"), image);
    ASSERT_TRUE(StepUntil([&] { return loader->TaskCount() == 0; }));
    EXPECT_EQ(image->GetSprite(), picture);
}

// The load is still there after 29 one-second frames and gone after 31, which puts the limit at
// about 30 seconds. The failed address is not remembered as bad: the same request works once the
// service answers.
TEST_F(ImageLoadMgrTest, AHungDownloadTimesOutAndTheImageCanLoadAgain) {
    service.SetReply("/slow.png", Reply::NoAnswer());
    loader->LoadImageAsync(Url("/slow.png"), image);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/slow.png") == 1; }));
    Step(29, 1.0);
    EXPECT_EQ(loader->TaskCount(), 1u);
    Step(2, 1.0);
    EXPECT_EQ(loader->TaskCount(), 0u);
    EXPECT_EQ(image->GetSprite(), fallback);
    service.SetReply("/slow.png", Png(4, 2));
    loader->LoadImageAsync(Url("/slow.png"), image);
    ASSERT_TRUE(StepUntil([&] { return Loaded(image); }));
}

// Stopping removes one task of the two, and disabling the loader ends the other. Neither may set a
// picture afterwards.
TEST_F(ImageLoadMgrTest, StopAndDisableEndLoadsWithoutACompletion) {
    service.SetReply("/slow.png", Png(4, 2).Slow(0.05));
    auto* other = engine::CreateUIObject("Other", nullptr)->AddComponent<engine::Image>();
    loader->LoadImageAsync(Url("/slow.png"), image);
    loader->LoadImageAsync(Url("/a.png"), other);
    loader->StopLoadImage(Url("/slow.png"), image);
    EXPECT_EQ(loader->TaskCount(), 1u);
    loader->SetEnabled(false);
    EXPECT_EQ(loader->TaskCount(), 0u);
    // Gives late replies time to arrive; both images must still show the sprite from the start of
    // the load.
    StepIdle(100);
    EXPECT_EQ(image->GetSprite(), fallback);
    EXPECT_EQ(other->GetSprite(), fallback);
}

// The target goes away while its download runs. The task must still finish, without reaching the
// destroyed component.
TEST_F(ImageLoadMgrTest, ADestroyedImageIsNeverTouched) {
    loader->LoadImageAsync(Url("/a.png"), image);
    engine::SceneObject::DestroyImmediate(&image->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return loader->TaskCount() == 0; }));
}

// Adds a raw image next to the UI image of the base fixture, so both kinds of target can be used
// with one loader.
class RawImageLoadTest : public ImageLoadMgrTest {
protected:
    RawImageLoadTest() {
        raw = engine::CreateUIObject("RawAvatar", nullptr)->AddComponent<engine::RawImage>();
    }
    engine::RawImage* raw = nullptr;
};

// A raw image receives the texture directly and a UI image receives a sprite made around it, so
// the two end up sharing one texture.
TEST_F(RawImageLoadTest, TheRawImageGetsTheTextureItselfAndARepeatDownloadsOnce) {
    loader->LoadImageAsync(Url("/a.png"), raw);
    loader->LoadImageAsync(Url("/a.png"), raw);
    EXPECT_EQ(raw->GetTexture(), nullptr);  // no picture while loading, not even the default sprite's
    EXPECT_EQ(loader->TaskCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return raw->GetTexture() != nullptr; }));
    EXPECT_EQ(service.RequestCount("/a.png"), 1u);
    EXPECT_EQ(loader->TaskCount(), 0u);
    EXPECT_EQ(raw->GetTexture()->Width(), 4);
    EXPECT_EQ(raw->GetTexture()->Height(), 2);

    // The memory cache hands out that same texture: to a UI image's sprite, and to the raw image
    // again within the request.
    loader->LoadImageAsync(Url("/a.png"), image);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->GetTexture(), raw->GetTexture());
    const auto texture = raw->GetTexture();
    raw->SetTexture(nullptr);
    loader->LoadImageAsync(Url("/a.png"), raw);
    EXPECT_EQ(raw->GetTexture(), texture);
    EXPECT_EQ(loader->TaskCount(), 0u);
    EXPECT_EQ(service.RequestCount("/a.png"), 1u);
}

// A raw image has no default picture, so a failed load leaves the old texture in place. An absent
// address starts no task at all, which is why the count is checked without stepping.
TEST_F(RawImageLoadTest, AFailureKeepsTheTextureItHad) {
    service.SetReply("/missing.png", Reply::Json("nope", 404));
    service.SetReply("/garbage.png", Reply::Garbage());
    const auto old = engine::Texture::FromRGBA(2, 2, std::vector<std::uint8_t>(16, 9));
    for (std::optional<std::string> url :
         {std::optional<std::string>(Url("/missing.png")), std::optional<std::string>(Url("/garbage.png")),
          std::optional<std::string>("ftp://127.0.0.1/a.png"), std::optional<std::string>("")}) {
        SCOPED_TRACE(*url);
        // Put back before each address, so every round starts from a known texture.
        raw->SetTexture(old);
        loader->LoadImageAsync(url, raw);
        ASSERT_TRUE(StepUntil([&] { return loader->TaskCount() == 0; }));
        EXPECT_EQ(raw->GetTexture(), old);
    }
    loader->LoadImageAsync(std::nullopt, raw);
    EXPECT_EQ(loader->TaskCount(), 0u);
    EXPECT_EQ(raw->GetTexture(), old);
}

TEST_F(RawImageLoadTest, StopDisableAndDestructionEndRawLoadsWithoutACompletion) {
    service.SetReply("/slow.png", Png(4, 2).Slow(0.05));
    loader->LoadImageAsync(Url("/slow.png"), raw);
    loader->LoadImageAsync(Url("/slow.png"), image);  // another target: a load of its own
    EXPECT_EQ(loader->TaskCount(), 2u);
    // Stopping names both address and target, so the UI image's load of the same address goes on
    // and completes.
    loader->StopLoadImage(Url("/slow.png"), raw);
    EXPECT_EQ(loader->TaskCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Loaded(image); }));
    StepIdle(10);
    EXPECT_EQ(raw->GetTexture(), nullptr);

    auto* gone = engine::CreateUIObject("Gone", nullptr)->AddComponent<engine::RawImage>();
    loader->LoadImageAsync(Url("/slow.png"), gone);
    engine::SceneObject::DestroyImmediate(&gone->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return loader->TaskCount() == 0; }));

    // A new address is needed here: /slow.png is in the memory cache by now and would be answered
    // at once, leaving no running load to interrupt.
    service.SetReply("/other.png", Png(4, 2).Slow(0.05));
    loader->LoadImageAsync(Url("/other.png"), raw);
    loader->SetEnabled(false);
    EXPECT_EQ(loader->TaskCount(), 0u);
    // Frames for a late reply; the texture must still be empty after them.
    StepIdle(100);
    EXPECT_EQ(raw->GetTexture(), nullptr);
}

}  // namespace
