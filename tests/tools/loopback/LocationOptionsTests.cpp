// The stand-in's command line: each way of answering the province lookup, and the refusals.
#include "tools/loopback/LocationOptions.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

namespace {

using loopback::ParseOptions;

// Checks on every call that the error text is empty exactly when options are returned, so the
// cases below need to look only at the options.
std::optional<loopback::LoopbackOptions> Parse(std::vector<std::string> args) {
    std::string error;
    auto options = ParseOptions(args, error);
    EXPECT_EQ(options.has_value(), error.empty()) << error;
    return options;
}

TEST(LocationOptionsTest, EachWayOfAnswering) {
    // No arguments is a valid command line: the port takes its default and the location stays
    // unset, which means no override of the lookup.
    auto none = Parse({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->port, 8765);
    EXPECT_FALSE(none->location);

    // The port is a bare number and may stand before the options, as here, or after them, as in
    // the next case.
    auto province = Parse({"0", "--province", "广东"});
    ASSERT_TRUE(province && province->location);
    EXPECT_EQ(province->port, 0);
    const auto body = nlohmann::json::parse(province->location->body);
    EXPECT_EQ(body["status"], 1);
    EXPECT_EQ(body["data"]["province"], "广东");

    // This number goes into the JSON body while the HTTP status stays 200. The --location-http
    // option below sets the HTTP status itself.
    auto status = Parse({"--location-status", "0", "9000"});
    ASSERT_TRUE(status && status->location);
    EXPECT_EQ(status->port, 9000);
    EXPECT_EQ(status->location->status, 200);
    EXPECT_EQ(nlohmann::json::parse(status->location->body)["status"], 0);

    auto http = Parse({"--location-http", "503"});
    ASSERT_TRUE(http && http->location);
    EXPECT_EQ(http->location->status, 503);

    auto garbage = Parse({"--location-garbage"});
    ASSERT_TRUE(garbage && garbage->location);
    // accept() only reports whether the text is valid JSON, where parse() would throw on it.
    EXPECT_FALSE(nlohmann::json::accept(garbage->location->body));

    auto silent = Parse({"--location-silent"});
    ASSERT_TRUE(silent && silent->location);
    EXPECT_TRUE(silent->location->hang);
}

// A refusal must both return nothing and give a reason. 70000 is refused because ports end at
// 65535.
TEST(LocationOptionsTest, RefusesWhatItCannotDo) {
    const std::vector<std::vector<std::string>> refused = {
        {"--province"},                               // no name
        {"--location-status", "one"},                 // not a number
        {"--location-http", "200"},                   // not an error
        {"--location-garbage", "--location-silent"},  // two ways at once
        {"70000"},                                    // no such port
        {"1", "2"},                                   // two ports
        {"--verbose"},
    };
    for (const auto& args : refused) {
        // Fresh for each case, so a reason left by the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(LocationOptionsTest, TheServiceAnswersTheChosenProvinceAndBeijingByDefault) {
    loopback::LoopbackService service;
    // Port 0 lets the system pick a free port, which Port() then reports to the client.
    ASSERT_TRUE(service.Start(0));
    httplib::Client client("127.0.0.1", service.Port());
    auto builtIn = client.Post("/rank/getlocation", "", "application/json");
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(nlohmann::json::parse(builtIn->body)["data"]["province"], "北京");
    // The reply is replaced while the service runs and holds from the next request, with no
    // restart.
    service.SetReply("/rank/getlocation", loopback::ProvinceReply("四川"));
    auto chosen = client.Post("/rank/getlocation", "", "application/json");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(nlohmann::json::parse(chosen->body)["data"]["province"], "四川");
    service.Stop();
}

}  // namespace
