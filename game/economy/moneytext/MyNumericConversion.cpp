#include "game/economy/moneytext/MyNumericConversion.h"

#include <exception>
#include <vector>

#include "framework/core/data/BigInteger.h"

namespace tarnwick {

const std::array<const char*, MyNumericConversion::UnitCount> MyNumericConversion::unitNames = {
    "",   "万", "亿", "兆", "京", "垓", "秭", "穰", "沟", "涧", "正", "载", "极", "恒", "阿",
    "那", "不", "无", "量", "大", "边", "数", "知", "想", "觉", "古", "议", "祥", "涅", "臾",
    "级", "蛇", "豹", "虎", "凤", "龙", "镓", "锗", "砷", "硒", "氪", "锶", "钇", "锆", "铌"};

namespace {
// 10,000^k for k = 0 to UnitCount; the last one is the first amount without a unit.
const std::vector<mpz_class>& UnitPowers() {
    static const std::vector<mpz_class> powers = [] {
        std::vector<mpz_class> out;
        mpz_class p = 1;
        for (int k = 0; k <= MyNumericConversion::UnitCount; ++k) {
            out.push_back(p);
            p *= MyNumericConversion::unitBase;
        }
        return out;
    }();
    return powers;
}
}  // namespace

std::string MyNumericConversion::ConvertNumberToString(const mpz_class& num) {
    try {
        if (num < unitBase) return quillon::ToDecimalString(num);
        const auto& powers = UnitPowers();
        if (num >= powers[UnitCount]) return OverflowText;
        // The quotient and the next group come from the integer itself: a double holds only
        // about 16 digits and would turn 10005 into "1万4".
        int i = 1;
        while (i + 1 < UnitCount && num >= powers[i + 1]) ++i;
        mpz_class whole, rest;
        mpz_tdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), num.get_mpz_t(), powers[i].get_mpz_t());
        std::string text = whole.get_str() + unitNames[i];
        if (rest == 0) return text;
        mpz_class group;
        mpz_tdiv_q(group.get_mpz_t(), rest.get_mpz_t(), powers[i - 1].get_mpz_t());
        return text + group.get_str() + unitNames[i - 1];
    } catch (const std::exception&) {
        return OverflowText;
    }
}

}  // namespace tarnwick
