/*
 * Pins how a cloud upload is signed, addressed and sent. The first fixture works with fixed
 * credentials and a fixed date, so the canonical string, the signature, the Authorization value
 * and the built PUT can be compared with literal text without sending anything. The second points
 * the endpoint at the local test service and follows a whole upload: request out, frames stepped,
 * one callback back. Both write the storage settings in their constructors, before a test body
 * asks for the storage object.
 */
#include "services/cloud/CloudStorage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "services/ServicesFixture.h"
#include "services/cloud/CloudStorageSignature.h"
#include "support/EngineFixture.h"

namespace {

using orvik::CloudStorage;
using orvik::CloudStorageSignature;

// This is 784887151 seconds after the Unix epoch in the HTTP date form. The signature literal
// below holds for this exact text only.
constexpr const char* Date = "Tue, 15 Nov 1994 08:12:31 GMT";

class CloudStorageTest : public services_test::ServicesTest {
protected:
    CloudStorageTest() {
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageBucket, "bucket");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageEndpoint, "oss.example.com");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageKeyId, "ABCDEFGHIJKLMNOPQRSTUVWX");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageSecret, "test-secret-0123456789abcdefgh");
    }
};

// The same five inputs go through each layer in turn, canonical string, bare signature, full
// header value, so a mismatch shows which layer changed. The empty third argument becomes the
// blank second line, and the date appears twice, once on its own and once behind x-oss-date.
TEST_F(CloudStorageTest, CanonicalStringAndSignatureOfTheExampleUpload) {
    const std::string canonical = CloudStorageSignature::BuildInfo::BuildPutObjectCanonicalString(
        "PUT", "image/png", "", "/bucket/a/b.png", Date);
    EXPECT_EQ(canonical,
              "PUT\n"
              "\n"
              "image/png\n"
              "Tue, 15 Nov 1994 08:12:31 GMT\n"
              "x-oss-date:Tue, 15 Nov 1994 08:12:31 GMT\n"
              "/bucket/a/b.png");
    EXPECT_EQ(CloudStorageSignature::Signature("test-secret-0123456789abcdefgh", canonical),
              "szRFX+65BZR6ZLdLZ42WbZZE4ZU=");
    EXPECT_EQ(CloudStorage::Instance()->Authorization("PUT", "image/png", "", "/bucket/a/b.png", Date),
              "OSS ABCDEFGHIJKLMNOPQRSTUVWX:szRFX+65BZR6ZLdLZ42WbZZE4ZU=");
    EXPECT_EQ(CloudStorage::FormatGmt(784887151), Date);
}

// The bucket moves from the path to the host name: the URL ends in /a/b.png, yet the signature
// equals the one above for /bucket/a/b.png. Content-Length 7 is the size of PNGDATA. Comparing the
// whole vector makes the header order part of the check.
TEST_F(CloudStorageTest, ThePutCarriesItsHeadersInOrderAndTheSameDateTwice) {
    auto request =
        CloudStorage::Instance()->BuildPut("a/b.png", CloudStorage::ContentType_PNG, "PNGDATA", Date);
    EXPECT_EQ(request->Method(), "PUT");
    EXPECT_EQ(request->Url(), "https://bucket.oss.example.com/a/b.png");
    EXPECT_EQ(request->Body(), "PNGDATA");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Host", "bucket.oss.example.com"},
        {"Content-Type", "image/png"},
        {"Content-Length", "7"},
        {"x-oss-date", Date},
        {"Authorization", "OSS ABCDEFGHIJKLMNOPQRSTUVWX:szRFX+65BZR6ZLdLZ42WbZZE4ZU="},
    };
    EXPECT_EQ(request->Headers(), expected);
}

// A bare host gets https, a full address keeps its own scheme and port, and a trailing slash is
// dropped before the key is joined on.
TEST_F(CloudStorageTest, TheEndpointMayBeWrittenAsAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"oss.example.com", "https://bucket.oss.example.com/a.png"},
        {"https://oss.example.com/", "https://bucket.oss.example.com/a.png"},
        {"http://localhost:8080", "http://bucket.localhost:8080/a.png"},
    };
    for (const auto& [endpoint, url] : cases) {
        SCOPED_TRACE(endpoint);
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageEndpoint, endpoint);
        // Constructed after the setting is written, so each row is answered for its own endpoint.
        CloudStorage storage;
        auto request = storage.BuildPut("a.png", CloudStorage::ContentType_PNG, "x", Date);
        EXPECT_EQ(request->Url(), url);
        EXPECT_EQ(request->Headers().front().second, storage.Host);
    }
}

// Uploads against the loopback stand-in: "bucket.localhost" reaches 127.0.0.1 without a resolver.
class CloudUploadTest : public services_test::ServicesTest {
protected:
    // The port is known only at run time, so the endpoint is put together here. Its trailing slash
    // must not reach Host, which a test below expects to be the bucket, localhost and the port.
    CloudUploadTest() {
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageBucket, "bucket");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageEndpoint,
                              "http://localhost:" + std::to_string(service.Port()) + "/");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageKeyId, "ABCDEFGHIJKLMNOPQRSTUVWX");
        engine::Settings::Set(orvik::ServiceSettings::KeyStorageSecret, "test-secret-0123456789abcdefgh");
        host = engine::SceneObject::Create("Host")->AddComponent<testing_support::Recorder>();
    }
    // Counts the answers as well as keeping the last one, so a callback that ran twice would show.
    struct Outcome {
        int answers = 0;
        bool ok = false;
        std::string error;
    };
    // The callback holds a reference, so the Outcome must outlive the upload; the tests keep it on
    // the stack and step until the answer is in.
    CloudStorage::Callback Into(Outcome& outcome) {
        return [&outcome](bool ok, const std::string& error) {
            ++outcome.answers;
            outcome.ok = ok;
            outcome.error = error;
        };
    }
    testing_support::Recorder* host = nullptr;
};

TEST_F(CloudUploadTest, ASignedPutStoresTheBytesAndAnswersTrue) {
    service.SetReply("/shots/a.png", loopback::Reply::Json("", 200));
    CloudStorage* storage = CloudStorage::Instance();
    EXPECT_EQ(storage->Host, "bucket.localhost:" + std::to_string(service.Port()));
    // The length is given because the data holds a zero byte; without it the string would end
    // after 8 bytes instead of 10.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\x01", 10);
    Outcome outcome;
    storage->UploadFileAsync("shots/a.png", CloudStorage::ContentType_PNG, bytes, host, Into(outcome));
    // The callback must not run inside the call itself, only in a later frame.
    EXPECT_EQ(outcome.answers, 0);
    ASSERT_TRUE(StepUntil([&] { return outcome.answers > 0; }));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.error, "");

    const auto sent = service.Requests().at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.path, "/shots/a.png");
    EXPECT_EQ(sent.body, bytes);
    EXPECT_EQ(sent.Header("Content-Type"), "image/png");
    EXPECT_EQ(sent.Header("Content-Length"), "10");
    EXPECT_EQ(sent.Header("Host"), storage->Host);
    // The upload takes its own date, so only its length can be compared with the sample. The
    // Authorization header is then recomputed from the date that was sent, which proves that both
    // headers used the same one.
    const std::string date = sent.Header("x-oss-date");
    EXPECT_EQ(date.size(), std::string(Date).size());
    EXPECT_EQ(sent.Header("Authorization"),
              storage->Authorization("PUT", "image/png", "", "/bucket/shots/a.png", date));
    // Extra frames give a second callback the chance to appear before the count is checked again.
    StepIdle(10);
    EXPECT_EQ(outcome.answers, 1);
}

// The error text is the status line, not the XML body of the reply.
TEST_F(CloudUploadTest, ARefusedUploadAnswersFalseWithTheStatus) {
    service.SetReply("/shots/b.jpg", loopback::Reply::Json("<Error><Code>AccessDenied</Code></Error>", 403));
    Outcome outcome;
    CloudStorage::Instance()->UploadFileAsync("shots/b.jpg", CloudStorage::ContentType_JPG, "JPG", host,
                                              Into(outcome));
    ASSERT_TRUE(StepUntil([&] { return outcome.answers > 0; }));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "HTTP/1.1 403");
    EXPECT_EQ(service.Requests().at(0).Header("Content-Type"), "image/jpeg");
    StepIdle(10);
    EXPECT_EQ(outcome.answers, 1);
}

}  // namespace
