/*
 * Turns link names into addresses through the `Links` config and has the device open them, and
 * provides a component that does so when its button is clicked.
 */
#include "core/web/WebManager.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/ui/Button.hpp"
#include "platform/device/IDevice.hpp"
#include "platform/http/INetwork.hpp"

namespace velorun {

void WebManager::Open(const std::string& address) {
    _device->OpenUrl(address.starts_with('/') ? _network->ServerUrl() + address : address);
}

void WebManager::OpenLink(const std::string& name) {
    const auto& links = Assets::Shared().Config<std::map<std::string, std::string>>("Links");
    // Checked before `at`, so that a missing name gives an error that tells which file lacks it.
    if (!links.contains(name)) throw ContentError("config/Links.json", "there is no " + name);
    Open(links.at(name));
}

/// Makes its button open a link: `link="Privacy"`.
class OpenUrl final : public Component {
    void Read(const Attributes& attributes) override { attributes("link", _url); }
    void Prepare() override {
        _button->Clicked.Subscribe(*this, [this] { _web->OpenLink(_url); });
    }

    Child<Button> _button{*this, "."};
    Inject<IWebManager> _web;
    std::string _url;
};

const ComponentType<OpenUrl> OpenUrlType("link");

}  // namespace velorun
