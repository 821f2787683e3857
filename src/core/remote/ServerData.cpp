/*
 * Maps the remote configuration's keys to fields, choosing for each how much is lost when its
 * value is bad.
 */
#include "core/remote/ServerData.hpp"

namespace velorun {

void ServerData::Describe(Archive& archive) {
    archive.OrDefault("MinVersion", MinVersion);
    archive.OrDefault("ForceUpdate", ForceUpdate);
    archive.OrDefault("Languages", Languages);
    archive.OrDefault("LanguageKeys", LanguageKeys);
    archive.OrDefault("Keys", Keys);
    archive.OrDefault("ShowOnlyOneCrmItem", ShowOnlyOneCrmItem);
    archive.OrDefault("LobbyStoreItemChangeInterval", LobbyStoreItemChangeInterval);
    // Lists of records skip their bad entries one by one: with `OrDefault`, one spoilt offer would
    // cost the whole list.
    archive.SkippingBad("LobbyStoreItems", LobbyStoreItems);
    archive.SkippingBad("CrmList", CrmList);
    archive.SkippingBad("Notifications", Notifications);
}

}  // namespace velorun
