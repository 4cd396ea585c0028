// Network status read from the engine's reachability every frame, told once per change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "framework/core/network/MNetwork.h"
#include "framework/core/managers/Managers.h"
#include "support/EngineFixture.h"

using namespace engine;
using quillon::MNetwork;
using Status = MNetwork::InternetStatus;

namespace {

// Drives the network manager with faked reachability values and checks the status it reports. A
// test sets a fake, runs frames with Step and then looks at Status, through a subscription or
// through Value(). The fake is static state that would outlive a test, so the fixture's destructor
// clears it with nullopt.
class NetworkTest : public testing_support::EngineTest {
protected:
    ~NetworkTest() override { Reachability::SetFake(std::nullopt); }
};

}  // namespace

TEST_F(NetworkTest, SubscribersAreToldOncePerChangeAndNotOfSwitchingNetworks) {
    Reachability::SetFake(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto* network = SceneObject::Create("MNetwork")->AddComponent<MNetwork>();
    Step();
    EXPECT_EQ(quillon::Managers::Resolve<MNetwork>(), network);
    std::vector<Status> told;
    CompositeDisposable subscriptions;
    // Subscribing delivers the current status at once, which is why the expected list begins with
    // a Reachable that no change caused.
    subscriptions.Add(network->Status.Subscribe([&](Status s) { told.push_back(s); }));

    Reachability::SetFake(NetworkReachability::NotReachable);
    Step(3);
    Reachability::SetFake(NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    // Carrier data and local network both count as Reachable, so this switch adds no fourth entry.
    Reachability::SetFake(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step(2);
    EXPECT_EQ(told, (std::vector<Status>{Status::Reachable, Status::NotReachable, Status::Reachable}));
}

TEST_F(NetworkTest, NotReachableShowsInTheNextFrameAndADisabledManagerStopsReading) {
    auto* object = SceneObject::Create("MNetwork");
    // Inactive before the component is added, so its initialisation waits for the first
    // SetActive(true).
    object->SetActive(false);
    auto* network = object->AddComponent<MNetwork>();
    Reachability::SetFake(NetworkReachability::NotReachable);
    EXPECT_EQ(network->Status.Value(), Status::Reachable);  // never enabled yet
    object->SetActive(true);
    EXPECT_EQ(network->Status.Value(), Status::NotReachable);  // set at once by the initialisation
    Reachability::SetFake(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    EXPECT_EQ(network->Status.Value(), Status::Reachable);
    object->SetActive(false);
    Reachability::SetFake(NetworkReachability::NotReachable);
    Step(2);
    EXPECT_EQ(network->Status.Value(), Status::Reachable);
    // Enabling again reads the reachability without waiting for a frame.
    object->SetActive(true);
    EXPECT_EQ(network->Status.Value(), Status::NotReachable);
}
