#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/Owner.hpp"

namespace velorun {

struct HttpRequest {
    std::string Url;  ///< Anything but http or https fails.
    std::map<std::string, std::string> Headers;
    std::optional<std::string> Body;  ///< With a body the request is a POST, without one a GET.
    std::chrono::milliseconds Timeout = std::chrono::seconds(15);  ///< Real time, for the whole transfer.
    std::size_t MaxBytes = 8 << 20;                                ///< A longer answer fails.
};

struct HttpResponse {
    int Status = 0;                              ///< 0 when no whole answer came.
    std::map<std::string, std::string> Headers;  ///< Names are in lower case.
    std::string Body;
    std::string Error;  ///< Why the request failed. Empty when it succeeded.

    /// A whole answer came, with a status below 400.
    bool Succeeded() const { return Error.empty(); }

    /// The value of a header, whatever the case of its name. Empty when it is missing.
    std::string Header(std::string_view name) const;
};

/// Web requests that never hold up a frame.
class IHttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    /// Calls back once, on a later frame, failure included. Ending the owner or the subscription abandons the request.
    virtual Subscription Send(Owner& owner, HttpRequest request, Callback done) = 0;

    Subscription Get(Owner& owner, std::string url, Callback done) {
        return Send(owner, {.Url = std::move(url)}, std::move(done));
    }
};

}  // namespace velorun
