#include "services/cloud/CloudStorage.h"

#include <string>

#include "engine/net/WebRequest.h"
#include "services/ServicesFixture.h"
#include "services/cloud/CloudStorageSignature.h"

namespace {

using orvik::CloudStorage;
using orvik::CloudStorageSignature;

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

}  // namespace
