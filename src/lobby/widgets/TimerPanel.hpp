#pragma once

#include "engine/time/DateTime.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

class ILocalizationManager;
class ITimeService;

/// Counts down to a moment of the trusted clock. It goes on a label, or on anything with a label "time" in it.
class TimerPanel final : public Component {
public:
    /// Replaces the countdown that is running. When the moment has already come, it shows nothing and completes now.
    void Init(DateTime endDateTime, std::string additionalText = {}, Action onComplete = {});

    /// "01d 05h", "03h 20MIN", "01MIN 30s" or "12 seconds".
    static std::string Format(TimeSpan left, const ILocalizationManager& texts);

private:
    Label& Text() const;

    OptionalChild<Label> _text{*this, "time"};
    Inject<ILocalizationManager> _localizationManager;
    Inject<ITimeService> _timeService;
};

}  // namespace velorun
