/*
 * Runs the LunetSDK singleton against a loopback HTTP service and checks what was sent, what
 * reached AppConst and what was logged. The fixture points the SDK at that service and scripts
 * good replies for the whole chain from authorisation to attribution; a test replaces a reply
 * before it makes the call that needs it. Work advances with the frames a test steps, so each test
 * waits with StepUntil for a request count or a callback. Checks that something did not happen
 * mostly follow StepIdle, which gives a late request or second callback frames in which to show
 * up.
 */
#include "services/lunet/LunetSDK.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "services/ServicesFixture.h"
#include "services/crypto/Crypto.h"

namespace {

using engine::LogCapture;
using loopback::Reply;
using orvik::Crypto;
using orvik::LunetSDK;
using Json = nlohmann::ordered_json;

// Of these 26 characters only the first 16, 0123456789abcdef, form the AES-128 key. A key taken
// from the whole string or from its tail would not open the sealed bodies below.
constexpr const char* Secret = "0123456789abcdefSECRETTAIL";

class LunetTest : public services_test::ServicesTest {
protected:
    LunetTest() {
        // The trailing slash is needed because the SDK is given paths without a leading one: base,
        // slash and v2/game/auth join to the path the replies are registered under.
        engine::Settings::Set(orvik::ServiceSettings::KeyPublisherUrl, service.BaseUrl() + "/");
        // The raw literal ends just after the opening quote of the secret's value, so Secret and
        // the last piece, a quote and two braces, complete the JSON.
        service.SetReply("/v2/game/auth", Reply::Json(std::string(R"({"data":{"token":"tok-1","secret":")") +
                                                      Secret + "\"}}"));
        service.SetReply("/v2/game/login", Reply::Json(R"({"data":{"user_id":42,"channel":"dy"}})"));
        // An empty data object still counts as data. A reply with no data key is another case,
        // which reaches the callback as a null pointer.
        for (const char* path :
             {"/v2/game/update", "/v2/attribution/dyReport", "/v2/attribution/ztReport", "/v2/game/video"})
            service.SetReply(path, Reply::Json(R"({"data":{}})"));
    }
    std::vector<loopback::RecordedRequest> Sent() { return service.Requests(); }
};

TEST_F(LunetTest, TheChainSealsEveryRequestButTheAuthorisation) {
    LogCapture log;
    int actions = 0;
    LunetSDK::Inst()->LunetInit([&] { ++actions; });
    // The attribution report is the last of the four requests, so once it has arrived the other
    // three are already recorded. The idle frames after it let its reply come in and would expose
    // a second run of the action.
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/attribution/dyReport") == 1; }));
    StepIdle(20);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(orvik::AppConst::Current()->user_id, 42);
    EXPECT_EQ(orvik::AppConst::Current()->channel, "dy");

    auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].path, "/v2/game/auth");
    // Comparing the entire body also proves that the authorisation carries no _data: the secret
    // that seals the others only arrives in its reply.
    EXPECT_EQ(sent[0].body, R"({"gid":"tt_qorvex"})");
    EXPECT_EQ(sent[0].HeaderCount("authorization"), 0u);
    EXPECT_EQ(sent[1].path, "/v2/game/login");
    EXPECT_EQ(sent[2].path, "/v2/game/update");
    EXPECT_EQ(sent[3].path, "/v2/attribution/dyReport");
    // Starts at 1 to pass over the authorisation, which has neither token nor seal.
    for (std::size_t i = 1; i < sent.size(); ++i) {
        SCOPED_TRACE(sent[i].path);
        EXPECT_EQ(sent[i].Header("authorization"), "tok-1");
        Json body = Json::parse(sent[i].body);
        ASSERT_TRUE(body.contains("_data"));
        // The seal has to be the last key. This can be tested because ordered_json keeps insertion
        // order; a sorting json type would put the underscore ahead of the lower-case names.
        EXPECT_EQ((--body.end()).key(), "_data");
        const std::string sealed = body["_data"];
        body.erase("_data");
        // Undoes the seal in reverse order, Base64 first and then AES. The clear text must equal
        // the body without _data byte for byte, so key order and compact formatting count too.
        const std::string clear =
            Crypto::Aes128EcbDecrypt(std::string(Secret, 16), Crypto::Base64Decode(sealed));
        EXPECT_EQ(clear, body.dump());
    }
    // Erasing by key returns how many members went, so 1 proves the seal was there. It works on a
    // temporary, hence the second parse below.
    EXPECT_EQ(Json::parse(sent[1].body).erase("_data"), 1u);
    Json login = Json::parse(sent[1].body);
    login.erase("_data");
    EXPECT_EQ(login.dump(), R"({"gid":"tt_qorvex","scene":"","uid":1})");
    Json update = Json::parse(sent[2].body);
    EXPECT_EQ(update["key"], "channelData");
    // The value is a string that holds JSON, not a nested object. Its channel is empty although
    // the login reply said dy, so it is not filled from that reply.
    EXPECT_EQ(update["data"], R"({"channel":"","query":{}})");
    EXPECT_EQ(Json::parse(sent[3].body)["click_id"], "dyszfe");
    EXPECT_TRUE(log.Contains("lunet后台登录成功！"));
    EXPECT_TRUE(log.Contains("抖音active上报成功！"));
    // Goes through all captured lines, since any request of the chain could print the token or the
    // secret.
    for (auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("tok-1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(Secret), std::string::npos) << line.text;
    }
}

TEST_F(LunetTest, AFailedAuthorisationStillRunsTheActionAndLogs) {
    service.SetReply("/v2/game/auth", Reply::Json("{}", 500));
    LogCapture log;
    int actions = 0;
    LunetSDK::Inst()->LunetInit([&] { ++actions; });
    ASSERT_TRUE(StepUntil([&] { return actions == 1; }));
    // The action runs as soon as authorisation fails; without these frames a login sent afterwards
    // would escape the count.
    StepIdle(20);
    EXPECT_EQ(service.RequestCount("/v2/game/login"), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "v2/game/auth请求error : "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "authorisation failed"));
}

TEST_F(LunetTest, LoginCodesAreSentButNeverLogged) {
    // Has to be set before LunetInit, because the login request of the chain takes its codes from
    // here.
    orvik::AppConst::Current()->loginInfo = orvik::ByteLoginInfo{"code-XYZ", "anon-XYZ", true};
    LogCapture log;
    LunetSDK::Inst()->LunetInit(nullptr);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/game/login") == 1; }));
    Json login;
    for (auto& r : Sent())
        if (r.path == "/v2/game/login") login = Json::parse(r.body);
    EXPECT_EQ(login["code"], "code-XYZ");
    EXPECT_EQ(login["anonymous_code"], "anon-XYZ");
    // With login codes present the uid is left out; the chain test shows the body with uid and no
    // codes.
    EXPECT_FALSE(login.contains("uid"));
    EXPECT_FALSE(log.Contains("code-XYZ"));
    EXPECT_FALSE(log.Contains("anon-XYZ"));
}

TEST_F(LunetTest, RepliesWithoutDataAndSlowRepliesAnswerNone) {
    LunetSDK* sdk = LunetSDK::Inst();
    service.SetReply("/plain", Reply::Json(R"({"status":0})"));
    service.SetReply("/hang", Reply::NoAnswer());
    LogCapture log;
    int none = 0;
    // Counts only null answers: a reply with data adds 0, so the totals below cannot be reached by
    // successful calls.
    auto count = [&](const LunetSDK::Json* data) { none += data ? 0 : 1; };
    sdk->StartRoutine(sdk->Post("v2/game/auth", Json(), nullptr));  // clears nothing: just a bodiless call
    sdk->StartRoutine(sdk->Post("plain", Json(), count));
    ASSERT_TRUE(StepUntil([&] { return none == 1; }));
    EXPECT_TRUE(log.Contains(service.BaseUrl() + "/plain无返回数据！"));
    // A null Json is sent although no session was opened here, whereas an object body without a
    // secret is held back, as a later test shows.
    sdk->StartRoutine(sdk->Post("hang", Json(), count));
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/hang") == 1; }));
    // The count is 1 from the plain call. It stays there after 2.9 s and becomes 2 at 3.1 s, which
    // brackets a time limit of about three seconds.
    Step(1, 2.9);
    EXPECT_EQ(none, 1);
    Step(1, 0.2);
    EXPECT_EQ(none, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hang请求error : Request timeout"));
}

TEST_F(LunetTest, RepliesAreLoggedByStatusAndSizeNeverByBody) {
    // The marker sits in a field the SDK really uses: it must reach AppConst and still be absent
    // from the log.
    const std::string login = R"({"data":{"user_id":42,"channel":"BODY-MARKER"}})";
    service.SetReply("/v2/game/login", Reply::Json(login));
    LogCapture log;
    LunetSDK::Inst()->LunetInit(nullptr);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/attribution/dyReport") == 1; }));
    StepIdle(20);
    EXPECT_EQ(orvik::AppConst::Current()->channel, "BODY-MARKER");
    EXPECT_TRUE(log.Contains("v2/game/login请求成功 : HTTP 200, " + std::to_string(login.size()) + " bytes"));
    EXPECT_TRUE(log.Contains("v2/game/auth请求成功 : HTTP 200, "));
    EXPECT_FALSE(log.Contains("BODY-MARKER"));
}

TEST_F(LunetTest, AReplyThatIsNotJsonCountsAsNoData) {
    service.SetReply("/v2/game/auth", Reply::Garbage());
    LogCapture log;
    int actions = 0;
    LunetSDK::Inst()->LunetInit([&] { ++actions; });
    ASSERT_TRUE(StepUntil([&] { return actions == 1; }));
    EXPECT_FALSE(LunetSDK::Inst()->HasSession());
    EXPECT_TRUE(log.Contains(service.BaseUrl() + "/v2/game/auth无返回数据！"));

    LunetSDK* sdk = LunetSDK::Inst();
    // A truncated array under a success status: the parse failure must end in a null answer, not
    // in an exception that leaves the callback uncalled.
    service.SetReply("/odd", Reply::Json("[1,2"));
    int none = 0;
    sdk->StartRoutine(sdk->Post("odd", Json(), [&](const LunetSDK::Json* data) { none += data ? 0 : 1; }));
    ASSERT_TRUE(StepUntil([&] { return none == 1; }));
    EXPECT_TRUE(log.Contains(service.BaseUrl() + "/odd无返回数据！"));
}

TEST_F(LunetTest, WithoutASessionSecretARequestIsLoggedAndNotSent) {
    LunetSDK* sdk = LunetSDK::Inst();
    // A session left in the singleton would let the first Post go out and make the test
    // meaningless.
    ASSERT_FALSE(sdk->HasSession());
    LogCapture log;
    int none = 0;
    Json jo = Json::object();
    jo["gid"] = "tt_qorvex";
    sdk->StartRoutine(
        sdk->Post("v2/game/update", jo, [&](const LunetSDK::Json* data) { none += data ? 0 : 1; }));
    ASSERT_TRUE(StepUntil([&] { return none == 1; }));
    StepIdle(20);
    EXPECT_EQ(service.RequestCount("/v2/game/update"), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "v2/game/update请求error : no session secret"));

    // A secret shorter than the 16 characters of the key is no session either.
    service.SetReply("/v2/game/auth", Reply::Json(R"({"data":{"token":"tok-1","secret":"short"}})"));
    sdk->StartRoutine(sdk->Authorization());
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/game/auth") == 1; }));
    // The count only shows that the request arrived; the reply with the short secret needs these
    // frames to be processed before the next Post.
    StepIdle(20);
    sdk->StartRoutine(
        sdk->Post("v2/game/update", jo, [&](const LunetSDK::Json* data) { none += data ? 0 : 1; }));
    ASSERT_TRUE(StepUntil([&] { return none == 2; }));
    StepIdle(20);
    EXPECT_EQ(service.RequestCount("/v2/game/update"), 0u);
}

TEST_F(LunetTest, AUserIdThatDoesNotFitLeavesTheIdAndSaysSo) {
    // 4294967338 is 2^32 + 42, too large for a 32-bit id. The channel of the same reply is still
    // taken over, so one bad field does not discard the rest.
    service.SetReply("/v2/game/login", Reply::Json(R"({"data":{"user_id":4294967338,"channel":"dy"}})"));
    LogCapture log;
    int actions = 0;
    LunetSDK::Inst()->LunetInit([&] { ++actions; });
    ASSERT_TRUE(StepUntil([&] { return actions == 1; }));
    EXPECT_EQ(orvik::AppConst::Current()->user_id, 1);  // 4294967338 would wrap to 42
    EXPECT_EQ(orvik::AppConst::Current()->channel, "dy");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "user_id is kept"));
}

TEST_F(LunetTest, VideoReportsSendOneOrTwoInOrder) {
    LunetSDK::Inst()->LunetInit(nullptr);
    // Waits for the end of the chain so that its requests cannot mix with the reports, whose order
    // is checked from the back of the list.
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/attribution/dyReport") == 1; }));
    LunetSDK::Inst()->ReportVideo(false);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/attribution/ztReport") == 1; }));
    StepIdle(20);
    EXPECT_EQ(service.RequestCount("/v2/game/video"), 0u);
    LunetSDK::Inst()->ReportVideo(true);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/v2/game/video") == 1; }));
    auto sent = Sent();
    ASSERT_EQ(sent.back().path, "/v2/game/video");
    EXPECT_EQ(sent[sent.size() - 2].path, "/v2/attribution/ztReport");
    const auto stamp = Json::parse(sent.back().body)["timestamp"].get<std::int64_t>();
    EXPECT_GT(stamp, 1'000'000'000'000LL);  // milliseconds, not seconds
}

}  // namespace
