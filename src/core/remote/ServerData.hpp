#pragma once

#include <string>
#include <vector>

#include "core/notifications/NotificationData.hpp"
#include "store/messages/CrmData.hpp"
#include "store/offers/LobbyStoreItemData.hpp"

namespace velorun {

/// The remote configuration. It is outside input: a field that does not read keeps its default, and an entry of a list
/// that does not read is dropped.
struct ServerData {
    /// The lowest version that needs no update, such as "1.4.2".
    std::string MinVersion;
    bool ForceUpdate = false;
    /// The languages' own names, and their keys in the same order.
    std::vector<std::string> Languages;
    std::vector<std::string> LanguageKeys;
    std::vector<std::string> Keys;
    bool ShowOnlyOneCrmItem = false;
    /// Seconds between the banner's offers; 0 means 7.
    int LobbyStoreItemChangeInterval = 0;
    std::vector<LobbyStoreItemData> LobbyStoreItems;
    std::vector<CrmData> CrmList;
    std::vector<NotificationData> Notifications;

    void Describe(Archive& archive);
};

}  // namespace velorun
