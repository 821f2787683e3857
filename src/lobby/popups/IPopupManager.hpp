#pragma once

#include <optional>

#include "lobby/popups/BasePopup.hpp"
#include "lobby/popups/PopupsConfig.hpp"

namespace velorun {

/// The one layer, above every scene, in which popups are made, ordered and shown. A popup asked on top comes up at
/// once; one asked behind waits until those before it have begun to hide.
class IPopupManager {
public:
    using Ready = std::function<void(BasePopup&)>;

    virtual ~IPopupManager() = default;

    /// Popups are injected from the newest scene that still exists.
    virtual void SetSceneContainer(std::shared_ptr<Container::Link> container) = 0;

    /// Whether any popup is listed, waiting ones included.
    virtual bool IsVisiblePopup() const = 0;

    /// `onReady` gets the new popup before it is listed. The name must have a row in the configuration.
    virtual void ShowPopup(std::string_view name, Ready onReady = {}, std::optional<PopupOrder> order = {}) = 0;
    virtual void ShowPopupByData(const PopupData& data, Ready onReady, std::optional<PopupOrder> order) = 0;
    virtual void ShowReadyPopup(BasePopup& popup, PopupOrder order) = 0;

    template <class Popup>
    void ShowPopup(std::function<void(Popup&)> onReady = {}, std::optional<PopupOrder> order = {}) {
        const auto ready = [onReady = std::move(onReady)](BasePopup& popup) {
            if (onReady) onReady(dynamic_cast<Popup&>(popup));
        };
        ShowPopup(TypeName<Popup>(), ready, order);
    }

    /// The first listed popup of exactly this class, or null.
    template <class Popup>
    Popup* GetPopup() const {
        return static_cast<Popup*>(Find(typeid(Popup)));
    }

    template <class Popup>
    void HidePopup() {
        if (BasePopup* popup = GetPopup<Popup>()) popup->Hide();
    }

    /// Hides the first listed popup, if there is one.
    virtual void HidePopup() = 0;

private:
    virtual BasePopup* Find(const std::type_info& type) const = 0;
};

}  // namespace velorun
