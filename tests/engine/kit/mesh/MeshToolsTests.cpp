// The least 3D kit: half floats, skinning from a sampled clip, the CPU compute step, live render
// textures and the per-frame record of instanced draws.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/kit/mesh/AnimationClip.h"
#include "engine/kit/mesh/ComputeShader.h"
#include "engine/kit/mesh/Graphics.h"
#include "engine/kit/mesh/Half.h"
#include "engine/kit/mesh/RenderTexture.h"
#include "engine/kit/mesh/SkinnedMeshRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(HalfTest, RoundTripsAndRoundsAsHalfPrecision) {
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {{0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {-2.5f, -2.5f},
                          {65504.0f, 65504.0f},
                          {0.1f, 0.0999755859375f},
                          {1.0f / 3, 0.333251953125f},
                          {6.0e-8f, 5.9604645e-8f},
                          {1e6f, INFINITY},
                          {-1e6f, -INFINITY},
                          {1e-9f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HalfToFloat(FloatToHalf(c.in)), c.out) << c.in;
    EXPECT_TRUE(std::isnan(HalfToFloat(FloatToHalf(std::nanf("")))));
}

class MeshKitTest : public testing_support::EngineTest {};

TEST_F(MeshKitTest, SampledClipPosesTheSkinnedMeshUnderTheObject) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("body");
    child->SetParent(root);
    auto* skin = child->AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{1, 0, 0}, {0, 1, 0}};
    mesh->normals = {{1, 0, 0}, {0, 1, 0}};
    skin->sharedMesh = mesh;
    skin->boneIndices = {0, 1};
    AnimationClip clip;
    clip.length = 1;
    clip.tracks = {{0, {{0, {{0, 0, 0}, {}}}, {1, {{10, 0, 0}, {}}}}},
                   {1, {{0, {{0, 0, 0}, {}}}, {1, {{0, 0, 0}, Quaternion::AngleAxis(90, {0, 0, 1})}}}}};

    clip.SampleAnimation(*root, 0.5f);
    Mesh baked;
    skin->BakeMesh(baked);
    ASSERT_EQ(baked.VertexCount(), 2);
    EXPECT_FLOAT_EQ(baked.vertices[0].x, 6.0f);  // moved half way
    // Half of a quarter turn: 45 degrees.
    EXPECT_NEAR(baked.vertices[1].x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(baked.normals[1].y, std::sqrt(0.5f), 1e-5f);
    clip.SampleAnimation(*root, 5.0f);  // held after the last key
    skin->BakeMesh(baked);
    EXPECT_FLOAT_EQ(baked.vertices[0].x, 11.0f);
}

TEST_F(MeshKitTest, DispatchRunsEveryThreadOfEveryGroupWithTheBoundParameters) {
    ComputeShader shader;
    std::vector<std::tuple<int, int, int>> seen;
    int readInt = -1;
    bool readBool = false;
    shader.AddKernel("Other", 1, 1, 1, nullptr);
    shader.AddKernel("CSMain", 2, 3, 1, [&](const ComputeContext& c, ThreadId id) {
        seen.emplace_back(id.x, id.y, id.z);
        readInt = c.GetInt("N");
        readBool = c.GetBool("B");
        EXPECT_NE(c.GetTexture("T"), nullptr);
        EXPECT_EQ(c.GetBuffer("missing"), nullptr);
    });
    const int kernel = shader.FindKernel("CSMain");
    EXPECT_EQ(kernel, 1);
    unsigned gx, gy, gz;
    shader.GetKernelThreadGroupSizes(kernel, gx, gy, gz);
    EXPECT_EQ(std::tie(gx, gy, gz), std::make_tuple(2u, 3u, 1u));
    shader.SetInt("N", 7);
    shader.SetBool("B", true);
    auto texture = RenderTexture::New(1, 1, 0);
    shader.SetTexture(kernel, "T", texture);
    shader.Dispatch(kernel, 2, 1, 1);
    EXPECT_EQ(seen.size(), 4u * 3u);
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size());
    EXPECT_EQ(seen.back(), std::make_tuple(3, 2, 0));
    EXPECT_EQ(readInt, 7);
    EXPECT_TRUE(readBool);
    EXPECT_THROW(shader.FindKernel("Nope"), std::invalid_argument);
    EXPECT_THROW(shader.Dispatch(5, 1, 1, 1), std::out_of_range);
}

TEST_F(MeshKitTest, CreatedTexturesStayLiveByNameUntilReleased) {
    {
        auto texture = RenderTexture::New(4, 2, 0);
        texture->name = "a_posTex";
        EXPECT_THROW(texture->GetPixel(0, 0), std::out_of_range);  // not created yet
        texture->Create();
        texture->Clear(true, true, Color(0.5f, 0, 0, 1));
        texture->SetPixel(3, 1, {1.5f, -2, 0.25f, 0});
    }
    auto live = RenderTexture::FindLive("a_posTex");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetPixel(0, 0), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(live->GetPixel(3, 1), Color(1.5f, -2, 0.25f, 0));
    EXPECT_THROW(live->GetPixel(4, 0), std::out_of_range);
    live->Release();
    EXPECT_EQ(RenderTexture::FindLive("a_posTex"), nullptr);
}

TEST_F(MeshKitTest, InstancedDrawsAreRecordedForTheirFrameOnly) {
    std::vector<Matrix4x4> matrices(3, Matrix4x4::Identity());
    MaterialPropertyBlock block;
    block.SetFloat("_Offset", 2);
    Graphics::DrawMeshInstanced(nullptr, 0, nullptr, matrices, 2, &block, ShadowCastingMode::On, true, 5,
                                nullptr, LightProbeUsage::BlendProbes);
    ASSERT_EQ(Graphics::InstancedDrawsThisFrame().size(), 1u);
    const InstancedDrawCall& call = Graphics::InstancedDrawsThisFrame()[0];
    EXPECT_EQ(call.matrices.size(), 2u);
    EXPECT_EQ(call.properties->GetFloat(Shader::PropertyToID("_Offset")), 2.0f);
    EXPECT_EQ(call.layer, 5);
    EXPECT_THROW(Graphics::DrawMeshInstanced(nullptr, 0, nullptr, matrices, 4, nullptr,
                                             ShadowCastingMode::Off, false, 0, nullptr, LightProbeUsage::Off),
                 std::invalid_argument);
    Step();
    EXPECT_TRUE(Graphics::InstancedDrawsThisFrame().empty());
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::AngleAxis(90, {0, 0, 1}), {2, 2, 2});
    const Vector3 p = m.MultiplyPoint3x4({1, 0, 0});
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 4, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
    EXPECT_EQ(Matrix4x4::Identity() * m, m);
}
