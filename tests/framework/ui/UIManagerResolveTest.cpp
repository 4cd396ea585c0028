// Resolving entities at once and with the real-time limit.
#include "UITestFixture.h"

namespace uitest {
namespace {

// Awaits ResolveUIEntityAsync for an entity that is registered already, one that is made later and
// one that never comes. SetUp loads A at start-up and leaves P and Q lazy, so they are made in
// frames 1 and 2. Resolve() runs the lookup as a root task and returns its Outcome, with a shared
// slot for the result that has meaning only once done is true.
class UIManagerResolve : public UITest {
protected:
    void SetUp() override {
        auto config = std::make_shared<quillon::UIConfig>();
        config->UIEntities = {Entity(Template<WindowA>("A"), true), Entity(Template<PanelP>("P"), false),
                              Entity(Template<PanelQ>("Q"), false)};
        MakeManager(config);
    }
    std::shared_ptr<Outcome> Resolve(std::type_index type,
                                     std::shared_ptr<engine::Ref<quillon::UIEntity>>& value) {
        auto outcome = std::make_shared<Outcome>();
        value = std::make_shared<engine::Ref<quillon::UIEntity>>();
        engine.Tasks().Start(ObserveValue(manager->ResolveUIEntityAsync(type), outcome, value));
        return outcome;
    }
};

TEST_F(UIManagerResolve, ARegisteredEntityAtOnce) {
    std::shared_ptr<engine::Ref<quillon::UIEntity>> value;
    auto outcome = Resolve(typeid(WindowA), value);
    EXPECT_TRUE(outcome->done);
    EXPECT_EQ(value->Get(), manager->ResolveUIEntity<WindowA>());
}

TEST_F(UIManagerResolve, ALazyEntityInTheFrameItRegisters) {
    std::shared_ptr<engine::Ref<quillon::UIEntity>> value;
    auto outcome = Resolve(typeid(PanelQ), value);  // Q is created in frame 2
    Step();
    EXPECT_FALSE(outcome->done);
    Step();
    ASSERT_TRUE(outcome->done);
    EXPECT_EQ(value->Get(), manager->ResolveUIEntity<PanelQ>());
}

TEST_F(UIManagerResolve, ANeverConfiguredEntityIsNoneAfterThirtyRealSecondsWithOneErrorLine) {
    engine::LogCapture log;
    std::shared_ptr<engine::Ref<quillon::UIEntity>> value;
    auto outcome = Resolve(typeid(WindowB), value);
    // Real time counts, not game time.
    engine::Time::SetTimeScale(0);
    // 29 steps of 1 s stay just below the 30 s limit, and the two further steps reach 31 s.
    Step(29, 1.0);
    EXPECT_FALSE(outcome->done);
    Step(2, 1.0);
    ASSERT_TRUE(outcome->done);
    EXPECT_FALSE(*value);
    EXPECT_EQ(
        log.Count("<b>[UIManager]:</b> Awaiting for UI Entity (uitest::WindowB) registration timed out!"), 1);
}

}  // namespace
}  // namespace uitest
