// The bake plan of a clip, the guard against clips too short to sample, and a whole bake through
// the CPU kernel into live named textures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/mesh/RenderTexture.h"
#include "engine/kit/mesh/SkinnedMeshRenderer.h"
#include "framework/kit/vat/VATBakePlan.h"
#include "framework/kit/vat/VATTextureBaker.h"
#include "framework/kit/vat/VertexAnimationKernel.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::VATBakePlan;

TEST(VATBakePlanTest, SizesFramesAndStepOfAClip) {
    struct Case {
        int vertices;
        float length;
        bool looping;
        float interval;
        bool pack;
        int width, height, rows, frames;
        float dt;
    };
    const Case cases[] = {
        {600, 1.0f, true, 0.05f, true, 128, 256, 32, 30, 1.0f / 30},   // packed towards a square
        {600, 1.0f, true, 0.05f, false, 1024, 32, 32, 30, 1.0f / 30},  // unpacked: width stays
        {600, 1.0f, false, 0.05f, true, 128, 256, 32, 30, 1.0f / 29},  // one extra row, step L/(F-1)
        {1024, 1.0f, true, 0.25f, false, 1024, 4, 4, 2, 0.5f},         // smallest bakeable clip
        {1025, 1.0f, false, 0.25f, true, 128, 128, 8, 6, 0.2f},
        {3, 1.0f, true, 0.25f, true, 4, 4, 4, 2, 0.5f},  // already taller than wide
    };
    for (const Case& c : cases) {
        const VATBakePlan plan = VATBakePlan::ForClip(c.vertices, c.length, c.looping, c.interval, c.pack);
        SCOPED_TRACE(testing::Message() << c.vertices << " verts, " << c.length << " s, loop " << c.looping);
        EXPECT_TRUE(plan.Bakeable());
        EXPECT_EQ(plan.width, c.width);
        EXPECT_EQ(plan.height, c.height);
        EXPECT_EQ(plan.rows, c.rows);
        EXPECT_EQ(plan.frames, c.frames);
        EXPECT_FLOAT_EQ(plan.dt, c.dt);
    }
}

TEST(VATBakePlanTest, TwoRowsOrFewerAreNotBakeable) {
    struct Case {
        float length;
        bool looping;
        int rows;
    };
    // 0.1 s looping: 2 rows; 0.05 s non-looping: 1 + 1 = 2 rows; shorter: 1 row.
    const Case cases[] = {{0.1f, true, 2}, {0.05f, false, 2}, {0.05f, true, 1}, {0.0f, true, 1}};
    for (const Case& c : cases) {
        const VATBakePlan plan = VATBakePlan::ForClip(600, c.length, c.looping, 0.05f, true);
        EXPECT_EQ(plan.rows, c.rows) << c.length;
        EXPECT_FALSE(plan.Bakeable()) << c.length;
        EXPECT_LE(plan.frames, 0);
        EXPECT_EQ(plan.dt, 0.0f);
    }
}

namespace {

class BakerTest : public testing_support::EngineTest {
protected:
    BakerTest() {
        auto* root = SceneObject::Create("Runner");
        auto* body = SceneObject::Create("Body");
        body->SetParent(root);
        skin = body->AddComponent<SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
        mesh->tangents = {{1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}};
        skin->sharedMesh = mesh;
        skin->boneIndices = {0, 0, 0};
        baker = root->AddComponent<quillon::VATTextureBaker>();
        baker->InfoTexGen = quillon::MakeVertexAnimationInfoTexGen();
    }
    static std::shared_ptr<AnimationClip> Slide(std::string name, float length) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        clip->length = length;
        clip->tracks = {{0, {{0, {{0, 0, 0}, {}}}, {length, {{0, length, 0}, {}}}}}};  // rises 1 per second
        return clip;
    }

    SkinnedMeshRenderer* skin = nullptr;
    quillon::VATTextureBaker* baker = nullptr;
};

}  // namespace

TEST_F(BakerTest, BakesEveryFrameOfEveryVertexIntoThreeNamedTextures) {
    baker->SamplingInterval = 0.25f;
    baker->ClipsInfos = {{Slide("walk", 1.0f), false}};  // rows 8, frames 6, dt 0.2
    baker->DebugLog = true;
    LogCapture log;
    baker->Bake();

    auto pos = RenderTexture::FindLive("Runner_walk_posTex");
    ASSERT_NE(pos, nullptr);
    ASSERT_NE(RenderTexture::FindLive("Runner_walk_normTex"), nullptr);
    auto tan = RenderTexture::FindLive("Runner_walk_tanTex");
    ASSERT_NE(tan, nullptr);
    EXPECT_EQ(pos->Width(), 4);  // next power of two of 3, already narrower than 8 rows
    EXPECT_EQ(pos->Height(), 8);
    EXPECT_TRUE(pos->enableRandomWrite);
    // Record i = frame * 3 + vertex at texel (i mod 4, i div 4); vertex 2 of frame 5 is record 17.
    const Color last = pos->GetPixel(1, 4);
    EXPECT_FLOAT_EQ(last.r, 2.0f);
    EXPECT_NEAR(last.g, 0.9999f, 1e-3f);                // the last sample is clamped to L - 0.0001
    EXPECT_EQ(pos->GetPixel(1, 0), Color(1, 0, 0, 1));  // vertex 1 of frame 0
    EXPECT_NEAR(pos->GetPixel(0, 1).g, 0.2f, 1e-3f);    // record 4: vertex 1 of frame 1
    EXPECT_EQ(tan->GetPixel(0, 0), Color(1, 0, 0, 0));  // the tangent's w is dropped
    EXPECT_EQ(pos->GetPixel(2, 4), Color(0, 0, 0, 0));  // past the 18 records: cleared
    EXPECT_TRUE(log.Contains(LogLevel::Info, "---->dt:0.2"));
    EXPECT_EQ(log.Count("0.2"), 2);  // the step, and the sample at 0.2 of the clip
}

TEST_F(BakerTest, AClipTooShortToSampleIsSkippedWithAnErrorAndTheRestBake) {
    baker->ClipsInfos = {{Slide("blink", 0.1f), true}, {Slide("idle", 1.0f), true}};
    LogCapture log;
    baker->Bake();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blink"));
    EXPECT_EQ(RenderTexture::FindLive("Runner_blink_posTex"), nullptr);
    EXPECT_NE(RenderTexture::FindLive("Runner_idle_posTex"), nullptr);
}

TEST_F(BakerTest, WithoutClipsOrWithoutASkinnedMeshNothingIsMade) {
    baker->Bake();
    EXPECT_TRUE(RenderTexture::Live().empty());
    SceneObject::DestroyImmediate(&skin->GetSceneObject());
    baker->ClipsInfos = {{Slide("idle", 1.0f), true}};
    LogCapture log;
    baker->Bake();
    EXPECT_TRUE(RenderTexture::Live().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no skinned mesh"));
}

// Each fault is one error line; what can still be baked is.
TEST_F(BakerTest, WithoutTheInfoGeneratorNothingBakesAndAnEntryWithoutAClipIsSkipped) {
    baker->InfoTexGen = nullptr;
    baker->ClipsInfos = {{Slide("idle", 1.0f), true}};
    {
        LogCapture log;
        baker->Bake();
        EXPECT_EQ(log.Count("VATTextureBaker: InfoTexGen is not set"), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(RenderTexture::Live().empty());
    }
    baker->InfoTexGen = quillon::MakeVertexAnimationInfoTexGen();
    baker->ClipsInfos = {{nullptr, true}, {Slide("idle", 1.0f), true}};
    LogCapture log;
    baker->Bake();
    EXPECT_EQ(log.Count("VATTextureBaker: a clip entry has no clip; skipped"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(RenderTexture::FindLive("Runner_idle_posTex"), nullptr);
}
