/*
 * Runs web requests against a loopback HTTP service, so that real transfers are tested without an
 * outside network. A test sets the reply for a path, sends a request to it and steps the engine
 * until the request is done, since results arrive only during a step. It then checks the request's
 * outcome and, where it matters, what the service received. Refusals, timeouts and size limits go
 * through the same finished state as answers, told apart by the result value. Texture decoding is
 * tested on plain bytes, with neither engine nor service.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/net/Reachability.h"
#include "engine/net/TextureDownload.h"
#include "engine/net/detail/NetPump.h"
#include "engine/render/ImageEncoding.h"
#include "support/EngineFixture.h"
#include "support/NetFrames.h"
#include "tools/loopback/LoopbackService.h"

namespace {

using engine::WebRequest;
using engine::WebResult;
using loopback::Reply;
using testing_support::StepUntil;

class WebRequestTest : public testing_support::EngineTest {
protected:
    // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
    // constructor does not allow.
    WebRequestTest() { EXPECT_TRUE(service.Start()); }
    std::string Url(const std::string& path) const { return service.BaseUrl() + path; }

    // As a member of the derived fixture it is destroyed before the base part, so the service goes
    // before the engine does.
    loopback::LoopbackService service;
};

TEST_F(WebRequestTest, AnswersInALaterFrameThanTheSend) {
    service.SetReply("/hello", Reply::Json(R"({"a":1})"));
    auto request = WebRequest::Post(Url("/hello"), "payload");
    request->SetHeader("content-type", "application/json");
    // Noted before the send, so that the later comparison proves at least one frame lies between
    // sending and the answer.
    const auto sentFrame = engine.TimeData().frameCount;
    request->Send();
    EXPECT_FALSE(request->IsDone());

    ASSERT_TRUE(StepUntil(engine, [&] { return request->IsDone(); }));
    EXPECT_GT(engine.TimeData().frameCount, sentFrame);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), R"({"a":1})");
    // at() throws if the service received nothing, where [] would be undefined.
    auto seen = service.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "payload");
    EXPECT_EQ(seen.Header("content-type"), "application/json");
}

TEST_F(WebRequestTest, PutAndGetUseTheirMethods) {
    service.SetReply("/obj", Reply::Json(""));
    // The length is given because the body holds a zero byte, at which a plain C string would stop
    // after 4 of the 10 bytes.
    auto put = WebRequest::Put(Url("/obj"), std::string("\x89PNG\0bytes", 10));
    auto get = WebRequest::Get(Url("/obj"));
    put->Send();
    get->Send();
    ASSERT_TRUE(StepUntil(engine, [&] { return put->IsDone() && get->IsDone(); }));
    EXPECT_TRUE(put->Succeeded());
    EXPECT_TRUE(get->Succeeded());
    auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    // Both transfers are in flight together and may arrive in either order.
    std::string methods = seen[0].method + seen[1].method;
    EXPECT_TRUE(methods == "PUTGET" || methods == "GETPUT") << methods;
    for (auto& r : seen) {
        if (r.method == "PUT") {
            EXPECT_EQ(r.body, std::string("\x89PNG\0bytes", 10));
        }
    }
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    service.SetReply("/fail", Reply::Json(R"({"status":1})", 500));
    auto request = WebRequest::Get(Url("/fail"));
    request->Send();
    ASSERT_TRUE(StepUntil(engine, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Result(), WebResult::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 500);
    EXPECT_NE(request->Error().find("500"), std::string::npos);
    // The body of an error answer stays readable, as servers often put the reason there.
    EXPECT_EQ(request->Text(), R"({"status":1})");
}

TEST_F(WebRequestTest, TimeOutRunsOnTheEngineClock) {
    service.SetReply("/hang", Reply::NoAnswer());
    auto request = WebRequest::Post(Url("/hang"), "{}");
    request->SetTimeout(5);
    request->Send();
    // Waits until the service has the request, so that the timeout hits a transfer waiting for its
    // answer and not one still connecting.
    ASSERT_TRUE(StepUntil(engine, [&] { return service.RequestCount("/hang") == 1; }));
    // The step carries engine time: 4.9 seconds stay under the limit of 5, and 0.2 more go past it
    // without any real waiting.
    Step(1, 4.9);
    EXPECT_FALSE(request->IsDone());
    Step(1, 0.2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request timeout");
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSent) {
    for (std::string url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "127.0.0.1/plain", "gopher://x"}) {
        auto request = WebRequest::Get(url);
        request->Send();
        // Even an address refused outright is not done within Send; the failure shows after the
        // next step, as for any other request.
        EXPECT_FALSE(request->IsDone()) << url;
        Step();
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Result(), WebResult::ConnectionError) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
    }
}

TEST_F(WebRequestTest, RedirectsStayOnTheWeb) {
    Reply toFile = Reply::Json("", 302);
    // The limit on schemes must hold for redirect targets too, or a server could point the request
    // at a local file.
    toFile.headers = {{"Location", "file:///etc/hostname"}};
    service.SetReply("/to-file", toFile);
    Reply toWeb = Reply::Json("", 302);
    // A Location without a host is resolved against the address of the request.
    toWeb.headers = {{"Location", "/landing"}};
    service.SetReply("/to-web", toWeb);
    service.SetReply("/landing", Reply::Json("landed"));
    auto refused = WebRequest::Get(Url("/to-file"));
    auto followed = WebRequest::Get(Url("/to-web"));
    refused->Send();
    followed->Send();
    ASSERT_TRUE(StepUntil(engine, [&] { return refused->IsDone() && followed->IsDone(); }));
    EXPECT_EQ(refused->Result(), WebResult::ConnectionError);
    EXPECT_TRUE(followed->Succeeded());
    EXPECT_EQ(followed->Text(), "landed");
}

TEST_F(WebRequestTest, ALargerBodyThanTheLimitFails) {
    service.SetReply("/big", Reply::Json(std::string(64 * 1024, 'x')));
    auto limited = WebRequest::Get(Url("/big"));
    // The limit belongs to this one request; the other fetches the same 64 KiB in full.
    limited->SetMaxResponseBytes(4096);
    auto open = WebRequest::Get(Url("/big"));
    limited->Send();
    open->Send();
    ASSERT_TRUE(StepUntil(engine, [&] { return limited->IsDone() && open->IsDone(); }));
    EXPECT_EQ(limited->Result(), WebResult::DataProcessingError);
    // Nothing of the oversized body is handed out, not even the part within the limit.
    EXPECT_TRUE(limited->Text().empty());
    EXPECT_TRUE(open->Succeeded());
    EXPECT_EQ(open->Text().size(), 64u * 1024u);
}

TEST_F(WebRequestTest, DestroyingARequestInFlightReleasesItsTransfer) {
    service.SetReply("/hang", Reply::NoAnswer());
    auto request = WebRequest::Get(Url("/hang"));
    request->Send();
    ASSERT_TRUE(StepUntil(engine, [&] { return service.RequestCount("/hang") == 1; }));
    EXPECT_EQ(engine::NetPump::Current()->InFlight(), 1u);
    request.reset();
    // The transfer is dropped by the destructor itself, with no step in between.
    EXPECT_EQ(engine::NetPump::Current()->InFlight(), 0u);
    // Further steps must not touch the destroyed request.
    Step(3);
}

TEST_F(WebRequestTest, ReachabilityCanBeFakedPerEngine) {
    engine::Reachability::SetFake(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Reachability::Current(), engine::NetworkReachability::NotReachable);
    engine::Reachability::SetFake(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Reachability::Current(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(TextureDownloadTest, DecodesPngBytesAndRefusesOthers) {
    // Four pixels with alpha 255, 128, 0 and 255. Getting the same bytes back shows that colours
    // are not multiplied by alpha, even where the pixel is fully transparent.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255};
    auto png = engine::EncodePng(rgba, 2, 2);
    auto texture = engine::TextureDownload::Decode(std::string(png.begin(), png.end()));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->GetPixels(), rgba);
    // Bytes that are no picture, or none at all, give an empty result and not an exception.
    EXPECT_FALSE(engine::TextureDownload::Decode("not a picture"));
    EXPECT_FALSE(engine::TextureDownload::Decode(""));
}

}  // namespace
