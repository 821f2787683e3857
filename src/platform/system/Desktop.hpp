#pragma once

#include <string>
#include <vector>

namespace velorun {

/// The desktop around the game's window: its browser, its clipboard and its notifier. No shell is ever involved.
class Desktop {
public:
    /// A desktop that is not `live` does nothing, and keeps a list of what it was asked.
    explicit Desktop(bool live) : _live(live) {}

    bool OpenUrl(const std::string& url);
    void CopyToClipboard(const std::string& text);

    /// Does nothing where notify-send is not installed.
    void Notify(const std::string& title, const std::string& body);

    /// Lines such as "open URL", "copy TEXT" and "notify TITLE: BODY". Empty when live.
    const std::vector<std::string>& Withheld() const { return _withheld; }

private:
    bool _live;
    std::vector<std::string> _withheld;
};

}  // namespace velorun
