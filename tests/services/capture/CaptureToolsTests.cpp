/*
 * Tests photo capture of scene objects without a graphics device: a renderer callback records the
 * camera and layers it sees and fills the target with one red pixel. A capture moves the object's
 * tree to the photo layer, frames it with a temporary camera, calls the renderer and puts the
 * layers back. Tests compare what was recorded during the render with the scene afterwards. The
 * asynchronous calls run on a host component and render only once a frame is stepped.
 */
#include "services/capture/CaptureTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/TempDir.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogCapture;
using engine::SceneObject;
using orvik::CaptureTools;
using orvik::XImageType;

class CaptureToolsTest : public testing_support::EngineTest {
protected:
    CaptureToolsTest() {
        tools = CaptureTools::Instance();
        tools->SetRenderer([this](engine::Camera& camera) {
            // Counted before the possible throw, so a failed render is counted as well.
            ++renders;
            if (failRender) throw std::runtime_error("device lost");
            seen.orthographicSize = camera.OrthographicSize();
            seen.position = camera.GetSceneObject().GetTransform().Position();
            seen.mask = camera.CullingMask();
            seen.background = camera.BackgroundColor();
            seen.layers.clear();
            // The layers have to be read during the render, because they are restored by the time
            // the capture returns.
            for (auto* o : tree) seen.layers.push_back(o->Layer());
            auto& target = *camera.TargetTexture();
            // Four bytes per pixel, all zero, make a fully transparent picture.
            std::vector<std::uint8_t> pixels(std::size_t(target.Width()) * target.Height() * 4, 0);
            const std::size_t middle =
                (std::size_t(target.Height() / 2) * target.Width() + target.Width() / 2) * 4;
            // Sets red and alpha of the middle pixel. At 128 x 128 its offset is (64 * 128 + 64) *
            // 4 = 33024.
            pixels[middle] = pixels[middle + 3] = 255;
            target.StorePixels(std::move(pixels));
            return true;
        });
    }
    // A sprite of w x h units (100 pixels per unit) centred at (x, y).
    SceneObject* Box(const char* name, SceneObject* parent, float x, float y, float w, float h, int layer) {
        SceneObject* o = SceneObject::Create(name);
        if (parent) o->SetParent(parent);
        o->GetTransform().SetPosition({x, y, 0});
        o->SetLayer(layer);
        o->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromRGBA(
            int(w * 100), int(h * 100),
            std::vector<std::uint8_t>(std::size_t(w * 100) * std::size_t(h * 100) * 4, 255)));
        // Kept in creation order, which tests rely on when they read tree[1] or compare
        // seen.layers.
        tree.push_back(o);
        return o;
    }

    // What the camera looked like at the latest render that didn't throw; each such render
    // overwrites it.
    struct Seen {
        float orthographicSize = 0;
        engine::Vector3 position{};
        std::uint32_t mask = 0;
        engine::Color background;
        std::vector<int> layers;
    } seen;
    CaptureTools* tools = nullptr;
    std::vector<SceneObject*> tree;
    int renders = 0;
    bool failRender = false;
};

TEST_F(CaptureToolsTest, FramesTheUnionOfTheChildrenOnThePhotoLayer) {
    SceneObject* root = SceneObject::Create("Root");
    root->SetLayer(3);
    // The root isn't made by Box, so it is added by hand. The two boxes then become tree[1] and
    // tree[2], and three layers are recorded.
    tree.push_back(root);
    Box("Wide", root, 0, 0, 4, 1, 7);
    Box("Right", root, 3, 0.5f, 1, 1, 8);
    auto texture = tools->TakePhotoTexture2D(root);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 128);
    // x from -2 to 3.5, y from -0.5 to 1: half-width 2.75 wins over half-height 0.75.
    EXPECT_FLOAT_EQ(seen.orthographicSize, 2.75f);
    // The camera stands at the middle of the union: (-2 + 3.5) / 2 = 0.75 across and (-0.5 + 1) /
    // 2 = 0.25 up.
    EXPECT_FLOAT_EQ(seen.position.x, 0.75f);
    EXPECT_FLOAT_EQ(seen.position.y, 0.25f);
    EXPECT_FLOAT_EQ(seen.position.z, -10);
    // Just one bit is set, so the camera draws the photo layer and leaves out objects on other
    // layers.
    EXPECT_EQ(seen.mask, 1u << CaptureTools::PhotoLayerIndex);
    EXPECT_EQ(seen.background.a, 0);
    EXPECT_EQ(seen.layers, (std::vector<int>(3, CaptureTools::PhotoLayerIndex)));
    EXPECT_EQ(texture->GetPixels()[3], 0);  // uncovered corner stays transparent
    // Every object is back on its own layer, not on the root's.
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(tree[1]->Layer(), 7);
    EXPECT_EQ(tree[2]->Layer(), 8);
    EXPECT_EQ(engine.Scenes().ActiveScene().Roots().size(), 1u);  // the photo camera is gone
}

TEST_F(CaptureToolsTest, ASecondCaptureDoesNotKeepTheFirstBox) {
    SceneObject* big = Box("Big", nullptr, 0, 0, 10, 10, 0);
    SceneObject* small = Box("Small", nullptr, 50, 50, 2, 1, 0);
    ASSERT_TRUE(tools->TakePhotoTexture2D(big));
    ASSERT_TRUE(tools->TakePhotoTexture2D(small));
    // Small is 2 x 1, so its half-width of 1 decides. If Big's box were kept, x would run from -5
    // to 51 and the size would be 28.
    EXPECT_FLOAT_EQ(seen.orthographicSize, 1.0f);
    EXPECT_FLOAT_EQ(seen.position.x, 50);
}

TEST_F(CaptureToolsTest, LayersComeBackWhenRenderingFailsOrNothingRenders) {
    SceneObject* root = Box("Root", nullptr, 0, 0, 1, 1, 2);
    Box("Child", root, 1, 0, 1, 1, 6);
    failRender = true;
    LogCapture log;
    // The renderer's exception doesn't reach the caller: the capture logs its text, restores the
    // layers and returns an empty result.
    EXPECT_FALSE(tools->TakePhotoTexture2D(root));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "device lost"));
    EXPECT_EQ(root->Layer(), 2);
    EXPECT_EQ(tree[1]->Layer(), 6);
    // Takes the renderer away altogether, a second way to fail that must restore the layers just
    // the same.
    tools->SetRenderer(nullptr);
    EXPECT_FALSE(tools->TakePhotoSprite(root));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no renderer"));
    EXPECT_EQ(tree[1]->Layer(), 6);
    EXPECT_FALSE(tools->TakePhotoTexture2D(nullptr));
}

TEST_F(CaptureToolsTest, EncodesPngOnlyForTwoAndJpgOtherwise) {
    auto texture = tools->TakePhotoTexture2D(Box("B", nullptr, 0, 0, 1, 1, 0));
    ASSERT_TRUE(texture);
    auto png = CaptureTools::TexToByte(*texture, XImageType::PNG);
    auto jpg = CaptureTools::TexToByte(*texture, XImageType::JPG);
    // JPG is the fallback: the number 7 also gives data that starts with 0xFF.
    auto other = CaptureTools::TexToByte(*texture, static_cast<XImageType>(7));
    ASSERT_GT(png.size(), 4u);
    // A PNG file starts with one non-text byte and then the letters PNG, so the P is at index 1. A
    // JPEG starts with 0xFF 0xD8.
    EXPECT_EQ(png[1], 'P');
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    EXPECT_EQ(other[0], 0xFF);
    auto sprite = tools->TakePhotoSprite(tree[0]);
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
}

TEST_F(CaptureToolsTest, TheByteRoutineWaitsAFrameAndLogsEachStep) {
    auto* host = SceneObject::Create("Host")->AddComponent<testing_support::Recorder>();
    SceneObject* target = Box("T", nullptr, 0, 0, 1, 1, 0);
    LogCapture log;
    // The callback is null here, and the routine must still run through all its steps.
    tools->CaptureReByteAsync(host, target, nullptr, XImageType::PNG);
    EXPECT_EQ(renders, 0);
    Step();
    EXPECT_EQ(renders, 1);
    // These progress lines are logged as errors even though the capture succeeds, so an error in
    // the log doesn't by itself mean failure.
    for (const char* line : {"======B===0===========", "======B===1===========", "======B===2===========",
                             "======B===3===========", "======B===4==========="})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;

    // ok starts as true, so only a callback that reports failure with no bytes can turn it false.
    bool answered = false, ok = true;
    tools->CaptureReByteAsync(
        host, nullptr,
        [&](bool success, const std::vector<std::uint8_t>& bytes) {
            answered = true;
            ok = success || !bytes.empty();
        },
        XImageType::PNG);
    // No frame was stepped since the call: a null target is answered at once, not in the routine.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "=======截图失败===参数不对====="));
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, without newline translation.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CaptureToolsTest, CaptureAndSaveWritesThePhotoAtTheEndOfTheFrame) {
    storage_test::TempDir dir;
    auto* host = SceneObject::Create("Host")->AddComponent<testing_support::Recorder>();
    SceneObject* target = Box("T", nullptr, 0, 0, 1, 1, 4);
    const auto png = dir.Path() / "photo.png";
    const auto jpg = dir.Path() / "photo.jpg";
    // The temporary stream closes at the end of this statement, so the old file is complete before
    // the capture replaces it.
    std::ofstream(png) << "an older file";  // replaced whole, not appended to
    tools->CaptureAndSaveAsync(host, target, png.string(), XImageType::PNG);
    // Both captures wait for the same frame and share one target. Each renders by itself, and the
    // target must still end up on its own layer 4.
    tools->CaptureAndSaveAsync(host, target, jpg.string(), XImageType::JPG);
    EXPECT_EQ(renders, 0);
    Step();
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(target->Layer(), 4);

    auto saved = engine::Texture::Load(png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 128);
    EXPECT_EQ(saved->Height(), 128);
    const auto pixels = saved->GetPixels();
    // Row 64, column 64, four bytes each: the same pixel that the fixture's renderer coloured.
    const std::size_t middle = (64u * 128u + 64u) * 4u;
    EXPECT_EQ(pixels[middle], 255);  // the one red pixel the renderer drew
    EXPECT_EQ(pixels[middle + 3], 255);
    EXPECT_EQ(pixels[3], 0);  // transparent elsewhere
    const auto jpgBytes = FileBytes(jpg);
    ASSERT_GT(jpgBytes.size(), 2u);
    EXPECT_EQ(jpgBytes[0], 0xFF);
    EXPECT_EQ(jpgBytes[1], 0xD8);
}

TEST_F(CaptureToolsTest, CaptureAndSaveLogsWhatItCannotDo) {
    storage_test::TempDir dir;
    auto* host = SceneObject::Create("Host")->AddComponent<testing_support::Recorder>();
    SceneObject* target = Box("T", nullptr, 0, 0, 1, 1, 0);
    LogCapture log;
    tools->CaptureAndSaveAsync(host, target, std::nullopt, XImageType::PNG);
    tools->CaptureAndSaveAsync(host, nullptr, (dir.Path() / "none.png").string(), XImageType::PNG);
    // Both calls are refused before any frame runs, one for its missing path and one for its
    // missing target, with the same line.
    EXPECT_EQ(log.Count("=======截图失败===参数不对====="), 2);
    // A folder where the file should go: nothing is written and the path is named.
    const auto folder = dir.Path() / "taken";
    std::filesystem::create_directory(folder);
    tools->CaptureAndSaveAsync(host, target, folder.string(), XImageType::PNG);
    Step();
    // Only the folder call got as far as rendering, since its path fails at the writing step; the
    // two refused calls never did.
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "=======截图失败===写入文件失败=====" + folder.string()));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none.png"));
    // Without a renderer nothing is captured and no file appears.
    tools->SetRenderer(nullptr);
    tools->CaptureAndSaveAsync(host, target, (dir.Path() / "blank.png").string(), XImageType::PNG);
    Step();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "blank.png"));
}

}  // namespace
