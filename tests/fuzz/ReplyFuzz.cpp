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
        if (auto model = orvik::HttpRespModel<std::string>::Parse(text); model && model->ok == "1")
            (void)(model->time - 1);
    });
    Guarded([&] { (void)orvik::HttpRespModel<Payload>::Parse(text); });
    Guarded([&] { (void)HttpModel<Payload>::Parse(text); });
    Guarded([&] { (void)HttpModel<std::vector<std::string>>::Parse(text); });

    if (auto reply = orvik::LunetSDK::ReplyData(text)) (void)reply->dump();
    return 0;
}
