// The per-renderer "_Offset", set on every enable.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/kit/mesh/MeshRenderer.h"
#include "framework/kit/vat/VATOffsetSetter.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::VATOffsetSetter;

namespace {

// A missing "_Offset" fails the test through EXPECT_TRUE but does not stop it, so the value is
// still read and returned.
float Offset(const MeshRenderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_TRUE(block.HasFloat(Shader::PropertyToID("_Offset")));
    return block.GetFloat(Shader::PropertyToID("_Offset"));
}

class OffsetTest : public testing_support::EngineTest {
protected:
    // Attached while inactive so the mode is set before the first enable.
    VATOffsetSetter* Make(VATOffsetSetter::OnEnableBehaviour mode) {
        object = SceneObject::Create("copy");
        renderer = object->AddComponent<MeshRenderer>();
        object->SetActive(false);
        auto* setter = object->AddComponent<VATOffsetSetter>();
        setter->BehaviourOnEnabling = mode;
        object->SetActive(true);
        return setter;
    }
    SceneObject* object = nullptr;
    MeshRenderer* renderer = nullptr;
};

}  // namespace

TEST_F(OffsetTest, RandomOffsetIsWithinThreeAndRenewedOnEveryEnable) {
    // The fixed seed makes both random values the same on every run, so the inequality at the end
    // cannot fail by chance now and then.
    Random::InitState(7);
    Make(VATOffsetSetter::OnEnableBehaviour::SetRandomOffset);
    const float first = Offset(*renderer);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 3.0f);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_NE(Offset(*renderer), first);
}

TEST_F(OffsetTest, CurrentTimeOffsetIsTheScaledTimeAtEnable) {
    Make(VATOffsetSetter::OnEnableBehaviour::None);
    // The mode None leaves the renderer without a property block, so the offset read below can
    // only stem from the second enable.
    EXPECT_FALSE(renderer->HasPropertyBlock());
    Time::SetTimeScale(0.5f);
    // Ten steps of 0.1 at half speed give 0.5, while unscaled time would give 1.0; the check
    // against 0.5 tells the two apart.
    Step(10, 0.1);  // 0.5 s of scaled time
    object->GetComponent<VATOffsetSetter>()->BehaviourOnEnabling =
        VATOffsetSetter::OnEnableBehaviour::SetCurrentTime;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_NEAR(Offset(*renderer), Time::TimeSinceStart(), 1e-6);
    EXPECT_NEAR(Offset(*renderer), 0.5, 1e-4);
}

TEST_F(OffsetTest, WithoutAMeshRendererItLogsAnErrorInsteadOfFailing) {
    auto* bare = SceneObject::Create("bare");
    auto* setter = bare->AddComponent<VATOffsetSetter>();
    // Capturing starts after AddComponent, so the error has to come from the direct call below and
    // not from the enable.
    LogCapture log;
    setter->SetRandomOffset();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no MeshRenderer"));
}
