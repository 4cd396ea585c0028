// Replies from the game service and the publisher backend: any bytes give an envelope, none, or one
// of the exceptions the envelope documents (the JSON reader's, std::invalid_argument for a reply
// that is no object, std::out_of_range for a number that does not fit its field), never another
// throw, a crash or undefined behaviour, whatever the payload's field types.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "services/lunet/LunetSDK.h"
#include "services/net/HttpModel.h"
#include "services/net/HttpRespModel.h"

namespace {

// A payload with a field of every kind the game's replies carry.
struct Payload {
    std::optional<std::int32_t> small;
    std::optional<std::int64_t> wide;
    std::optional<double> real;
    std::optional<bool> flag;
    std::optional<std::string> text;
    std::optional<std::vector<double>> list;
};

void from_json(const nlohmann::json& json, Payload& payload) {
    orvik::detail::ReadField(json, "rv", payload.small);
    orvik::detail::ReadField(json, "time", payload.wide);
    orvik::detail::ReadField(json, "ecpm", payload.real);
    orvik::detail::ReadField(json, "review", payload.flag);
    orvik::detail::ReadField(json, "vs", payload.text);
    orvik::detail::ReadField(json, "list", payload.list);
}

// An integer field that read must hold the number the reply gave: 4294967297 never reads as 1.
template <typename T>
void CheckSameNumber(const nlohmann::json& given, const std::optional<T>& read) {
    if (!read) return;
    bool same;
    if (given.is_boolean())
        same = *read == (given.get<bool>() ? 1 : 0);
    else if (given.is_number_float())
        same = given.get<double>() == static_cast<double>(*read);
    else
        same = given.dump() == std::to_string(*read);
    if (!same) fuzz::Fail("an integer field reads another number than the reply gave");
}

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
    Guarded([&] { (void)orvik::HttpRespModel<std::string>::Parse(text); });
    Guarded([&] { (void)orvik::HttpRespModel<Payload>::Parse(text); });
    Guarded([&] {
        const auto model = HttpModel<Payload>::Parse(text);
        if (!model || !model->data) return;
        const nlohmann::json reply = nlohmann::json::parse(text);
        const nlohmann::json& given = reply.at("data");
        CheckSameNumber(given.value("rv", nlohmann::json()), model->data->small);
        CheckSameNumber(given.value("time", nlohmann::json()), model->data->wide);
    });
    Guarded([&] { (void)HttpModel<std::vector<std::string>>::Parse(text); });

    if (auto reply = orvik::LunetSDK::ReplyData(text)) (void)reply->dump();
    return 0;
}
