#include "features/secretaries/SecretaryFigures.h"

namespace features {

SecretaryFigures ComputeSecretaryFigures(const mpz_class& price, int level, float offlineNums,
                                         const LevelStepObserver& onStep) {
    SecretaryFigures figures;
    mpz_class income = price / 1000;
    mpz_class unit = price < 80000000 ? mpz_class(80000) : mpz_class(price / 1000);
    figures.offlineGain = offlineNums;
    if (level <= 0) {
        figures.income = income;
        figures.upgradeCost = 0;
        return figures;
    }
    for (int i = 0; i < level; ++i) {
        income = income * 12 / 10;
        unit = unit * 12 / 10;
        if (onStep) onStep(level, income);
    }
    figures.upgradeCost = unit * 1000;
    figures.income = income;
    // Added one by one, as the bonus always grew, so stored totals keep agreeing with it.
    for (int i = 1; i < level; ++i) figures.offlineGain += 0.05f;
    return figures;
}

}  // namespace features
