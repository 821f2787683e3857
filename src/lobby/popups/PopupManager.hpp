/*
 * Declares the service that keeps the order of open popups. Callers ask through the public
 * interface, and the private steps build, queue, dim and answer keys. The view and the list hold
 * handles, while the scene containers are shared links that can outlast the container they point
 * to.
 */
#pragma once

#include <list>

#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

class Input;
class PopupView;
class SceneManager;

class PopupManager final : public IPopupManager, public Service {
public:
    void Initialize() override;

    void SetSceneContainer(std::shared_ptr<Container::Link> container) override;
    // Popups with IncludeInList off do not count here, since they never enter the list.
    bool IsVisiblePopup() const override { return !_open.empty(); }
    void ShowPopup(std::string_view name, Ready onReady, std::optional<PopupOrder> order) override;
    void ShowPopupByData(const PopupData& data, Ready onReady, std::optional<PopupOrder> order) override;
    void ShowReadyPopup(BasePopup& popup, PopupOrder order) override;
    void HidePopup() override;

private:
    BasePopup* Find(const std::type_info& type) const override;
    PopupView& View();
    void AnswerKeys();
    void Create(const std::string& key, const Ready& onReady, PopupOrder order);
    void OnHiding(BasePopup& popup);
    void DimBeneath(const BasePopup* popup);
    std::shared_ptr<Container::Link> SceneContainer();

    Inject<IPopupsConfig> _config;
    Inject<Input> _input;
    Inject<SceneManager> _scenes;
    Handle<PopupView> _view;
    std::list<Handle<BasePopup>> _open;  // The front one first.
    std::vector<std::shared_ptr<Container::Link>> _sceneContainers;
};

}  // namespace velorun
