/*
 * Sets up one curl handle for a request and turns its outcome into an `HttpResponse`. The
 * constructor configures the handle, or finishes at once with an error and no handle when the
 * address is refused. While the transfer runs, curl feeds the body to `OnBody`; `Finish` or
 * `TimeOutBy` then settles the response for `Deliver` to hand on. curl holds pointers into the
 * object, so it must not move while the handle lives.
 */
#include "platform/http/CurlTransfer.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/base/Version.hpp"
#include "platform/system/Endpoint.hpp"

namespace velorun {

namespace {

constexpr long MaxRedirects = 5;
constexpr long ConnectSeconds = 8;
// Lower ones count as success, even a 302 that answers a POST, whose redirect is not followed.
constexpr int FirstErrorStatus = 400;

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, IHttpClient::Callback done)
    : _request(std::move(request)), _done(std::move(done)) {
    const auto endpoint = Endpoint::FromUrl(_request.Url);
    if (!endpoint) {
        _response.Error = "not an http or https address";
        _finished = true;
        return;
    }
    _easy.reset(curl_easy_init());
    if (!_easy) throw std::bad_alloc();
    Configure(endpoint->IsLoopback());
}

void CurlTransfer::Configure(bool loopback) {
    CURL* easy = Easy();
    curl_easy_setopt(easy, CURLOPT_URL, _request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("Velorun/{}", Version()).c_str());
    // curl takes 0 as no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Offered Brotli too, the server would spend longer compressing than sending.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    // Two things would stall a frame: waiting for an abandoned name lookup, and parsing the whole bundle of root
    // certificates where the folder of them gives the one that is needed.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    char* certificateFolder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &certificateFolder);
    if (certificateFolder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);

    if (_request.Body) {
        // curl does not copy the body, so `_request` has to keep it until the handle is gone. With
        // the size given apart, zero bytes inside do not cut it short.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.Body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.Body->data());
    } else {
        // A body may hold a secret, so only a GET is sent on to another address, and never from https to http.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        if (_request.Url.starts_with("https:")) curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    for (const auto& [name, value] : _request.Headers) {
        _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    // The list is not copied either. `_headers` is declared before `_easy`, so the handle that
    // uses it is destroyed first.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
}

// Returning less than was offered makes curl stop with `CURLE_WRITE_ERROR`, which `Finish` reports
// as too long. With 8,388,000 bytes held, 1,000 more would pass the default limit of 8,388,608, so
// none are added.
std::size_t CurlTransfer::OnBody(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self._response.Body.size() + size * count > self._request.MaxBytes) return 0;
    self._response.Body.append(bytes, size * count);
    return size * count;
}

// A failed transfer replaces the whole response, so no half body is left in it. An HTTP error such
// as 404 keeps its status, headers and body.
void CurlTransfer::Finish(CURLcode result) {
    _finished = true;
    if (result == CURLE_WRITE_ERROR) {
        _response = {.Error = fmt::format("the answer is longer than {} bytes", _request.MaxBytes)};
    } else if (result != CURLE_OK) {
        _response = {.Error = _errorText[0] ? _errorText.data() : curl_easy_strerror(result)};
    } else {
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        if (status >= FirstErrorStatus) _response.Error = fmt::format("HTTP status {}", status);
        ReadHeaders();
    }
}

void CurlTransfer::TimeOutBy(DateTime now) {
    if (_finished || !_deadline || now < *_deadline) return;
    _finished = true;
    _response = {.Error = fmt::format("timed out after {} ms", _request.Timeout.count())};
}

void CurlTransfer::ReadHeaders() {
    // Leaves out the headers of redirects on the way.
    constexpr int LastRequest = -1;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(Easy(), CURLH_HEADER, LastRequest, header));) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        _response.Headers[name] = header->value;
    }
}

void CurlTransfer::Deliver() {
    // `End` clears `_done` through `OnEnd`, so the callback is taken out first.
    const IHttpClient::Callback done = std::move(_done);
    End();
    if (done) done(_response);
}

void CurlTransfer::Release() {
    _easy.reset();
    std::string().swap(_response.Body);
}

}  // namespace velorun
