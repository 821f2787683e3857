/*
 * Declares the web service, which needs the device to open pages and the network for the server's
 * own address.
 */
#pragma once

#include "core/web/IWebManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IDevice;
class INetwork;

class WebManager final : public IWebManager, public Service {
public:
    void Open(const std::string& address) override;
    void OpenLink(const std::string& name) override;

private:
    Inject<IDevice> _device;
    Inject<INetwork> _network;
};

}  // namespace velorun
