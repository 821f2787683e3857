/*
 * Offers ways to get tickets back: buying all that are missing, watching an ad for one, or
 * waiting. The buttons don't redraw anything themselves; the manager's Updated signal leads to
 * Refresh, which also closes the popup once the counter is full.
 */
#include "modes/events/screens/RefillTicketsPopup.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/events/screens/TicketsPanel.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {

const ComponentType<RefillTicketsPopup> RefillTicketsPopupType;

void RefillTicketsPopup::Open(IPopupManager& popups, bool special) {
    popups.ShowPopup<RefillTicketsPopup>([special](RefillTicketsPopup& popup) { popup.Init(special); });
}

void RefillTicketsPopup::Prepare() {
    BasePopup::Prepare();
    // The kind of event has to be set before this runs, since the icon is chosen only here.
    if (_events.IsSpecial) {
        _ticketIcon->SetSource("ui/ticket_special");
        _ticketIcon->SetColor(_colors->SpecialTicketColor);
    }
    _refillButton->Clicked.Subscribe(*this, [this] { Ticket().RefillAllTickets(); });
    _watchAdButton->Clicked.Subscribe(*this, [this] { _ads->ShowRewardVideo(); });
    _ads->RewardVideoAdCompleted().Subscribe(*this, [this](bool watched) {
        // An ad that was not watched to the end gives nothing.
        if (watched) Ticket().AddTickets(1);
    });
    _events->Updated().Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void RefillTicketsPopup::Refresh() {
    // When the countdown ends, the due ticket is granted; that change signals Updated, and Refresh
    // starts the countdown to the next one.
    _timerPanel->Init(Ticket().GetNextTicketTime(), {}, [this] { Ticket().CheckForTicketRefill(); });
    _ticketsText->SetText(TicketsPanel::Format(Ticket()));
    _priceText->SetText(FormatWithCommas(Ticket().GetTicketsRefillPrice()));
    if (Ticket().IsTicketsFull()) Hide();
}

}  // namespace velorun
