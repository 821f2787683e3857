#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/time/DateTime.hpp"
#include "platform/http/IHttpClient.hpp"

namespace velorun {

/// One request of `CurlHttpClient`, from its start to its callback.
class CurlTransfer final : public Job {
public:
    CurlTransfer(HttpRequest request, IHttpClient::Callback done);

    /// Null when the request was refused outright.
    CURL* Easy() const { return _easy.get(); }
    std::chrono::steady_clock::time_point StartedAt() const { return _startedAt; }
    bool IsFinished() const { return _finished; }

    void Finish(CURLcode result);

    /// Makes the request time out at `deadline` on a clock of the caller's, besides the real one.
    void SetDeadline(DateTime deadline) { _deadline = deadline; }
    /// Finishes it as timed out, if it is still going at `now`.
    void TimeOutBy(DateTime now);

    /// Calls back, unless the job has ended, and ends it.
    void Deliver();

    /// Frees the handle and the answer.
    void Release();

private:
    static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void OnEnd() override { _done = nullptr; }
    void Configure(bool loopback);
    void ReadHeaders();

    HttpRequest _request;
    IHttpClient::Callback _done;
    HttpResponse _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{nullptr, curl_easy_cleanup};
    std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
    std::optional<DateTime> _deadline;
    bool _finished = false;
};

}  // namespace velorun
