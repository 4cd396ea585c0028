#pragma once
// The shop's card data (assets/config/lottery.json): per card kind its prize multipliers and how
// many lines, numbers per line or hands its template lays out. A list that is missing or empty
// is refused at load with a line naming the file and the field: no card draws from nothing.
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace features {

struct LotteryCardConfig {
    std::vector<int> prizes;  // multipliers of the price; 1000 pays half the price
    int lines = 4;            // lines (cards 1, 2, 4) or player hands (card 3)
    int numbersPerLine = 1;   // card 4
};

struct LotteryConfig {
    std::array<LotteryCardConfig, 4> cards;  // cards 1 to 4

    // Null (logged) when the file is missing, unreadable or any list is empty or out of range.
    static std::shared_ptr<const LotteryConfig> Load(const std::filesystem::path& file);
    static std::shared_ptr<const LotteryConfig> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace features
