#include "lobby/widgets/TimerPanel.hpp"

#include <fmt/format.h>

#include "core/clock/ITimeService.hpp"
#include "core/localization/ILocalizationManager.hpp"

namespace velorun {

const ComponentType<TimerPanel> TimerPanelType;

Label& TimerPanel::Text() const {
    return _text ? *_text : *GetNode().Get<Label>();
}

std::string TimerPanel::Format(TimeSpan left, const ILocalizationManager& texts) {
    const auto pair = [](int large, const std::string& largeUnit, int small, const std::string& smallUnit) {
        return fmt::format("{:02}{} {:02}{}", large, largeUnit, small, smallUnit);
    };
    const std::string hour = texts.GetText("short_hour");
    const std::string minute = texts.GetText("min", true);
    if (left.Days() > 0) return pair(left.Days(), texts.GetText("short_day"), left.Hours(), hour);
    if (left.Hours() > 0) return pair(left.Hours(), hour, left.Minutes(), minute);
    if (left.TotalSeconds() > 60) return pair(left.Minutes(), minute, left.Seconds(), texts.GetText("short_second"));
    const int seconds = int(left.TotalSeconds());
    return fmt::format("{} {}", seconds, texts.GetText(seconds > 1 ? "seconds" : "second"));
}

void TimerPanel::Init(DateTime endDateTime, std::string additionalText, Action onComplete) {
    EndJobs();
    if (_timeService->ItsTime(endDateTime)) {
        Text().SetText("");
        if (onComplete) onComplete();
        return;
    }
    if (!additionalText.empty()) additionalText += ' ';

    // It reads the clock rather than counting ticks, so a pause or a sleeping machine cannot put it out.
    auto show = [=, this, shownAt = DateTime()]() mutable {
        const DateTime now = _timeService->Time();
        if (std::exchange(shownAt, now) == now) return;
        Text().SetText(additionalText + Format(std::max(endDateTime - now, TimeSpan()), *_localizationManager));
        if (now <= endDateTime) return;
        EndJobs();
        if (onComplete) onComplete();
    };
    show();
    // It shows whole seconds at the finest, so a still screen with a countdown wakes once a second.
    Interval(*this, 1, std::move(show), TimeBase::Real);
}

}  // namespace velorun
