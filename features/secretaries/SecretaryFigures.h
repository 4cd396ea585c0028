#pragma once
// What an owned secretary earns at a level: the income per second, the price of the next level
// and the offline bonus. All big-integer divisions truncate.
#include <gmpxx.h>

#include <functional>

namespace features {

struct SecretaryFigures {
    mpz_class income;       // per second at this level
    mpz_class upgradeCost;  // of the next level; 0 below level 1
    float offlineGain = 0;  // a fraction: 0.05 = 5 %
};

// One call per level step with the level and the income reached so far (for the log).
using LevelStepObserver = std::function<void(int level, const mpz_class& income)>;

// The price's thousandth, raised by a fifth per level; the upgrade unit is 80,000 below a price
// of 80,000,000 and the price's thousandth above; each level past the first adds 0.05 offline.
SecretaryFigures ComputeSecretaryFigures(const mpz_class& price, int level, float offlineNums,
                                         const LevelStepObserver& onStep = {});

}  // namespace features
