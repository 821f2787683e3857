#pragma once

#include <string>
#include <vector>

namespace velorun {

class Archive;

enum class PopupOrder { BehindOfOpenPopup, OnTopOfOpenPopup };

/// `Resources` builds "Popups/" and the name at once; `Catalog` builds the reference on a later frame.
enum class PopupLoadType { Resources, Catalog };

struct PopupData {
    std::string Name;
    PopupLoadType LoadType = PopupLoadType::Resources;
    velorun::PopupOrder PopupOrder = PopupOrder::OnTopOfOpenPopup;
    std::string CatalogReference;
    /// A spinner shows until the popup has.
    bool HasLoader = false;

    void Describe(Archive& archive);
};

class IPopupsConfig {
public:
    virtual ~IPopupsConfig() = default;

    /// Null when there is no such row.
    virtual const PopupData* GetPopupData(std::string_view popupName) const = 0;
};

struct PopupsConfig final : IPopupsConfig {
    std::vector<PopupData> Popups;

    const PopupData* GetPopupData(std::string_view popupName) const override;
    void Describe(Archive& archive);
};

}  // namespace velorun
