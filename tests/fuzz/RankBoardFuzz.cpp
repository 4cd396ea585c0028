// The wealth ranking's board replies: any bytes give a board, none, or one of the documented
// parse failures (the JSON reader's, std::invalid_argument for a value that is no number,
// std::out_of_range for an index that does not fit), never another throw, a crash or undefined
// behaviour; and a money value given as digits reads as exactly those digits, in base 10 (a
// leading zero is no octal prefix).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "features/ranking/RankingRecords.h"
#include "services/net/HttpModel.h"

namespace {

template <typename Parse>
void Guarded(Parse parse) {
    try {
        parse();
    } catch (const nlohmann::json::exception&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::AsText(data, size);
    Guarded([&] {
        const auto model = HttpModel<std::vector<features::UserIndividualRanking>>::Parse(text);
        if (!model || !model->data) return;
        const nlohmann::json given = nlohmann::json::parse(text).at("data");
        for (std::size_t i = 0; i < model->data->size(); ++i) {
            const nlohmann::json& value = given.at(i).value("value", nlohmann::json());
            if (value.is_string() &&
                (*model->data)[i].value.get_str() != mpz_class(value.get<std::string>(), 10).get_str())
                fuzz::Fail("a board value reads another number than the reply gave");
        }
    });
    Guarded([&] { (void)HttpModel<std::vector<features::ProvinceIndividualRanking>>::Parse(text); });
    Guarded([&] { (void)HttpModel<features::UserRank>::Parse(text); });
    Guarded([&] { (void)features::ParseBigInteger(text); });
    return 0;
}
