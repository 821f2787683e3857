#pragma once

#include <string>

namespace velorun {

/// Opens pages in the player's browser. The addresses are in config/Links.json.
class IWebManager {
public:
    virtual ~IWebManager() = default;

    /// An address that starts with "/" is one of the server's pages. Only http and https are opened.
    virtual void Open(const std::string& address) = 0;
    /// By its name in the file.
    virtual void OpenLink(const std::string& name) = 0;

    void OpenStore() { OpenLink("Store"); }
    void OpenContactUs() { OpenLink("Contact"); }
    void OpenDiscord() { OpenLink("Community"); }
    void OpenPrivacyPolicy() { OpenLink("Privacy"); }
};

}  // namespace velorun
