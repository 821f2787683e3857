#pragma once

#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "lobby/widgets/TimerPanel.hpp"
#include "modes/events/screens/EventKind.hpp"

namespace velorun {

class IAdsManager;
class IPopupManager;
struct ColorsConfig;

/// The ways to get an event's tickets back: waiting, a video, or tokens. It closes itself when they are full.
class RefillTicketsPopup final : public BasePopup {
public:
    static void Open(IPopupManager& popups, bool special);

    /// Without it, the popup is about the daily tickets.
    void Init(bool special) { _events.IsSpecial = special; }
    ITicket& Ticket() const { return *_events; }

private:
    void Prepare() override;
    void Refresh();

    Child<TimerPanel> _timerPanel{*this, "timer"};
    Child<Label> _priceText{*this, "price"};
    Child<Label> _ticketsText{*this, "tickets"};
    Child<Picture> _ticketIcon{*this, "ticket"};
    Child<Button> _refillButton{*this, "refill"};
    Child<Button> _watchAdButton{*this, "watch-ad"};
    Inject<IAdsManager> _ads;
    Inject<ColorsConfig> _colors;
    EventKind _events;
};

}  // namespace velorun
