#pragma once

#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/frame/IScreenOpener.hpp"

namespace velorun {

struct ScreenHistoryData {
    /// The screen's class.
    std::string Type;
    /// Empty while it is loading.
    Handle<BaseScreen> Screen;
};

/// The stack of screens. One shows at a time; those beneath keep their state for `Back`. Screens open their own
/// sub-screens through this, and everything else through `ILobbyController`.
class IScreenManager : public IScreenOpener {
public:
    /// A new screen has been initialised and shown.
    virtual const ReactiveCommand<BaseScreen>& ScreenOpened() const = 0;
    /// The current screen has been hidden, for now or for good.
    virtual const ReactiveCommand<BaseScreen>& ScreenClosed() const = 0;
    /// `Close` has left nothing, or the only screen failed to load.
    virtual const ReactiveCommand<>& AllScreensClosed() const = 0;

    /// Oldest first.
    virtual const std::vector<ScreenHistoryData>& History() const = 0;

    virtual void Back() = 0;
    /// Destroys every screen of these classes, and shows the last that remains.
    virtual void Close(const std::vector<std::string_view>& types) = 0;
    virtual void CloseAll() = 0;
};

}  // namespace velorun
