/*
 * Joins the parts of a storage request into one text, which Signature then signs with the secret.
 */
#include "services/cloud/CloudStorageSignature.h"

#include "services/crypto/Crypto.h"

namespace orvik {

std::string CloudStorageSignature::BuildInfo::BuildPutObjectCanonicalString(
    const std::string& method, const std::string& contentType, const std::string& contentMD5,
    const std::string& canonicalizedResource, const std::string& UtcGMT) {
    BuildInfo info;
    info.Method = method;
    info.ContentMD5 = contentMD5;
    info.ContentType = contentType;
    info.UtcGMT = UtcGMT;
    // The date is signed twice, as its own line and as this header, whose line end is added here
    // because the headers are joined unchanged.
    info.CanonicalizedOSSHeaders = AppendLine("x-oss-date:" + UtcGMT);
    info.CanonicalizedResource = canonicalizedResource;
    return info.BuildCanonicalString();
}

std::string CloudStorageSignature::BuildInfo::BuildCanonicalString() const {
    // An empty MD5 or type still yields its line end, which keeps the later fields in position.
    return AppendLine(Method) + AppendLine(ContentMD5) + AppendLine(ContentType) + AppendLine(UtcGMT) +
           CanonicalizedOSSHeaders + CanonicalizedResource;
}

std::string CloudStorageSignature::Signature(const std::string& accessKeySecret, const std::string& data) {
    return Crypto::Base64Encode(Crypto::HmacSha1(accessKeySecret, data));
}

}  // namespace orvik
