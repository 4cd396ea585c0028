/*
 * Drives a property with random subscribes, disposals and sets while keeping, for each subscriber,
 * the list of values it should receive. Value and observer count are compared after each step, the
 * full lists at the end of each seed. The seeds are fixed and printed with a failure, so a failing
 * run can be repeated.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <vector>

#include "engine/rx/ReactiveProperty.h"

namespace engine {
namespace {

// Random subscribe, dispose and set against a plain oracle: every live subscriber has received the
// hand-over and then each change, in order; disposed ones nothing after their disposal.
TEST(ReactivePropertyModel, RandomOperationsMatchTheOracle) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        ReactiveProperty<int> value(0);
        int oracleValue = 0;
        std::map<int, std::vector<int>> received, expected;
        std::map<int, DisposablePtr> live;
        int nextId = 0;

        for (int step = 0; step < 400; ++step) {
            const int op = std::uniform_int_distribution<int>(0, 9)(rng);
            if (op < 3) {
                const int id = nextId++;
                live[id] = value.Subscribe([&received, id](const int& v) { received[id].push_back(v); });
                expected[id].push_back(oracleValue);
            } else if (op < 5 && !live.empty()) {
                // Not empty here, so size() - 1 cannot wrap around; with nobody live, ops 3 and 4
                // set a value instead.
                auto it = live.begin();
                std::advance(it, std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(rng));
                it->second->Dispose();
                live.erase(it);
            } else {
                // Drawing from just four values makes repeats of the held value common, which
                // exercises the silent case.
                const int v = std::uniform_int_distribution<int>(0, 3)(rng);
                const bool forced = op == 9;
                if (forced)
                    value.SetValueAndForceNotify(v);
                else
                    value = v;
                // Compares with the value held before this set, so oracleValue may be updated only
                // afterwards.
                if (forced || v != oracleValue)
                    for (auto& [id, sub] : live) expected[id].push_back(v);
                oracleValue = v;
            }
            ASSERT_EQ(value.Value(), oracleValue) << "seed " << seed << " step " << step;
            ASSERT_EQ(value.ObserverCount(), live.size()) << "seed " << seed << " step " << step;
        }
        EXPECT_EQ(received, expected) << "seed " << seed;
    }
}

}  // namespace
}  // namespace engine
