#pragma once

#include "engine/ui/Button.hpp"
#include "lobby/widgets/TimerPanel.hpp"
#include "modes/events/screens/EventKind.hpp"

namespace velorun {

class IPopupManager;

/// Shows the daily tickets and the wait for the next one, and opens the refill popup. It also grants what falls due.
class TicketsPanel : public Component {
public:
    explicit TicketsPanel(bool special = false) : _events(special) {}

    void Init();

    /// "7/10", with the count in colour.
    static std::string Format(const ITicket& tickets);

private:
    void Prepare() override;

    Child<TimerPanel> _timerPanel{*this, "timer"};
    Child<Label> _ticketsText{*this, "tickets"};
    Child<Node> _plus{*this, "plus"};
    Child<Button> _button{*this, "add-tickets"};
    Inject<IPopupManager> _popups;
    EventKind _events;
};

class SpecialTicketsPanel final : public TicketsPanel {
public:
    SpecialTicketsPanel() : TicketsPanel(true) {}
};

}  // namespace velorun
