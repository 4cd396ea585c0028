/*
 * Turns a balance into a price level, a level into a price, and a price into a prize, in
 * whole-number big integer arithmetic. The functions keep no state; the random draw is the one
 * result that varies for the same input.
 */
#include "features/lottery/LotteryPrize.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace features {

namespace {
// Negative powers count as 0, which is why PriceFor gives the plain base at level 1 as well as at
// level 2.
mpz_class Hundreds(int power) {
    mpz_class out;
    mpz_ui_pow_ui(out.get_mpz_t(), 100, static_cast<unsigned long>(power < 0 ? 0 : power));
    return out;
}
}  // namespace

mpz_class LotteryPrize::GetValueByLevel(int level) {
    return mpz_class(1000000) * Hundreds(level - 1);
}

int LotteryPrize::LevelFor(const mpz_class& money) {
    if (money < 1000000) return 1;
    // Each level spans two more digits, so the level follows from the number of digits.
    int level = 2;
    mpz_class bound = GetValueByLevel(level);
    // 150,000,000 passes the level 2 bound of 100,000,000 but not the next, 10,000,000,000, so the
    // level is 3. A balance equal to a bound already belongs to the next level.
    while (money >= bound) {
        ++level;
        bound *= 100;
    }
    return level;
}

mpz_class LotteryPrize::PriceFor(int level, int base) {
    return mpz_class(base) * Hundreds(level - 2);
}

mpz_class LotteryPrize::PrizeFor(int multiplier, const mpz_class& price) {
    // Integer division drops the remainder: a price of 1,001 pays 500.
    if (multiplier == HalfPriceEntry) return price / 2;
    return mpz_class(multiplier) * price;
}

mpz_class LotteryPrize::Draw(const std::vector<int>& prizes, const mpz_class& price) {
    if (prizes.empty()) {
        engine::Log::Error("LotteryPrize: a prize is drawn from an empty list; it pays nothing");
        return 0;
    }
    return PrizeFor(prizes[std::size_t(engine::Random::Range(0, int(prizes.size())))], price);
}

}  // namespace features
