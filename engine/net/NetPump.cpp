/*
 * Runs HTTP transfers for WebRequest objects on libcurl's multi interface, without blocking the
 * frame. A request is listed by Add, given a libcurl handle by Attach in a later frame, driven by
 * Pump and ended through WebRequest::Finish, which calls back into Remove to free the handle.
 * NetPump ties this to the engine by hooking Pump into the input phase. The list holds plain
 * pointers, so a request must be removed before it is destroyed.
 */
#include "engine/net/detail/NetPump.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

namespace {
// Must run before other libcurl use; call_once keeps it to a single call even when several threads
// create a core.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}
// libcurl would guess a scheme for a bare host; only explicit http and https are sent.
bool HasWebScheme(const std::string& url) {
    auto starts = [&](const char* prefix) {
        std::size_t i = 0;
        for (; prefix[i]; ++i)
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        return url.size() > i;
    };
    return starts("http://") || starts("https://");
}
}  // namespace

namespace detail {

NetCore::NetCore() {
    GlobalInit();
    multi = curl_multi_init();
}

NetCore::~NetCore() {
    // Works on a copy, since Finish leads to Remove, which erases from _requests.
    auto requests = _requests;
    for (WebRequest* r : requests) r->Finish(WebResult::ConnectionError, "Request aborted");
    curl_multi_cleanup(Multi(multi));
}

void NetCore::Add(WebRequest& r, double now, std::int64_t frame) {
    r._sentAt = now;
    r._sentFrame = frame;
    _requests.push_back(&r);
}

// Accepts a request that was never attached. The handle leaves the multi before its cleanup, and
// the header list is freed last because the handle refers to it.
void NetCore::Remove(WebRequest& r) {
    auto it = std::find(_requests.begin(), _requests.end(), &r);
    if (it != _requests.end()) _requests.erase(it);
    if (r._easy) {
        curl_multi_remove_handle(Multi(multi), static_cast<CURL*>(r._easy));
        curl_easy_cleanup(static_cast<CURL*>(r._easy));
        r._easy = nullptr;
    }
    if (r._headerList) {
        curl_slist_free_all(static_cast<curl_slist*>(r._headerList));
        r._headerList = nullptr;
    }
}

std::size_t NetCore::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& r = *static_cast<WebRequest*>(user);
    const std::size_t bytes = size * count;
    // A limit of 0 means none. With a limit of 1000 and 900 bytes stored, a chunk of 200 is
    // refused whole, while one of 100 still fits.
    if (r._maxResponseBytes && r._response.size() + bytes > r._maxResponseBytes) {
        // Lets Pump tell this stop from other write errors. The request is not finished here, as
        // libcurl does not allow removing a handle inside its callback.
        r._tooLarge = true;
        return 0;  // libcurl stops the transfer with a write error
    }
    r._response.append(data, bytes);
    return bytes;
}

bool NetCore::Attach(WebRequest& r) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        r._setupError = "Cannot create the transfer";
        return false;
    }
    // Stored at once so that Remove can free the handle when a later step fails.
    r._easy = easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r._errorBuffer);
    // Keeps libcurl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the web's two schemes, also after a redirect: addresses can come from other players.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The wildcard matches every host, so proxies set in the environment are ignored too.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &NetCore::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    if (!HasWebScheme(r._url) || curl_easy_setopt(easy, CURLOPT_URL, r._url.c_str()) != CURLE_OK) {
        r._setupError = "Malformed URL";
        return false;
    }
    if (r._method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Replaces only the method word; a PUT still sends its body through the POST options
        // below.
        if (r._method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r._method.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must stay unchanged until the
        // transfer ends. The explicit size allows zero bytes in it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r._body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r._body.size()));
    }
    curl_slist* list = nullptr;
    for (auto& [name, value] : r._headers) {
        // libcurl takes "Name;" as a header with an empty value, whereas "Name:" would remove the
        // header.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    list = curl_slist_append(list, "Expect:");  // send the body at once, without a 100-continue round
    r._headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        r._setupError = "Cannot start the transfer";
        return false;
    }
    return true;
}

void NetCore::Pump(double now, std::int64_t frame) {
    // Transfers begin in the frame after their Send(), so no answer can come inside that frame.
    auto snapshot = _requests;
    for (WebRequest* r : snapshot) {
        // A request sent in frame 10 is skipped by a pump in frame 10 and attached in frame 11.
        if (r->_easy || r->_sentFrame >= frame) continue;
        if (!Attach(*r)) r->Finish(WebResult::ConnectionError, r->_setupError);
    }

    int running = 0;
    curl_multi_perform(Multi(multi), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* r = static_cast<WebRequest*>(priv);
        if (!r) continue;
        // Read before Finish, because removing the handle invalidates msg.
        const CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        r->_responseCode = status;
        // libcurl reports a 404 as a completed transfer, so the status decides here. The body
        // received stays in the response.
        if (code == CURLE_OK && status >= 400) {
            r->Finish(WebResult::ProtocolError, "HTTP/1.1 " + std::to_string(status));
        } else if (code == CURLE_OK) {
            r->Finish(WebResult::Success, "");
        } else if (code == CURLE_WRITE_ERROR && r->_tooLarge) {
            r->_response.clear();
            r->Finish(WebResult::DataProcessingError, "Response too large");
        } else {
            // The buffer usually has more detail than the generic text, but it can be empty.
            std::string text = r->_errorBuffer[0] ? r->_errorBuffer : curl_easy_strerror(code);
            r->Finish(WebResult::ConnectionError, text);
        }
    }

    // Taken again because completed requests have left the list. The timeout counts from Send, and
    // a value of 0 or less disables it.
    snapshot = _requests;
    for (WebRequest* r : snapshot)
        if (r->_timeoutSeconds > 0 && r->_easy && now - r->_sentAt >= r->_timeoutSeconds)
            r->Finish(WebResult::ConnectionError, "Request timeout");
}

}  // namespace detail

NetPump::NetPump() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    auto* core = _core.get();
    // The hook captures plain pointers, so it must not run after the core or the engine is gone.
    _hook = engine->AddHook(
        Phase::Input,
        [core, engine] { core->Pump(engine->RealtimeSinceStartup(), engine->TimeData().frameCount); }, -1000);
}

NetPump* NetPump::Current() {
    return Engine::CurrentScoped<NetPump>();
}

}  // namespace engine
