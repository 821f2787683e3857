#pragma once

#include <functional>
#include <string>

namespace velorun {

struct PromoCodeData;

/// Codes from the server's list, each good once on a device.
class IPromoCodesManager {
public:
    /// In characters.
    static constexpr int ShortestCode = 6;

    virtual ~IPromoCodesManager() = default;

    /// Asks for a code and redeems it.
    virtual void OpenPopup() = 0;
    /// Downloads the list. Calls back with null when the code is not in it, or the list cannot be had.
    virtual void Verify(const std::string& code, std::function<void(const PromoCodeData*)> callback) = 0;
};

}  // namespace velorun
