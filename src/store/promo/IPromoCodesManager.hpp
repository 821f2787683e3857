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
    /// Downloads the list, and calls back with the code's entry, whatever the case of either. With null when the code
    /// is not in it, and then `listArrived` says whether it is not in it or the list could not be had.
    virtual void Verify(const std::string& code,
                        std::function<void(const PromoCodeData* promo, bool listArrived)> callback) = 0;
};

}  // namespace velorun
