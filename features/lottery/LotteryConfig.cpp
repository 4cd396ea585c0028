/*
 * Turns a JSON text into the settings of the four card kinds, all or nothing. Load reads the file,
 * Parse checks the outer shape, and ReadCard checks and copies one card. The first problem is
 * logged with its place and gives a null result, so a config that comes back has passed every
 * check here. Kinds go by position, so the order of the cards array matters.
 */
#include "features/lottery/LotteryConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace features {

namespace {
// The allowed counts for one card kind. The table below is indexed by array position, so card 3 is
// entry 2 and takes 4 to 6 lines.
struct Limits {
    int minLines, maxLines, maxNumbers;
};
// Card 1 has its four lines; card 3's decoy picks among its first four hands.
constexpr std::array<Limits, 4> kLimits{{{4, 4, 1}, {1, 8, 1}, {4, 6, 1}, {1, 6, 6}}};

bool ReadCard(const nlohmann::json& node, std::size_t index, const std::string& file,
              LotteryCardConfig& out) {
    const std::string where = file + ": cards[" + std::to_string(index) + "]";
    if (!node.is_object()) {
        engine::Log::Error(where + " is not an object");
        return false;
    }
    const auto prizes = node.find("prizes");
    if (prizes == node.end() || !prizes->is_array() || prizes->empty()) {
        engine::Log::Error(where + ".prizes is missing or empty");
        return false;
    }
    for (const auto& p : *prizes) {
        // The range is tested as long long before the narrowing to int, so an oversized number is
        // refused instead of wrapped. Fractions such as 2.5 are refused too, while repeated
        // multipliers are kept as separate entries.
        if (!p.is_number_integer() || p.get<long long>() < 1 || p.get<long long>() > 1000000) {
            engine::Log::Error(where + ".prizes holds " + p.dump() + ", not a multiplier of 1 to 1000000");
            return false;
        }
        out.prizes.push_back(p.get<int>());
    }
    const Limits limits = kLimits[index];
    // Writes value only on success. For card 2, a lines value of 8 passes and 9 is logged as
    // outside 1 to 8.
    auto readCount = [&](const char* field, int low, int high, int& value) {
        const auto it = node.find(field);
        if (it == node.end()) {
            engine::Log::Error(where + "." + field + " is missing");
            return false;
        }
        if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high) {
            engine::Log::Error(where + "." + field + " must be a whole number from " + std::to_string(low) +
                               " to " + std::to_string(high));
            return false;
        }
        value = it->get<int>();
        return true;
    };
    if (!readCount("lines", limits.minLines, limits.maxLines, out.lines)) return false;
    // Only the fourth card reads numbersPerLine, from 1 to 6; for the others the field is ignored.
    if (index == 3 && !readCount("numbersPerLine", 1, limits.maxNumbers, out.numbersPerLine)) return false;
    return true;
}
}  // namespace

std::shared_ptr<const LotteryConfig> LotteryConfig::Parse(const std::string& text, const std::string& file) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into a logged null.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(file + " is not a JSON object");
        return nullptr;
    }
    const auto cards = root.find("cards");
    if (cards == root.end() || !cards->is_array() || cards->size() != 4) {
        engine::Log::Error(file + ": cards must list the four card kinds");
        return nullptr;
    }
    auto config = std::make_shared<LotteryConfig>();
    for (std::size_t i = 0; i < 4; ++i)
        if (!ReadCard((*cards)[i], i, file, config->cards[i])) return nullptr;
    return config;
}

std::shared_ptr<const LotteryConfig> LotteryConfig::Load(const std::filesystem::path& file) {
    const auto text = engine::ReadTextFile(file.string());
    if (!text) {
        engine::Log::Error(file.string() + " could not be read");
        return nullptr;
    }
    // Later messages carry only the bare file name; the read error above gives the path as it was
    // passed in.
    return Parse(*text, file.filename().string());
}

}  // namespace features
