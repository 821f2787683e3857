/*
 * Takes web addresses apart with curl's URL parser, and builds the stricter "HOST:PORT" form on
 * top of that.
 */
#include "platform/system/Endpoint.hpp"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace velorun {

namespace {

std::string ReadPiece(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    // The flag fills in the scheme's port where none is given, 80 for http and 443 for https, so
    // `FromUrl` has a number to convert.
    if (curl_url_get(url, piece, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<Endpoint> Endpoint::FromUrl(const std::string& url) {
    // Compared as unsigned, since bytes of UTF-8 letters could otherwise be negative and count as
    // control characters.
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; })) return std::nullopt;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const std::string scheme = ReadPiece(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    std::string host = ReadPiece(parsed.get(), CURLUPART_HOST);
    // "[::1]" becomes "::1".
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    return Endpoint{std::move(host), std::stoi(ReadPiece(parsed.get(), CURLUPART_PORT))};
}

std::optional<Endpoint> Endpoint::Parse(const std::string& text) {
    const auto endpoint = FromUrl("http://" + text);
    // Rebuilding the text exposes extras: "host" gains port 80 and no longer matches, nor does
    // "host:80/path".
    if (!endpoint || text != endpoint->Host + ":" + std::to_string(endpoint->Port)) return std::nullopt;
    return endpoint;
}

bool Endpoint::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, Host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return Host == "localhost" || Host == "::1";
}

}  // namespace velorun
