/*
 * Runs the web server against real loopback sockets, partly through Fetch and partly with raw
 * bytes that a proper client would not send. Exchange sends one request and reads until the
 * connection ends, so an answer can be judged by how its status line starts. Most tests talk to
 * the fixture's own _server, while the slow-client test starts another in order to set its worker
 * count. Several of them finish with an ordinary request, or interleave one, to show that the
 * server still answers others.
 */
#include <poll.h>

#include "platform/PlatformFixture.hpp"
#include "platform/system/PlatformError.hpp"
#include "support/LoopbackSocket.hpp"

namespace velorun {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool Connect(const LoopbackSocket& client, int port) {
    const sockaddr_in address = LoopbackAddress(port);
    return connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// The whole answer, or what came of it in three seconds.
std::string Exchange(int port, const std::string& request) {
    const LoopbackSocket client(SOCK_STREAM);
    // The timeout bounds each recv, not the exchange as a whole, so it starts anew with every byte
    // that arrives.
    const timeval patience{3, 0};
    setsockopt(client.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (!Connect(client, port)) return {};
    send(client.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    // Ends on 0, when the server closes, and on -1, after a timeout or an error. What came before
    // is returned either way, so a server that kept the connection open would cost three seconds
    // but still give its answer.
    for (char byte = 0; recv(client.Get(), &byte, 1, 0) == 1;) answer += byte;
    return answer;
}

/// A client on the neighbouring address that sends its request a byte at a time.
class DrippingClient {
public:
    explicit DrippingClient(int port) { Connect(_socket, port); }

    // Does nothing once the request is out. MSG_NOSIGNAL matters because the server is expected to
    // hang up midway, and a plain send would then raise SIGPIPE and end the test process.
    void Drip() {
        if (_sent < Request.size()) send(_socket.Get(), &Request[_sent++], 1, MSG_NOSIGNAL);
    }

    // Never blocks. Nothing to read means still open; a recv of 0 is an orderly close and -1 a
    // reset. Waiting data counts as open and costs one byte of it for each call.
    bool IsHungUp() const {
        pollfd watched{_socket.Get(), POLLIN, 0};
        char byte = 0;
        return poll(&watched, 1, 0) == 1 && recv(_socket.Get(), &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    // These are 56 bytes, so at one every two seconds the last would leave after 110 seconds, far
    // beyond the 15 that the test allows.
    static constexpr std::string_view Request = "GET /velorun/ HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";

    LoopbackSocket _socket{SOCK_STREAM, NeighbourLoopback};
    std::size_t _sent = 0;
};

class WebTest : public PlatformFixture {
protected:
    /// The whole answer to bytes that no proper client would send.
    std::string Exchange(const std::string& request) const { return velorun::Exchange(_server->Port(), request); }
};

TEST_F(WebTest, ServesFilesAndDatesEveryAnswerByItsClock) {
    WriteFile("root/localization/english.json", "[1]");
    const HttpResponse file = Fetch({_server->Url() + "/localization/english.json?fresh=1"});
    EXPECT_EQ(file.Body, "[1]");
    EXPECT_EQ(file.Header("Content-Type"), "application/json");
    EXPECT_EQ(file.Header("DATE"), "Mon, 04 Jan 2027 12:00:00 GMT");

    _clock.Set(DateTime(2027, 3, 1));
    // The lone "x" is joined to the URL without a slash, so it asks for a name that merely begins
    // like the served path.
    for (const auto& [path, status] : {std::pair{"", 200}, {"/", 200}, {"/localization", 404}, {"x", 404}}) {
        const HttpResponse response = Fetch({_server->Url() + path});
        EXPECT_EQ(response.Status, status) << path;
        EXPECT_EQ(response.Header("date"), "Mon, 01 Mar 2027 00:00:00 GMT") << path;
    }
}

TEST_F(WebTest, NoPathLeadsOutOfTheRoot) {
    // The name begins with that of the served folder, so comparing the two paths as plain strings
    // would take it for something inside.
    WriteFile("root-private/secret", "secret");
    WriteFile("root/.hidden", "secret");
    std::filesystem::create_symlink(_folder / "root-private", _folder / "root/link");
    for (const std::string& path : std::vector<std::string>{
             "/../root-private/secret", "/%2e%2e/root-private/secret", "/..%2froot-private/secret", "/link/secret",
             "/.hidden", "/config.json%00.png", "/" + (_folder / "root-private/secret").string()}) {
        EXPECT_THAT(Exchange("GET /velorun" + path + " HTTP/1.1\r\n\r\n"), testing::StartsWith("HTTP/1.1 404")) << path;
    }
}

TEST_F(WebTest, MalformedAndOversizedRequestsAreTurnedAway) {
    const std::string post = "POST /velorun/api/scores HTTP/1.1\r\n";
    // Content-Length is always the body's true size, so a refusal is about the body and not about
    // its framing.
    const auto with = [&](const std::string& body) {
        return fmt::format("{}Content-Length: {}\r\n\r\n{}", post, body.size(), body);
    };
    // The first case is the control: the same post with a proper body is accepted. The 10,000
    // brackets must get 400 and not 413, as they fit the size limit and fail by their nesting.
    const std::pair<std::string, const char*> cases[] = {
        {with(R"({"Leaderboard":"a"})"), "200"},
        {"nonsense\r\n\r\n", "400"},
        {"GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"DELETE /velorun/config.json HTTP/1.1\r\n\r\n", "405"},
        {post + "Transfer-Encoding: chunked\r\n\r\n", "411"},
        {post + "Content-Length: 0\r\nContent-Encoding: gzip\r\n\r\n", "415"},
        {with(std::string(100'000, ' ')), "413"},
        {with("{"), "400"},
        {with(std::string(10'000, '[')), "400"},
        {with(R"({"Leaderboard":7})"), "400"},
        {with(R"({"Leaderboard":"a' OR 1=1 --"})"), "400"},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_THAT(Exchange(request), testing::StartsWith(std::string("HTTP/1.1 ") + status)) << request.substr(0, 90);
    }
}

TEST_F(WebTest, SlowClientsFromOneAddressTakeTheServerFromNobody) {
    // As many workers as velorun-server has.
    const Server server({.Root = _folder / "root", .Workers = 32});
    std::vector<std::unique_ptr<DrippingClient>> slow;
    // Forty clients outnumber the 32 workers, so unchecked they could hold every one. With 8 of
    // them held, 24 workers stay free.
    for (int client = 0; client < 40; ++client) slow.push_back(std::make_unique<DrippingClient>(server.Port()));
    const auto stillOpen = [&] {
        return std::ranges::count_if(slow, [](const auto& client) { return !client->IsHungUp(); });
    };

    const auto start = Clock::now();
    std::optional<std::ptrdiff_t> heldAtFirst;
    // The steady drip keeps no connection idle for long, so a mere idle timeout would not end
    // them.
    for (auto nextDrip = start; stillOpen() > 0 && Clock::now() < start + 20s; std::this_thread::sleep_for(250ms)) {
        if (Clock::now() >= nextDrip) {
            for (const auto& client : slow) client->Drip();
            nextDrip += 2s;
        }
        const auto asked = Clock::now();
        EXPECT_THAT(velorun::Exchange(server.Port(), "GET /velorun/ HTTP/1.1\r\n\r\n"),
                    testing::StartsWith("HTTP/1.1 200"));
        EXPECT_LT(Clock::now() - asked, 1s);
        if (!heldAtFirst) {
            // Those turned away are closed as workers come free to see them, which takes a moment on a loaded machine.
            for (const auto settle = Clock::now() + 2s; stillOpen() > 8 && Clock::now() < settle;) {
                std::this_thread::sleep_for(20ms);
            }
            heldAtFirst = stillOpen();
        }
    }
    EXPECT_LE(heldAtFirst, 8);
    EXPECT_EQ(stillOpen(), 0) << "a request has a deadline";
    // Stricter than the loop's own limit of 20 seconds, so running into that limit fails here too.
    EXPECT_LT(Clock::now() - start, 15s);
}

TEST_F(WebTest, ARequestThatNeverEndsItsHeadersIsCutOffAtItsSize) {
    const LoopbackSocket client(SOCK_STREAM);
    const timeval patience{2, 0};
    // Without a send timeout, a server that stopped reading but did not close would block the loop
    // below for good.
    setsockopt(client.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    ASSERT_TRUE(Connect(client, _server->Port()));
    const std::string line = "X-Filler: " + std::string(8000, 'a') + "\r\n";
    std::size_t sent = 0;
    const std::string start = "GET /velorun/ HTTP/1.1\r\n";
    send(client.Get(), start.data(), start.size(), MSG_NOSIGNAL);
    // The kernel's buffers on both sides take a few megabytes; the server keeps no more than its share of them.
    while (sent < (64U << 20) && send(client.Get(), line.data(), line.size(), MSG_NOSIGNAL) > 0) sent += line.size();
    EXPECT_LT(sent, 16U << 20);
    EXPECT_THAT(Exchange("GET /velorun/ HTTP/1.1\r\n\r\n"), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(WebTest, APortInUseIsAnError) {
    EXPECT_THROW(Server({.Root = _folder, .Port = _server->Port()}), PlatformError);
}

}  // namespace
}  // namespace velorun
