/*
 * Runs HTTP requests side by side on one curl multi handle, driven from the game's frames. `Send`
 * adds a transfer, `Poll` moves all of them on and delivers the finished ones, and `DropEnded`
 * takes a transfer off the list and its handle off curl together.
 */
#include "platform/http/CurlHttpClient.hpp"

#include <algorithm>
#include <iterator>

#include "platform/http/CurlTransfer.hpp"

namespace velorun {

namespace {

constexpr int WaitSliceMilliseconds = 10;

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds patience, const UtcClock* virtualClock)
    : _patience(patience), _virtualClock(virtualClock) {}

CurlHttpClient::~CurlHttpClient() {
    // Takes the easy handles out before `_multi` is cleaned up, which is the order that curl asks
    // for.
    for (const auto& transfer : _transfers) transfer->End();
    DropEnded();
}

Subscription CurlHttpClient::Send(Owner& owner, HttpRequest request, Callback done) {
    const auto timeout = TimeSpan::FromMilliseconds(double(request.Timeout.count()));
    const auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(done));
    if (_virtualClock) transfer->SetDeadline(_virtualClock->Now() + timeout);
    // Made at the first request. `Poll` returns early while the list is empty, so it does not use
    // a null handle.
    if (!_multi) _multi.reset(curl_multi_init(), curl_multi_cleanup);
    if (transfer->Easy()) curl_multi_add_handle(_multi.get(), transfer->Easy());
    _transfers.push_back(transfer);
    return owner.Adopt(transfer);
}

void CurlHttpClient::Poll() {
    DropEnded();
    if (_transfers.empty()) return;
    // With a patience of zero this performs once and does not wait. With 50 ms, a request 20 ms
    // old is waited for in slices of up to 10 ms until it finishes or reaches 50.
    for (Perform(); ShouldWait(); Perform()) curl_multi_poll(_multi.get(), nullptr, 0, WaitSliceMilliseconds, nullptr);
    if (_virtualClock) {
        // Checked after the wait, so that an answer arriving during it is taken in before the
        // deadline is looked at.
        for (const auto& transfer : _transfers) transfer->TimeOutBy(_virtualClock->Now());
    }

    // Callbacks may send more requests, so they are called from a copy.
    std::vector<std::shared_ptr<CurlTransfer>> finished;
    std::ranges::copy_if(_transfers, std::back_inserter(finished), &CurlTransfer::IsFinished);
    for (const auto& transfer : finished) transfer->Deliver();
    DropEnded();
}

void CurlHttpClient::Perform() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    // Handles are not removed here, because that would invalidate the message being read. The
    // lookup below relies on every handle in `_multi` having its transfer in the list.
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        (*std::ranges::find(_transfers, message->easy_handle, &CurlTransfer::Easy))->Finish(message->data.result);
    }
}

// Age is measured in real time, even when timeouts follow a virtual clock.
bool CurlHttpClient::ShouldWait() const {
    const auto now = std::chrono::steady_clock::now();
    return std::ranges::any_of(_transfers, [&](const auto& transfer) {
        return !transfer->IsFinished() && now - transfer->StartedAt() < _patience;
    });
}

void CurlHttpClient::DropEnded() {
    std::erase_if(_transfers, [this](const auto& transfer) {
        if (!transfer->HasEnded()) return false;
        if (transfer->Easy()) curl_multi_remove_handle(_multi.get(), transfer->Easy());
        // The owner holds an ended job for a while yet, and should not hold a download with it.
        transfer->Release();
        return true;
    });
}

}  // namespace velorun
