/*
 * Uploads a block of bytes to object storage with one signed PUT request. The constructor derives
 * the scheme and the bucket's host name from the settings. UploadFileAsync stamps the current
 * device time, BuildPut creates and signs the request, and UploadFileByPut sends it and reports
 * the outcome. The signature covers the method, content type, date and resource path, so these
 * must equal what the request carries.
 */
#include "services/cloud/CloudStorage.h"

#include <cstdio>
#include <ctime>

#include "engine/async/Awaiters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "services/cloud/CloudStorageSignature.h"
#include "services/core/InstanceSlot.h"
#include "services/core/ServiceSettings.h"
#include "services/net/ReplyLimits.h"
#include "services/time/DeviceClock.h"

namespace orvik {

CloudStorage* CloudStorage::Instance() {
    return InstanceSlot<CloudStorage>::FindOrMake();
}

CloudStorage::CloudStorage()
    : _bucket(ServiceSettings::StorageBucket()),
      _accessKeyId(ServiceSettings::StorageKeyId()),
      _accessKeySecret(ServiceSettings::StorageSecret()) {
    // The endpoint is a host name; one written as an address keeps its scheme out of the host.
    std::string endpoint = ServiceSettings::StorageEndpoint();
    // At most one prefix is removed. An endpoint written without a scheme matches neither and
    // leaves Scheme at its default.
    for (const char* scheme : {"https", "http"}) {
        const std::string prefix = std::string(scheme) + "://";
        if (endpoint.rfind(prefix, 0) == 0) {
            Scheme = scheme;
            endpoint.erase(0, prefix.size());
            break;
        }
    }
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    // The bucket is the first label of the host name: bucket "pics" and endpoint "store" give
    // "pics.store".
    Host = _bucket + "." + endpoint;
}

std::string CloudStorage::FormatGmt(long long unixSeconds) {
    // Fixed English names, because the date format demands them whatever the locale; strftime
    // could give translated ones.
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // Converts to UTC, as the GMT suffix promises, and writes into the local struct rather than a
    // shared buffer.
    gmtime_r(&t, &utc);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, so 0 seconds gives "Thu, 01 Jan 1970 00:00:00
    // GMT". That is 29 characters, which fits the buffer.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string CloudStorage::Authorization(const std::string& method, const std::string& contentType,
                                        const std::string& contentMD5,
                                        const std::string& canonicalizedResource,
                                        const std::string& UtcGMT) const {
    const std::string canonical = CloudStorageSignature::BuildInfo::BuildPutObjectCanonicalString(
        method, contentType, contentMD5, canonicalizedResource, UtcGMT);
    return "OSS " + _accessKeyId + ":" + CloudStorageSignature::Signature(_accessKeySecret, canonical);
}

std::unique_ptr<engine::WebRequest> CloudStorage::BuildPut(const std::string& _ossPath,
                                                           const std::string& contentType, std::string _data,
                                                           const std::string& UtcGMT) const {
    const std::string url = Scheme + "://" + Host + "/" + _ossPath;
    // The signed resource names the bucket in its path, while the URL carries it in the host. For
    // "a/b.png" in bucket "pics" it is "/pics/a/b.png", so _ossPath should come without a leading
    // slash.
    const std::string resource = "/" + _bucket + "/" + _ossPath;
    // Taken before the data is moved into the request, after which _data no longer has a
    // dependable size.
    const std::string length = std::to_string(_data.size());
    auto request = engine::WebRequest::Put(url, std::move(_data));
    request->SetHeader("Host", Host);
    request->SetHeader("Content-Type", contentType);
    request->SetHeader("Content-Length", length);
    request->SetHeader("x-oss-date", UtcGMT);
    // Uses the same content type and date as the headers above; a difference would make the
    // storage compute another signature and refuse the upload. The MD5 is empty because no such
    // header is set.
    request->SetHeader("Authorization", Authorization("PUT", contentType, "", resource, UtcGMT));
    request->SetMaxResponseBytes(MaxReplyBytes);
    return request;
}

void CloudStorage::UploadFileAsync(const std::string& _ossPath, const std::string& contentType,
                                   std::string _data, engine::Behaviour* behaviour, Callback callback) {
    // Without a behaviour nothing is sent and the callback is not called.
    if (!behaviour) return;
    const std::string date = FormatGmt(static_cast<long long>(DeviceClock::UnixSeconds()));
    behaviour->StartRoutine(
        UploadFileByPut(BuildPut(_ossPath, contentType, std::move(_data), date), std::move(callback)));
}

engine::Routine CloudStorage::UploadFileByPut(std::unique_ptr<engine::WebRequest> request,
                                              Callback callback) {
    // The coroutine's frame owns the request until the routine ends, so the plain pointer stays
    // valid for the wait condition and the callback.
    engine::WebRequest* r = request.get();
    r->Send();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    if (callback) callback(r->Succeeded(), r->Succeeded() ? std::string() : r->Error());
}

}  // namespace orvik
