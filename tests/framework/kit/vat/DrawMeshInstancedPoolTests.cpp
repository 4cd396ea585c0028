// Paging of instance transforms into draw calls of at most 1023, reuse after Clear, and the
// defaults of the short constructors.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kit/mesh/Graphics.h"
#include "framework/kit/vat/DrawMeshInstancedPool.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::DrawMeshInstancedPool;

namespace {

class PoolTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> material = std::make_shared<Material>();

    // Gives one entry per draw call, in call order, so the length of the result is the number of
    // calls. It reads the record of the whole frame, which includes draws made by other pools
    // since the last Step.
    static std::vector<std::size_t> CallSizes() {
        std::vector<std::size_t> sizes;
        for (const auto& call : Graphics::InstancedDrawsThisFrame()) sizes.push_back(call.matrices.size());
        return sizes;
    }
};

}  // namespace

TEST_F(PoolTest, InstancesAreDrawnInPagesOf1023) {
    struct Case {
        int instances;
        std::vector<std::size_t> calls;
        int capacity;
    };
    // Capacity grows by whole pages: 1024 instances need 1023 + 1 and so two pages, 2046 slots;
    // 2500 split into 1023 + 1023 + 454 over three, 3069 slots. An empty pool already reports one
    // page but draws nothing, and exactly 1023 instances do not open a second page.
    const Case cases[] = {{0, {}, 1023},
                          {1, {1}, 1023},
                          {1023, {1023}, 1023},
                          {1024, {1023, 1}, 2046},
                          {2500, {1023, 1023, 454}, 3069}};
    for (const Case& c : cases) {
        DrawMeshInstancedPool pool(mesh, material, nullptr);
        for (int i = 0; i < c.instances; ++i)
            pool.Add({static_cast<float>(i), 0, 0}, Quaternion::Identity(), {1, 1, 1});
        Step();  // a fresh frame record per case
        pool.Draw();
        EXPECT_EQ(CallSizes(), c.calls) << c.instances;
        EXPECT_EQ(pool.Count(), c.instances);
        EXPECT_EQ(pool.Capacity(), c.capacity);
    }
}

TEST_F(PoolTest, PagesKeepTheirInstancesInAddOrder) {
    DrawMeshInstancedPool pool(mesh, material, nullptr);
    for (int i = 0; i < 1030; ++i) pool.Add({static_cast<float>(i), 0, 0}, Quaternion::Identity(), {1, 1, 1});
    pool.Draw();
    const auto& calls = Graphics::InstancedDrawsThisFrame();
    ASSERT_EQ(calls.size(), 2u);
    // Element (0, 3) is the x translation, which here equals the index of the Add call. The second
    // page starts at 1023, so its slot 6 holds instance 1029.
    EXPECT_EQ(calls[0].matrices[1022](0, 3), 1022.0f);
    EXPECT_EQ(calls[1].matrices[6](0, 3), 1029.0f);
    EXPECT_EQ(calls[1].mesh, mesh);
    EXPECT_EQ(calls[1].material, material);
}

TEST_F(PoolTest, ClearDrawsNothingAndKeepsThePagesForReuse) {
    DrawMeshInstancedPool pool(mesh, material, nullptr);
    for (int i = 0; i < 2000; ++i) pool.Add(Matrix4x4::Identity());
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    pool.Draw();
    EXPECT_TRUE(Graphics::InstancedDrawsThisFrame().empty());
    EXPECT_EQ(pool.Capacity(), 2046);
    pool.Add(Matrix4x4::TRS({7, 0, 0}, Quaternion::Identity(), {1, 1, 1}));
    pool.Draw();
    // Both draws fall in the same frame, so a single call of size 1 also confirms that the draw
    // after Clear recorded nothing, and that filling starts again at the first page.
    ASSERT_EQ(CallSizes(), std::vector<std::size_t>{1});
    EXPECT_EQ(Graphics::InstancedDrawsThisFrame()[0].matrices[0](0, 3), 7.0f);
    EXPECT_EQ(pool.Capacity(), 2046);
}

TEST_F(PoolTest, ShortConstructorsDrawWithTheirDefaultsAndSettersTakeEffectAtTheNextDraw) {
    DrawMeshInstancedPool pool(mesh, material, nullptr);
    pool.Add(Matrix4x4::Identity());
    pool.Draw();
    {
        // The reference points into the frame's record. The inner block ends its use before
        // further draws extend that record.
        const InstancedDrawCall& call = Graphics::InstancedDrawsThisFrame().at(0);
        EXPECT_EQ(call.submeshIndex, 0);
        EXPECT_FALSE(call.properties.has_value());
        EXPECT_EQ(call.castShadows, ShadowCastingMode::Off);
        EXPECT_FALSE(call.receiveShadows);
        EXPECT_EQ(call.layer, 0);
        EXPECT_EQ(call.lightProbeUsage, LightProbeUsage::Off);
        EXPECT_FALSE(call.camera);
    }
    auto block = std::make_shared<MaterialPropertyBlock>();
    block->SetFloat("_Offset", 1.5f);
    DrawMeshInstancedPool shaded(mesh, material, block, ShadowCastingMode::TwoSided, true, nullptr);
    shaded.Add(Matrix4x4::Identity());
    shaded.SetLayer(3);
    shaded.Draw();
    MaterialPropertyBlock other;
    shaded.Draw(&other);
    const auto& calls = Graphics::InstancedDrawsThisFrame();
    // No Step lies between the draws, so the record holds all three: index 0 from `pool`, 1 from
    // `shaded` with its own block, 2 from `shaded` with `other`.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].castShadows, ShadowCastingMode::TwoSided);
    EXPECT_TRUE(calls[1].receiveShadows);
    EXPECT_EQ(calls[1].layer, 3);
    EXPECT_EQ(calls[1].properties, *block);
    EXPECT_EQ(calls[2].properties, other);  // the given block replaces the default one
}
