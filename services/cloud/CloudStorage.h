#pragma once
// Uploads bytes into the object storage's bucket with one signed HTTPS PUT. The account's key
// id, secret, endpoint and bucket are deployment settings; the secret is only used to sign.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace engine {
class Behaviour;
class WebRequest;
}  // namespace engine

namespace orvik {

class CloudStorage {
public:
    static constexpr const char* ContentType_PNG = "image/png";
    static constexpr const char* ContentType_JPG = "image/jpeg";
    using Callback = std::function<void(bool, const std::string&)>;

    // The uploader of the running engine, made on first use.
    static CloudStorage* Instance();
    CloudStorage();

    std::string Host;
    // "https", unless the endpoint setting names "http://" (a local stand-in of the storage).
    std::string Scheme = "https";

    // Runs the upload on the lent behaviour; the callback gets true and "" or false and the error.
    void UploadFileAsync(const std::string& _ossPath, const std::string& contentType, std::string _data,
                         engine::Behaviour* behaviour, Callback callback);
    std::string Authorization(const std::string& method, const std::string& contentType,
                              const std::string& contentMD5, const std::string& canonicalizedResource,
                              const std::string& UtcGMT) const;
    // The signed request of one upload at the given date, not yet sent.
    std::unique_ptr<engine::WebRequest> BuildPut(const std::string& _ossPath, const std::string& contentType,
                                                 std::string _data, const std::string& UtcGMT) const;
    // RFC 1123, e.g. "Tue, 15 Nov 1994 08:12:31 GMT".
    static std::string FormatGmt(long long unixSeconds);

private:
    static engine::Routine UploadFileByPut(std::unique_ptr<engine::WebRequest> request, Callback callback);

    std::string _bucket;
    std::string _accessKeyId;
    std::string _accessKeySecret;
};

}  // namespace orvik
