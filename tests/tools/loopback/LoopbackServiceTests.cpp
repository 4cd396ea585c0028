/*
 * Tests the loopback HTTP service over real sockets, mainly the limits it is built with: body
 * size, recorded requests and bytes, idle time and workers. Limits are passed to the constructor,
 * then the service starts, and only then is its port known to the clients. Ordinary requests go
 * through an HTTP client with short time-outs, while raw connections that send nothing play the
 * silent peers. The record of kept requests and the count per path are checked separately, since
 * old requests leave the first but stay in the second.
 */
#include "tools/loopback/LoopbackService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using loopback::LoopbackLimits;
using loopback::LoopbackService;
using loopback::Reply;

// A TCP connection to the service that never sends a byte.
class IdlePeer {
public:
    // The connect is blocking, so its result is known when the constructor ends. It can succeed
    // before the service has accepted the connection, because the system completes the handshake
    // for a listening socket.
    explicit IdlePeer(int port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = _fd >= 0 && ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~IdlePeer() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would close the same descriptor a second time.
    IdlePeer(const IdlePeer&) = delete;
    IdlePeer& operator=(const IdlePeer&) = delete;

    // True once the service has closed the connection; gives up after `guardSeconds`.
    bool ClosedByService(int guardSeconds) {
        // With this receive time-out, a connection that stays open makes recv fail with -1 once
        // the guard runs out. A result of 0 means the other side closed in an orderly way, so only
        // that counts.
        timeval guard{guardSeconds, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        char byte;
        return ::recv(_fd, &byte, 1, 0) == 0;
    }

    bool connected = false;

private:
    int _fd;
};

// The three-second limits turn a service that does not answer into a failed request instead of a
// hanging test.
httplib::Client ClientOf(const LoopbackService& service) {
    httplib::Client client("127.0.0.1", service.Port());
    client.set_connection_timeout(3);
    client.set_read_timeout(3);
    return client;
}

// The limit is inclusive: 1001 bytes get status 413 and 1000 bytes pass. The count of 1 shows that
// a refused body is neither recorded nor counted.
TEST(LoopbackServiceTest, ABodyAboveTheLimitIsRefusedAndNotRecorded) {
    LoopbackLimits limits;
    limits.maxBodyBytes = 1000;
    LoopbackService service(limits);
    ASSERT_TRUE(service.Start());
    service.SetReply("/echo", Reply::Json("{}"));
    auto client = ClientOf(service);

    auto refused = client.Post("/echo", std::string(1001, 'x'), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    auto taken = client.Post("/echo", std::string(1000, 'y'), "application/json");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 200);
    EXPECT_EQ(service.RequestCount("/echo"), 1u);
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].body, std::string(1000, 'y'));
}

TEST(LoopbackServiceTest, TheRecordKeepsTheLatestRequestsWithinItsLimitsAndCountsThemAll) {
    LoopbackLimits limits;
    limits.maxRecordedRequests = 3;
    limits.maxRecordedBytes = 10;
    LoopbackService service(limits);
    ASSERT_TRUE(service.Start());
    auto client = ClientOf(service);
    for (const char* body : {"a", "b", "c", "d", "e"})
        ASSERT_TRUE(client.Post("/common/ggc", body, "text/plain"));

    // Five one-byte bodies use only 5 of the 10 bytes, so here the limit of three requests decides
    // and "a" and "b" drop out.
    auto kept = service.Requests();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].body, "c");
    EXPECT_EQ(kept[2].body, "e");
    EXPECT_EQ(service.RequestCount("/common/ggc"), 5u);

    // Bodies count together: an 8-byte body leaves room for two 1-byte bodies before it.
    ASSERT_TRUE(client.Post("/analysis/event", "12345678", "text/plain"));
    // Keeping "c" would make four requests and 11 bytes. Without it the record holds "d", "e" and
    // the new body, 1 + 1 + 8 = 10 bytes, exactly at the limit.
    kept = service.Requests();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].body, "d");
    EXPECT_EQ(kept[2].body, "12345678");
    // A body larger than the whole record is counted but not kept.
    ASSERT_TRUE(client.Post("/analysis/event", "0123456789A", "text/plain"));
    // This body has 11 bytes against a limit of 10. The older requests leave the record as well,
    // while the path's count still rises to 2.
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_EQ(service.RequestCount("/analysis/event"), 2u);
}

TEST(LoopbackServiceTest, FortyIdleConnectionsDoNotHoldBackARequest) {
    LoopbackService service;
    ASSERT_TRUE(service.Start());
    // The vector keeps the connections open during the request; a peer that went out of scope
    // would close its socket. It is declared after the service, so the peers close before the
    // service is destroyed.
    std::vector<std::unique_ptr<IdlePeer>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<IdlePeer>(service.Port()));
        ASSERT_TRUE(idle.back()->connected);
    }
    auto client = ClientOf(service);
    auto answer = client.Post("/common/ggc", "{}", "application/json");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
}

TEST(LoopbackServiceTest, AConnectionThatSendsNothingIsClosedAfterTheIdleTimeOut) {
    LoopbackLimits limits;
    limits.idleTimeoutSeconds = 1;
    // As many silent peers as workers, so the final request also shows that the service can still
    // answer once both have been timed out.
    limits.workers = 2;
    LoopbackService service(limits);
    ASSERT_TRUE(service.Start());
    IdlePeer first(service.Port());
    IdlePeer second(service.Port());
    ASSERT_TRUE(first.connected && second.connected);
    // The guard is far above the time-out; it only keeps a broken service from hanging the test.
    EXPECT_TRUE(first.ClosedByService(4));
    EXPECT_TRUE(second.ClosedByService(4));
    auto client = ClientOf(service);
    auto answer = client.Get("/common/time");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

}  // namespace
