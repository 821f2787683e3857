#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "store/offers/LobbyStoreItemData.hpp"

namespace velorun {

/// The offers of the home page's banner. The list is made once a run, and then only shrinks.
class ILobbyStoreHandler {
public:
    virtual ~ILobbyStoreHandler() = default;

    /// An offer was used up and has left the list.
    virtual const ReactiveCommand<>& NextItem() const = 0;
    /// Empty until `Init`. An offer stays valid after it has left the list.
    virtual const std::vector<const LobbyStoreItemData*>& Items() const = 0;

    virtual void Init(const std::vector<LobbyStoreItemData>& serverItems) = 0;
    virtual void MarkAsUsed(const std::string& id) = 0;
    virtual void MarkAsShowed(const std::string& id) = 0;
    /// The offer has had its time on screen. If it was to be shown only once, it leaves the list.
    virtual void MarkAsPassed(const LobbyStoreItemData& offer) = 0;
};

}  // namespace velorun
