/*
 * Checks CurlHttpClient with good answers from the fixture's server and with broken, silent or
 * untrusted ones from BareServer, a listening socket that a test answers by hand. A request
 * carries an Owner and a callback; the callback runs from Poll, and not at all once the Owner has
 * ended. Fetch hides that loop where a test needs just the response.
 */
#include <thread>

#include <openssl/ssl.h>

#include "platform/PlatformFixture.hpp"
#include "support/LoopbackSocket.hpp"

namespace velorun {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using HttpClientTest = PlatformFixture;

/// Takes connections, and says nothing unless a test answers for it.
struct BareServer : LoopbackSocket {
    // The system completes connections into the backlog by itself, so a client gets connected even
    // if nobody calls accept.
    BareServer() : LoopbackSocket(SOCK_STREAM) { listen(Get(), 8); }

    std::string Url(const char* scheme = "http") const { return fmt::format("{}://127.0.0.1:{}/", scheme, Port()); }

    // The thread uses this server and joins when it goes out of scope, so declare the server
    // before it. It also blocks in accept: a test that never connects would hang at the join.
    std::jthread AnswerOnce(std::function<void(int connection)> answer) const {
        return std::jthread([this, answer] { answer(FileDescriptor(accept(Get(), nullptr, nullptr)).Get()); });
    }
};

// The name fits the host and the hour of validity starts now, so what is left to object to is that
// no known authority signed it.
void ShakeHandsSelfSigned(int connection) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, and the key below signs its own certificate.
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    SSL* session = SSL_new(context);
    SSL_set_fd(session, connection);
    // The result is not looked at, as the client is expected to break the handshake off.
    SSL_accept(session);
    SSL_free(session);
    SSL_CTX_free(context);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

TEST_F(HttpClientTest, OnVirtualTimeAnswersComeAtTheNextPollInOrderAndNeverToAnEndedOwner) {
    const std::string url = _server->Url() + "/config.json";
    std::vector<int> answered;
    auto doomed = std::make_unique<Owner>();
    // Even numbers belong to _owner, odd ones to doomed.
    for (int number = 0; number < 12; ++number) {
        _http.Get(number % 2 ? *doomed : _owner, url, [&, number](const HttpResponse& response) {
            EXPECT_EQ(response.Body, "{}");
            answered.push_back(number);
            // Ends the owner of the very callback that is running. Of the odd numbers, 1 and 3
            // have been answered by now, while 5, 7, 9 and 11 must stay silent.
            if (number == 3) doomed.reset();
            // Even a request that fails for its address is not answered from within Get or the
            // current Poll, but at the next one.
            if (number == 0) _http.Get(_owner, "nonsense", [&](const HttpResponse&) { answered.push_back(99); });
        });
    }
    _http.Poll();
    EXPECT_THAT(answered, testing::ElementsAre(0, 1, 2, 3, 4, 6, 8, 10));
    _http.Poll();
    EXPECT_EQ(answered.back(), 99);
}

TEST_F(HttpClientTest, RefusesOtherSchemesErrorStatusesAndLongAnswers) {
    // The file exists, so the refusal comes from the scheme and not from a missing file.
    EXPECT_THAT(Fetch({"file://" + (_folder / "root/config.json").string()}).Error, HasSubstr("not an http"));
    EXPECT_THAT(Fetch({_server->Url() + "/missing"}).Error, HasSubstr("404"));
    // The body "{}" has two bytes: a limit of exactly two lets it through, one does not.
    EXPECT_TRUE(Fetch({.Url = _server->Url() + "/config.json", .MaxBytes = 2}).Succeeded());
    EXPECT_THAT(Fetch({.Url = _server->Url() + "/config.json", .MaxBytes = 1}).Error, HasSubstr("longer"));
}

TEST_F(HttpClientTest, AnAnswerThatIsCutShortOrMakesNoSenseFails) {
    for (const std::string reply :
         {"", "garbage\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\nshort",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"}) {
        const BareServer server;
        const auto thread = server.AnswerOnce([&](int connection) {
            std::array<char, 4096> request{};
            // The request is read first, since closing a socket with unread input can reset the
            // connection and lose the reply.
            recv(connection, request.data(), request.size(), 0);
            // Without MSG_NOSIGNAL a client that has already hung up would raise SIGPIPE and end
            // the test program.
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        });
        const HttpResponse response = Fetch({server.Url()});
        EXPECT_FALSE(response.Succeeded()) << reply;
        // The five bytes of "short" did arrive, but a failed answer hands out no partial body.
        EXPECT_EQ(response.Body, "");
    }
}

TEST_F(HttpClientTest, FramesGoOnWhileASilentServerTimesOut) {
    const BareServer server;
    // A client of its own, built without the argument that the fixture gives to _http, so this
    // wait runs in real time.
    CurlHttpClient http;
    std::optional<HttpResponse> response;
    http.Send(_owner, {.Url = server.Url(), .Timeout = 300ms}, [&](const HttpResponse& answer) { response = answer; });
    int frames = 0;
    for (; !response; ++frames) {
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(response->Error, HasSubstr("timed out"));
    // A Poll that blocked until the timeout would end the loop after a single frame.
    EXPECT_GT(frames, 1);
}

TEST_F(HttpClientTest, ACertificateThatNobodyVouchesForIsRefused) {
    const BareServer server;
    const auto thread = server.AnswerOnce(ShakeHandsSelfSigned);
    EXPECT_THAT(Fetch({server.Url("https")}).Error, HasSubstr("certificate problem"));
}

}  // namespace
}  // namespace velorun
