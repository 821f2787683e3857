#include "core/remote/ServerData.hpp"

namespace velorun {

void ServerData::Describe(Archive& archive) {
    archive("MinVersion", MinVersion);
    archive("ForceUpdate", ForceUpdate);
    archive("Languages", Languages);
    archive("LanguageKeys", LanguageKeys);
    archive("Keys", Keys);
    archive("ShowOnlyOneCrmItem", ShowOnlyOneCrmItem);
    archive("LobbyStoreItemChangeInterval", LobbyStoreItemChangeInterval);
    archive.SkippingBad("LobbyStoreItems", LobbyStoreItems);
    archive.SkippingBad("CrmList", CrmList);
    archive.SkippingBad("Notifications", Notifications);
}

}  // namespace velorun
