/*
 * Shows one event kind's tickets and, while some are missing, the timer, the plus and a working
 * button to the refill popup. Each update from the events runs Init again, which sets every part
 * anew, so nothing here has to remember the last state.
 */
#include "modes/events/screens/TicketsPanel.hpp"

#include <fmt/format.h>

#include "lobby/popups/IPopupManager.hpp"
#include "modes/events/screens/RefillTicketsPopup.hpp"

namespace velorun {

const ComponentType<TicketsPanel> TicketsPanelType;
const ComponentType<SpecialTicketsPanel> SpecialTicketsPanelType;

namespace {

constexpr float FullWidth = 400;
// The wider size applies while tickets are missing, when the timer and the plus are shown.
constexpr float RefillingWidth = 1045;

}  // namespace

std::string TicketsPanel::Format(const ITicket& tickets) {
    // The colour tag closes before the slash, so the maximum keeps the label's own colour.
    return fmt::format("<color=#B9FF2A>{}</color>/{}", tickets.Tickets().Value(), ITicket::MaxTickets);
}

void TicketsPanel::Prepare() {
    _events->Updated().Subscribe(*this, [this] { Init(); });
    _button->Clicked.Subscribe(*this, [this] { RefillTicketsPopup::Open(*_popups, _events.IsSpecial); });
    Init();
}

void TicketsPanel::Init() {
    const bool full = _events->IsTicketsFull();
    _ticketsText->SetText(Format(*_events));
    Ui().SetWidth(full ? FullWidth : RefillingWidth);
    _plus->SetActive(!full);
    _timerPanel->SetActive(!full);
    _button->SetInteractable(!full);
    // Last, because a ticket that is already due comes straight back here.
    _timerPanel->Init(_events->GetNextTicketTime(), {}, [this] { _events->CheckForTicketRefill(); });
}

}  // namespace velorun
