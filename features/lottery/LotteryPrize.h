#pragma once
// Card prices and prizes. Prices follow the balance through a price level; a prize is a
// multiplier drawn from the card's list times the card's price. Both stay big integers at every
// level: a prize beyond 64 bits is paid in full.
#include <gmpxx.h>

#include <vector>

namespace features {

struct LotteryPrize {
    // The entry that pays half the price instead of a multiple of it.
    static constexpr int HalfPriceEntry = 1000;

    // 1,000,000 x 100^(level - 1): the balance below which a level ends.
    static mpz_class GetValueByLevel(int level);
    // 1 below 1,000,000; else the smallest level of 2 or more whose value the balance is below.
    static int LevelFor(const mpz_class& money);
    // base x 100^(level - 2), levels 1 and 2 sharing the price.
    static mpz_class PriceFor(int level, int base);
    static mpz_class PrizeFor(int multiplier, const mpz_class& price);
    // Uniform over the list; 0 (logged) for an empty list.
    static mpz_class Draw(const std::vector<int>& prizes, const mpz_class& price);
};

}  // namespace features
