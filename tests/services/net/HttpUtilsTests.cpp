/*
 * Exercises HttpUtils over loopback HTTP, then checks the text helper LoggedText and the parsing
 * of the two reply envelopes without any network. Into appends every answer to a vector, which
 * shows how many came, in what order and with what text. Answers arrive in later frames, so a
 * request test posts, steps until the vector has the expected size, and steps on where a second
 * answer would be wrong. The ok flag describes the transport only: an HTTP error, a timeout or an
 * oversized reply gives false, while a body that itself reports failure gives true and is left to
 * the caller.
 */
#include "services/net/HttpUtils.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/ServicesFixture.h"
#include "services/net/HttpModel.h"
#include "services/net/HttpRespModel.h"
#include "services/net/ReplyLimits.h"

namespace {

using engine::LogCapture;
using loopback::Reply;
using orvik::HttpUtils;

struct Answer {
    bool ok;
    std::string text;
};

class HttpUtilsTest : public services_test::ServicesTest {
protected:
    // The callback keeps a reference to the vector, so the vector must live until the last answer
    // has been delivered.
    HttpUtils::ActionResult Into(std::vector<Answer>& answers) {
        return [&answers](bool ok, const std::string& text) { answers.push_back({ok, text}); };
    }
};

TEST_F(HttpUtilsTest, NullAndEmptyBodiesSendBracesWithTheOneHeader) {
    service.SetReply("/echo", Reply::Json("{}"));
    std::vector<Answer> answers;
    // No body and an empty body are both replaced by {}, so the service receives valid JSON in
    // either case.
    HttpUtils::Instance()->Post(Url("/echo"), std::nullopt, Into(answers));
    HttpUtils::Instance()->Post(Url("/echo"), "", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.body, "{}");
        // Exactly one: a default content type added beside the explicit one would make this 2.
        EXPECT_EQ(r.HeaderCount("content-type"), 1u);
        EXPECT_EQ(r.Header("content-type"), "application/json;charset=utf-8");
        // The header goes out under the lower-case name the game service expects.
        EXPECT_EQ(r.headers.count("content-type") + r.headers.count("Content-Type"), 1u);
    }
}

TEST_F(HttpUtilsTest, ATextBodyIsSentAsUtf8) {
    service.SetReply("/echo", Reply::Json("{}"));
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/echo"), R"({"name":"玩家"})", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(service.Requests().at(0).body, R"({"name":"玩家"})");
}

TEST_F(HttpUtilsTest, ErrorStatusAnswersFalseWithoutTheBody) {
    service.SetReply("/fail", Reply::Json(R"({"status":1,"secret":"body"})", 500));
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/fail"), "{}", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_FALSE(answers[0].text.empty());
    // The caller gets some error text for status 500, but nothing from the reply body.
    EXPECT_EQ(answers[0].text.find("secret"), std::string::npos);
}

TEST_F(HttpUtilsTest, AFailingEnvelopeStillAnswersTrueWithTheBody) {
    // The body says failure twice, yet the HTTP status is a success. Post does not look into the
    // body, so callers have to check the envelope themselves.
    service.SetReply("/zero", Reply::Json(R"({"ok":"0","status":0})"));
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/zero"), "{}", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].text, R"({"ok":"0","status":0})");
}

TEST_F(HttpUtilsTest, ASilentServerTimesOutOnceAfterThirtySeconds) {
    service.SetReply("/hang", Reply::NoAnswer());
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/hang"), "{}", Into(answers));
    // Waiting for the arrival first makes sure the time below passes while the server holds the
    // request.
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/hang") == 1; }));
    // Nothing after 29 s, the timeout after 31 s: this brackets the limit of thirty seconds. The
    // further 60 s would reveal a second answer to the same request.
    Step(29, 1.0);
    EXPECT_TRUE(answers.empty());
    Step(2, 1.0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "Request timeout");
    Step(60, 1.0);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HttpUtilsTest, TwoRequestsEachAnswerOnceInCompletionOrderNeverInsidePost) {
    // The slow reply belongs to the request posted first, so answers in posting order would give
    // slow, fast and fail the test. Neither body is valid JSON, which shows that the text is
    // handed over unparsed.
    service.SetReply("/slow", Reply::Json("slow").Slow(0.3));
    service.SetReply("/fast", Reply::Json("fast"));
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/slow"), "{}", Into(answers));
    HttpUtils::Instance()->Post(Url("/fast"), "{}", Into(answers));
    // No answer may come from within Post, so a caller can finish setting up its own state after
    // the call.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].text, "fast");
    EXPECT_EQ(answers[1].text, "slow");
    StepIdle();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(HttpUtilsTest, WithoutAGameServiceAddressRequestsFailInTheNextFrame) {
    engine::Settings::Set(orvik::ServiceSettings::KeyGameServiceUrl, "");
    std::vector<Answer> answers;
    // The empty braces give an optional without a value, the same as passing nullopt.
    HttpUtils::Instance()->Post(orvik::ServiceSettings::GameServiceUrl() + "/common/time", {}, Into(answers));
    EXPECT_TRUE(answers.empty());
    // One frame is enough because no network is involved, but even this immediate failure is not
    // reported inside Post.
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
}

TEST_F(HttpUtilsTest, ANullCallbackIsAllowed) {
    service.SetReply("/echo", Reply::Json("{}"));
    HttpUtils::Instance()->Post(Url("/echo"), "{}", nullptr);
    HttpUtils::Instance()->Get(Url("/echo"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return service.RequestCount("/echo") == 2; }));
    // A null callback would be called when the reply comes, not when the request arrives, so the
    // replies need these frames to get in.
    StepIdle(10);
}

TEST_F(HttpUtilsTest, ALaterCopyRemovesItselfAndTheFirstKeepsAnswering) {
    HttpUtils* first = HttpUtils::Instance();
    EXPECT_EQ(first->GetSceneObject().Name(), "HttpUtils");
    service.SetReply("/slow", Reply::Json("done").Slow(0.05));
    std::vector<Answer> answers;
    // Posted before the scene change so that the request is still under way while the second scene
    // loads and the copy comes and goes.
    first->Post(Url("/slow"), "{}", Into(answers));

    // Loading this scene creates a second HttpUtils component, which has to give way to the
    // existing one. If the newer one won, the pending answer would be lost with the first.
    game->Scenes().Register(
        "Second", [](engine::Scene& scene) { scene.CreateObject("Copy")->AddComponent<HttpUtils>(); });
    game->Scenes().LoadScene("Second");
    Step(2);
    EXPECT_EQ(HttpUtils::Instance(), first);
    // One active component in all scenes: the first survived the load and the copy is gone.
    EXPECT_EQ(game->Scenes().FindAllActiveOfType<HttpUtils>().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "done");
}

TEST_F(HttpUtilsTest, ACallbackThatThrowsIsLoggedAndTheClientGoesOn) {
    service.SetReply("/echo", Reply::Json("{}"));
    LogCapture log;
    int thrown = 0;
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/echo"), "{}", [&](bool, const std::string&) {
        // Counted before the throw, so each entry into the callback registers even though it never
        // returns normally.
        ++thrown;
        throw std::runtime_error("the caller's callback failed");
    });
    HttpUtils::Instance()->Get(Url("/echo"), [&](bool, const std::string&) {
        ++thrown;
        // A handler for std::exception alone would let this int pass.
        throw 42;  // not even an exception object
    });
    HttpUtils::Instance()->Post(Url("/echo"), "{}", Into(answers));
    // The third request shares the client with both throwing callbacks and must still be answered.
    ASSERT_TRUE(StepUntil([&] { return thrown == 2 && answers.size() == 1; }));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the caller's callback failed"));
    EXPECT_EQ(HttpUtils::Instance()->GetSceneObject().Name(), "HttpUtils");

    HttpUtils::Instance()->Post(Url("/echo"), "{}", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1].ok);
    StepIdle(10);
    // If a throwing callback were treated as a failed request, it would be called again with false
    // and the count would pass 2.
    EXPECT_EQ(thrown, 2);  // each answered once
}

TEST_F(HttpUtilsTest, AReplyAboveTheLimitFailsAndOneAtTheLimitArrives) {
    // The limit is inclusive: a reply of exactly MaxReplyBytes arrives whole, one byte more fails.
    service.SetReply("/big", Reply::Json(std::string(orvik::MaxReplyBytes + 1, 'x')));
    service.SetReply("/full", Reply::Json(std::string(orvik::MaxReplyBytes, 'y')));
    std::vector<Answer> answers;
    HttpUtils::Instance()->Post(Url("/big"), "{}", Into(answers));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "Response too large");
    HttpUtils::Instance()->Get(Url("/big"), Into(answers));
    HttpUtils::Instance()->Get(Url("/full"), Into(answers));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    int large = 0;
    // The two Gets may finish in either order, so each answer is recognised by its flag and not by
    // its place. Index 0 is the answer to the earlier Post.
    for (std::size_t i = 1; i < 3; ++i) {
        if (!answers[i].ok) {
            ++large;
            EXPECT_EQ(answers[i].text, "Response too large");
        } else {
            EXPECT_EQ(answers[i].text.size(), orvik::MaxReplyBytes);
        }
    }
    // One refusal among the two means the other was the full-sized reply, checked in the else
    // branch.
    EXPECT_EQ(large, 1);
}

TEST(LoggedTextTest, ShortTextsStayWholeLongOnesKeepAPrefixOfWholeCharacters) {
    EXPECT_EQ(orvik::LoggedText("HTTP/1.1 500"), "HTTP/1.1 500");
    // A text of exactly LoggedTextBytes is still shown whole; shortening begins one byte later.
    const std::string exact(orvik::LoggedTextBytes, 'a');
    EXPECT_EQ(orvik::LoggedText(exact), exact);

    std::string chinese;
    for (int i = 0; i < 300; ++i) chinese += "玩";  // 3 bytes each; 200 is not a multiple of 3
    const std::string shown = orvik::LoggedText(chinese);
    // The tail gives the length of the original text, 300 characters of 3 bytes, not the length of
    // what is shown.
    const std::string tail = "...(900 bytes)";
    // Keeps the subtraction in the next line from wrapping around, as sizes are unsigned.
    ASSERT_GT(shown.size(), tail.size());
    EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
    const std::string prefix = shown.substr(0, shown.size() - tail.size());
    // 66 characters take 198 bytes and a 67th would need 201, so the cut falls back from 200 to
    // 198 instead of splitting a character.
    EXPECT_EQ(prefix.size(), 198u);
    EXPECT_EQ(chinese.compare(0, prefix.size(), prefix), 0);
}

struct Province {
    int code = 0;
};
// Found by argument-dependent lookup, so it has to stay in the namespace of Province. A missing
// code gives 0.
void from_json(const nlohmann::json& j, Province& p) {
    p.code = j.value("code", 0);
}

// Parsing has three outcomes: a model, whose absent keys keep their defaults; an empty result for
// empty text or a JSON null; and an exception for text that is not JSON.
TEST(EnvelopeTest, MissingKeysKeepDefaultsAndEmptyTextIsNoEnvelope) {
    auto full = orvik::HttpRespModel<std::string>::Parse(R"({"ok":"1","data":"x","time":12345})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->ok, "1");
    EXPECT_EQ(full->data, "x");
    EXPECT_EQ(full->time, 12345);
    auto bare = orvik::HttpRespModel<std::string>::Parse("{}");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->ok);
    EXPECT_EQ(bare->time, 0);
    EXPECT_FALSE(orvik::HttpRespModel<std::string>::Parse(""));
    EXPECT_FALSE(orvik::HttpRespModel<std::string>::Parse("null"));
    EXPECT_THROW(orvik::HttpRespModel<std::string>::Parse("<html>"), std::exception);

    auto model = HttpModel<Province>::Parse(R"({"status":1,"data":{"code":28}})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->status, 1);
    EXPECT_EQ(model->data->code, 28);
    EXPECT_EQ(HttpModel<Province>::Parse(R"({"data":null})")->status, 0);
}

struct NumberCase {
    const char* reply;
    std::optional<std::int64_t> time;  // none: the parse fails
};

TEST(EnvelopeTest, AnIntegerFieldTakesOnlyWholeNumbersThatFit) {
    // The integer cases sit on both ends of the 64-bit range and one above. The float 2^63 is the
    // subtle one: INT64_MAX converted to double rounds up to that very value, so a plain
    // comparison would accept it. Whole floats pass, while fractions and quoted numbers are
    // refused, not truncated or converted.
    const NumberCase times[] = {
        {R"({"time":1700000000})", 1700000000},
        {R"({"time":1700000000.0})", 1700000000},
        {R"({"time":-9223372036854775808})", INT64_MIN},
        {R"({"time":9223372036854775807})", INT64_MAX},
        {R"({"time":9223372036854775808})", std::nullopt},
        {R"({"time":18446744073709551615})", std::nullopt},
        {R"({"time":9.2233720368547758e18})", std::nullopt},  // 2^63 as a float
        {R"({"time":1e300})", std::nullopt},
        {R"({"time":-1e300})", std::nullopt},
        {R"({"time":1.5})", std::nullopt},
        {R"({"time":"1700000000"})", std::nullopt},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.reply);
        if (c.time) {
            auto model = orvik::HttpRespModel<std::string>::Parse(c.reply);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->time, *c.time);
        } else {
            EXPECT_THROW(orvik::HttpRespModel<std::string>::Parse(c.reply), std::exception);
        }
    }
    // A 32-bit status: 4294967297 would wrap to 1, the success value.
    EXPECT_THROW(HttpModel<Province>::Parse(R"({"status":4294967297})"), std::out_of_range);
    // One below the smallest 32-bit value, which is itself accepted two lines further down.
    EXPECT_THROW(HttpModel<Province>::Parse(R"({"status":-2147483649})"), std::out_of_range);
    EXPECT_THROW(HttpModel<Province>::Parse(R"({"status":1.0000001})"), std::out_of_range);
    EXPECT_EQ(HttpModel<Province>::Parse(R"({"status":-2147483648})")->status, INT32_MIN);
    EXPECT_EQ(HttpModel<Province>::Parse(R"({"status":1.0})")->status, 1);
}

}  // namespace
