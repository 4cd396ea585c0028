// Per-class declarations: merged once with the base class's, single values from the nearest
// class, lists own-first; and what the world reads from them.
#include <gtest/gtest.h>

#include "EcsFixture.h"
#include "framework/ecs/SystemClass.h"

using namespace ecs_test;
using quillon::SystemDeclaration;

namespace {

// Declares small system classes and checks what their merged declarations yield on live systems.
// ESBase carries the full set, ESInherits takes it unchanged and ESOverrides replaces or extends
// parts of it. The remaining classes cover clamping, defaults and repeated tags. The last two
// tests look at uses of the declarations: the check for required systems and automatic
// registration.
class SOrderHigh : public quillon::BaseSystem {
    QUILLON_SYSTEM(SOrderHigh, quillon::BaseSystem)
public:
    static void Declare(SystemDeclaration& d) { d.SystemExecutionOrder(250); }
};
class SOrderLow : public quillon::BaseSystem {
    QUILLON_SYSTEM(SOrderLow, quillon::BaseSystem)
public:
    static void Declare(SystemDeclaration& d) { d.SystemExecutionOrder(-128); }
};
// Has no declaration of its own, so it shows the defaults; it also serves as the system ESBase
// requires.
class SPlain : public quillon::BaseSystem {};
class STagged : public quillon::BaseSystem {
    QUILLON_SYSTEM(STagged, quillon::BaseSystem)
public:
    // Repeated calls add to the list instead of replacing it, and the second "b" is dropped.
    static void Declare(SystemDeclaration& d) { d.SystemTags({"a", "b"}).SystemTags({"b", "c"}); }
};

class ESBase : public RecordingEntitySystem {
    QUILLON_SYSTEM(ESBase, RecordingEntitySystem)
public:
    static void Declare(SystemDeclaration& d) {
        d.SystemExecutionOrder(7).SystemTags({"base"}).OnEntitiesWithComponents<CA>().RegisterAutomatically();
        d.RequireAnotherSystems<SPlain>();
    }
};
// Declares nothing: everything of its base.
class ESInherits : public ESBase {};
// Overrides the order, adds its own tag and types.
class ESOverrides : public ESBase {
    QUILLON_SYSTEM(ESOverrides, ESBase)
public:
    static void Declare(SystemDeclaration& d) {
        // The order replaces the base's 7, while the lists go ahead of the base's: "own", "base"
        // and CB, CA, with the base's repeated entries left out.
        d.SystemExecutionOrder(-3).SystemTags({"own", "base"}).OnEntitiesWithComponents<CB, CA>();
        d.OnEntitiesWithoutComponents<CC>();
    }
    // Lets a test run the check at a moment of its choosing, before and after the required system
    // exists.
    void Check() const { CheckForDependentSystems(); }
};

class SystemDeclarationTest : public EcsTest {};

TEST_F(SystemDeclarationTest, ExecutionOrderIsClampedAndDefaultsToZero) {
    EXPECT_EQ(AddSystem<SOrderHigh>("high")->ExecutionOrder(), 100);
    EXPECT_EQ(AddSystem<SOrderLow>("low")->ExecutionOrder(), -100);
    EXPECT_EQ(AddSystem<SPlain>("plain")->ExecutionOrder(), 0);
}

TEST_F(SystemDeclarationTest, RepeatedTagDeclarationsAreMergedWithoutDuplicates) {
    EXPECT_EQ(AddSystem<STagged>("tagged")->Tags(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SystemDeclarationTest, SubclassesInheritAndOverrideTheirBasesDeclarations) {
    auto* inherits = AddSystem<ESInherits>("inherits");
    EXPECT_EQ(inherits->ExecutionOrder(), 7);
    EXPECT_EQ(inherits->Tags(), (std::vector<std::string>{"base"}));
    // The required component comes from ESBase, as ESInherits has no Declare.
    EXPECT_EQ(inherits->RequiredComponents(), (quillon::ComponentTypes{typeid(CA)}));

    auto* overrides = AddSystem<ESOverrides>("overrides");
    EXPECT_EQ(overrides->ExecutionOrder(), -3);
    EXPECT_EQ(overrides->Tags(), (std::vector<std::string>{"own", "base"}));
    EXPECT_EQ(overrides->RequiredComponents(), (quillon::ComponentTypes{typeid(CB), typeid(CA)}));
    EXPECT_EQ(overrides->ExcludedComponents(), (quillon::ComponentTypes{typeid(CC)}));
    // Set only in ESBase, so the flag is inherited too.
    EXPECT_TRUE(ESOverrides::StaticDeclaration().DeclaresRegisterAutomatically());
    EXPECT_EQ(&ESOverrides::StaticDeclaration(), &overrides->Declaration());  // merged once per class
}

TEST_F(SystemDeclarationTest, MissingRequiredSystemsAreNamed) {
    engine::LogCapture log;
    auto* system = AddSystem<ESOverrides>("overrides");
    // The requirement for SPlain is inherited from ESBase.
    system->Check();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing required system: <b>SPlain</b>"));
    // Without this the first check's error would still be in the capture and fail the last
    // expectation.
    log.Clear();
    AddSystem<SPlain>("plain");
    system->Check();
    EXPECT_FALSE(log.Contains("Missing required system"));
}

TEST_F(SystemDeclarationTest, AutomaticRegistrationAddsDeclaredClassesOnceToTheWorldsObject) {
    engine::LogCapture log;
    // Sits on an object of its own, so the registration below must find the class in use and not
    // add it to the world's object.
    AddSystem<ESOverrides>("already");
    // One class of each kind: SPlain does not ask for automatic registration, ESInherits asks
    // through its base, and ESOverrides asks but already has an instance.
    quillon::RegisterSystemsAutomatically({quillon::SystemClassOf<SPlain>(),
                                           quillon::SystemClassOf<ESInherits>(),
                                           quillon::SystemClassOf<ESOverrides>()});
    EXPECT_EQ(world->GetSceneObject().GetComponents<ESInherits>().size(), 1u);
    EXPECT_EQ(world->GetSceneObject().GetComponents<SPlain>().size(), 0u);  // not declared
    EXPECT_FALSE(world->GetSceneObject().GetComponent<ESOverrides>());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ESOverrides is already registered."));
}

}  // namespace
