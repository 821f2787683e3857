/*
 * Builds popups, keeps the listed ones in _open with the front one first, and lets that one answer
 * the keys. A request by name finds its config row, then Create instantiates the popup, lets the
 * caller fill it in and hands it to ShowReadyPopup, which shows it or leaves it waiting inactive.
 * When a popup hides, OnHiding takes it off the list, moves the dimmer and shows the next one if
 * that was waiting.
 */
#include "lobby/popups/PopupManager.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "lobby/popups/PopupView.hpp"

namespace velorun {

void PopupManager::Initialize() {
    View();
    // Before the screens and the race have their turn, so that the front popup has the keys first.
    Poll(
        *this, [this] { AnswerKeys(); }, Phase::Input);
}

void PopupManager::AnswerKeys() {
    BasePopup* front = _open.empty() ? nullptr : _open.front().Get();
    if (!front) return;
    if (Button* close = front->CloseButton()) TapForKey(Key::Escape, *close);
    // A popup without a way to close it must be answered: nothing behind it goes back either.
    _input->TakePress(Key::Escape);
    Button* primary = front->PrimaryButton();
    if (primary && !front->IsTyping()) TapForKey(Key::Enter, *primary);
}

PopupView& PopupManager::View() {
    // Made on first use, because a start step before this one may already ask for a popup.
    if (!_view) _view = Instantiate<PopupView>("Views/PopupView", _scenes->Root());
    return *_view;
}

void PopupManager::SetSceneContainer(std::shared_ptr<Container::Link> container) {
    // Links whose container is gone are dropped, and the newest goes last, where SceneContainer
    // looks first.
    std::erase_if(_sceneContainers, [](const auto& link) { return !link->container; });
    _sceneContainers.push_back(std::move(container));
}

std::shared_ptr<Container::Link> PopupManager::SceneContainer() {
    while (!_sceneContainers.empty() && !_sceneContainers.back()->container) _sceneContainers.pop_back();
    return _sceneContainers.empty() ? nullptr : _sceneContainers.back();
}

void PopupManager::ShowPopup(std::string_view name, Ready onReady, std::optional<PopupOrder> order) {
    const PopupData* data = _config->GetPopupData(name);
    if (!data) throw ContentError("config/PopupsConfig.json", "there is no row for " + std::string(name));
    ShowPopupByData(*data, std::move(onReady), order);
}

void PopupManager::ShowPopupByData(const PopupData& data, Ready onReady, std::optional<PopupOrder> order) {
    const PopupOrder place = order.value_or(data.PopupOrder);
    if (data.HasLoader) View().Loader->SetActive(true);
    if (data.LoadType == PopupLoadType::Resources) return Create("Popups/" + data.Name, onReady, place);

    // The callback carries its own copies of the values it needs, so it does not depend on the row
    // still being there a frame later.
    OnNextFrame(
        *this,
        [this, key = data.CatalogReference, onReady = std::move(onReady), place] {
            // Create connects the events that turn the loader off only near its end, so after a
            // failure it is turned off here.
            if (!Assets::Attempt([&] { Create(key, onReady, place); })) View().Loader->SetActive(false);
        },
        Phase::Completions);
}

void PopupManager::Create(const std::string& key, const Ready& onReady, PopupOrder order) {
    auto& popup = Instantiate<BasePopup>(key, *View().Container, SceneContainer());
    popup.SetActive(false);
    bool hidItself = false;
    // The caller's onReady may hide the popup at once; the flag records that, so that it is not
    // shown afterwards.
    Subscription watch = popup.OnHide.Subscribe(*this, [&hidItself] { hidItself = true; });
    if (onReady) onReady(popup);
    // The subscription writes to a local variable, so it must end before this method does.
    watch.Dispose();

    for (const auto* end : {&popup.AfterShow, &popup.AfterHide})
        end->Subscribe(*this, [this] { View().Loader->SetActive(false); });
    if (!hidItself) ShowReadyPopup(popup, order);
}

void PopupManager::ShowReadyPopup(BasePopup& popup, PopupOrder order) {
    const bool onTop = order == PopupOrder::OnTopOfOpenPopup;
    // With A open, B asked for behind it gives [A, B], and C on top gives [C, A, B]. Hiding C
    // uncovers A, which is still active; hiding A then shows B, which was waiting.
    if (popup.IncludeInList) _open.insert(onTop ? _open.begin() : _open.end(), popup);
    popup.OnHide.Subscribe(popup, [this, &popup] { OnHiding(popup); });
    popup.GetNode().SetParent(*View().Container);

    if (!onTop && popup.IncludeInList && _open.size() > 1) return popup.SetActive(false);
    if (popup.IncludeInList || popup.HasDimmer) DimBeneath(&popup);
    popup.Show();
}

void PopupManager::OnHiding(BasePopup& popup) {
    std::erase(_open, Handle(popup));
    BasePopup* front = _open.empty() ? nullptr : _open.front().Get();
    const bool wasWaiting = front && !front->GetNode().IsActive();
    // The dimmer is placed by the popup's sibling index, so the popup has to move to the top
    // first.
    if (wasWaiting) front->BringToTopOrder();
    DimBeneath(front);
    if (wasWaiting) front->Show();
}

void PopupManager::DimBeneath(const BasePopup* popup) {
    Panel& dimmer = *View().Dimmer;
    dimmer.SetActive(popup && popup->HasDimmer);
    if (!popup) return;
    dimmer.SetColor(dimmer.GetColor().WithAlpha(popup->DimmerAlpha));
    // Directly beneath, so that the popups further back cannot be tapped either.
    dimmer.GetNode().SetSiblingIndex(0);
    // Starting from 0 puts the dimmer before the popup wherever it was. From [A, B, dimmer] with B
    // in front, the first step gives [dimmer, A, B], and index 2 - 1 = 1 then gives [A, dimmer,
    // B].
    dimmer.GetNode().SetSiblingIndex(popup->GetNode().SiblingIndex() - 1);
}

// The exact type must match: a popup of a derived class is not found under its base.
BasePopup* PopupManager::Find(const std::type_info& type) const {
    for (const auto& handle : _open) {
        if (BasePopup& popup = *handle; typeid(popup) == type) return &popup;
    }
    return nullptr;
}

void PopupManager::HidePopup() {
    if (!_open.empty()) _open.front()->Hide();
}

}  // namespace velorun
