// The animator: fixed-time cross-fades on scaled time, parameters, unknown names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/kit/anim/Animator.h"
#include "support/EngineFixture.h"

namespace {

engine::AnimationClipPtr Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        anim = engine::SceneObject::Create("Character")->AddComponent<engine::Animator>();
        anim->AddState({"Idle", {Clip("idle", 2)}, ""});
        anim->AddState({"Run", {Clip("run", 0.8f)}, "speed"});
        anim->AddParameter("speed", 1);
        sink = engine::Log::AddSink([this](const engine::LogLine& l) {
            if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
        });
    }
    ~AnimatorTest() override { engine::Log::RemoveSink(sink); }

    engine::Animator* anim = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(AnimatorTest, ACrossFadeIsInTransitionForItsFixedTimeThenPlaysTheNewState) {
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    anim->CrossFadeInFixedTime("Run", 0.2f);
    EXPECT_TRUE(anim->IsInTransition(0));
    ASSERT_EQ(anim->NextClips().size(), 1u);
    EXPECT_EQ(anim->NextClips()[0]->name, "run");
    Step(11, 0.01);  // 0.11 s
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    Step(10, 0.01);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    EXPECT_FALSE(anim->IsInTransition(1));
}

TEST_F(AnimatorTest, ATimeScaleOfZeroHoldsTheFadeAndTheRateFollowsItsParameter) {
    anim->CrossFadeInFixedTime("Run", 0.1f);
    engine::Time::SetTimeScale(0);
    Step(30, 0.01);
    EXPECT_TRUE(anim->IsInTransition(0));
    engine::Time::SetTimeScale(1);
    Step(12, 0.01);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    const float before = anim->CurrentStateTime();
    anim->SetFloat(engine::Animator::StringToHash("speed"), -2);
    anim->Advance(0.5f);
    EXPECT_NEAR(anim->CurrentStateTime() - before, -1.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreLoggedErrorsThatChangeNothing) {
    anim->CrossFadeInFixedTime("Fly", 0.2f);
    anim->Play("Fly");
    anim->SetFloat("height", 3);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_EQ(anim->GetFloat(engine::Animator::StringToHash("height")), 0);
}

}  // namespace
