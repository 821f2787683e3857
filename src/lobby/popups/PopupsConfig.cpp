/*
 * Binds the fields of the popup table to an archive and looks its rows up by name.
 */
#include "lobby/popups/PopupsConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void PopupData::Describe(Archive& archive) {
    archive.Required("Name", Name);
    archive("LoadType", LoadType);
    archive("PopupOrder", PopupOrder);
    archive("CatalogReference", CatalogReference);
    archive("HasLoader", HasLoader);
}

// The first row with the name wins. The pointer goes into Popups, so it is good only until that
// vector changes.
const PopupData* PopupsConfig::GetPopupData(std::string_view popupName) const {
    const auto row = std::ranges::find(Popups, popupName, &PopupData::Name);
    return row == Popups.end() ? nullptr : &*row;
}

void PopupsConfig::Describe(Archive& archive) {
    archive("Popups", Popups);
}

}  // namespace velorun
