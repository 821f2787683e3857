#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

struct LocalizationData;
struct PromoCodesServerData;
struct ServerData;

/// The files that the game downloads.
class IServerManager {
public:
    /// Gets null when there is no such record.
    template <class Record>
    using Callback = std::function<void(std::shared_ptr<const Record>)>;

    virtual ~IServerManager() = default;

    /// Null until the remote configuration has been read; it is set once.
    virtual const ReactiveProperty<std::shared_ptr<const ServerData>>& Data() const = 0;

    /// Tries once.
    virtual void GetPromoCodes(Owner& owner, Callback<PromoCodesServerData> callback) = 0;
    /// Tries until the language's file has been downloaded, or `owner` ends. A key that is not a plain name, or that
    /// the server does not know, has no table.
    virtual void GetLocalization(Owner& owner, const std::string& locale, Callback<LocalizationData> callback) = 0;
};

}  // namespace velorun
