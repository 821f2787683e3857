#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/device/UtcClock.hpp"
#include "platform/http/IHttpClient.hpp"

namespace velorun {

class CurlTransfer;

class CurlHttpClient final : public IHttpClient {
public:
    /// For virtual time, where an answer should come on the next frame however fast the frames go by: `Poll` waits for
    /// a request until it is as old as `patience`, and a request times out when `virtualClock` says so.
    explicit CurlHttpClient(std::chrono::milliseconds patience = {}, const UtcClock* virtualClock = nullptr);
    ~CurlHttpClient() override;

    /// Moves the transfers on, and calls back for the finished ones in the order in which they were sent.
    void Poll();
    /// Whether a request is under way.
    bool IsBusy() const { return !_transfers.empty(); }

    Subscription Send(Owner& owner, HttpRequest request, Callback done) override;

private:
    void Perform();
    bool ShouldWait() const;
    void DropEnded();

    std::chrono::milliseconds _patience;
    const UtcClock* _virtualClock;
    std::shared_ptr<void> _multi;
    std::vector<std::shared_ptr<CurlTransfer>> _transfers;
};

}  // namespace velorun
