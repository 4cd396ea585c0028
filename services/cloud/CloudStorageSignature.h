#pragma once
// The object storage's version-1 header signature: the canonical string of a request and its
// HMAC-SHA1 under the account's secret, in Base64.
#include <string>

namespace orvik {

class CloudStorageSignature {
public:
    struct BuildInfo {
        static constexpr const char* NewLine = "\n";
        std::string Method;
        std::string ContentMD5;
        std::string ContentType;
        std::string UtcGMT;
        std::string CanonicalizedOSSHeaders;
        std::string CanonicalizedResource;

        static std::string BuildPutObjectCanonicalString(const std::string& method,
                                                         const std::string& contentType,
                                                         const std::string& contentMD5,
                                                         const std::string& canonicalizedResource,
                                                         const std::string& UtcGMT);
        std::string BuildCanonicalString() const;
        static std::string AppendLine(const std::string& value) { return value + NewLine; }
    };

    static std::string Signature(const std::string& accessKeySecret, const std::string& data);
};

}  // namespace orvik
