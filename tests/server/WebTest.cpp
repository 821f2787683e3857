#include "platform/PlatformFixture.hpp"
#include "platform/system/PlatformError.hpp"
#include "support/LoopbackSocket.hpp"

namespace velorun {
namespace {

class WebTest : public PlatformFixture {
protected:
    /// The whole answer to bytes that no proper client would send.
    std::string Exchange(const std::string& request) const {
        const LoopbackSocket client(SOCK_STREAM);
        const sockaddr_in address = LoopbackAddress(_server->Port());
        if (connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
        send(client.Get(), request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        for (char byte = 0; recv(client.Get(), &byte, 1, 0) == 1;) answer += byte;
        return answer;
    }
};

TEST_F(WebTest, ServesFilesAndDatesEveryAnswerByItsClock) {
    WriteFile("root/localization/english.json", "[1]");
    const HttpResponse file = Fetch({_server->Url() + "/localization/english.json?fresh=1"});
    EXPECT_EQ(file.Body, "[1]");
    EXPECT_EQ(file.Header("Content-Type"), "application/json");
    EXPECT_EQ(file.Header("DATE"), "Mon, 04 Jan 2027 12:00:00 GMT");

    _clock.Set(DateTime(2027, 3, 1));
    for (const auto& [path, status] : {std::pair{"", 200}, {"/", 200}, {"/localization", 404}, {"x", 404}}) {
        const HttpResponse response = Fetch({_server->Url() + path});
        EXPECT_EQ(response.Status, status) << path;
        EXPECT_EQ(response.Header("date"), "Mon, 01 Mar 2027 00:00:00 GMT") << path;
    }
}

TEST_F(WebTest, NoPathLeadsOutOfTheRoot) {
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
    const auto with = [&](const std::string& body) {
        return fmt::format("{}Content-Length: {}\r\n\r\n{}", post, body.size(), body);
    };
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

TEST_F(WebTest, APortInUseIsAnError) {
    EXPECT_THROW(Server({.Root = _folder, .Port = _server->Port()}), PlatformError);
}

}  // namespace
}  // namespace velorun
