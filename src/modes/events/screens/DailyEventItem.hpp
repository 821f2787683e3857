#pragma once

#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Picture.hpp"
#include "modes/events/screens/EventTimer.hpp"

namespace velorun {

/// A daily event's card in the list.
class DailyEventItem final : public Component {
public:
    void Init(const EventConfig& config, Action onClick);
    /// The selected card grows, and shows that another tap enters it.
    void SetSelected(bool selected);
    bool IsSelected() const { return _buttonObject->IsActive(); }

    const EventConfig& Config() const { return *_config; }

private:
    Child<Node> _freeTryObject{*this, "free-try"};
    Child<Node> _buttonObject{*this, "enter"};
    Child<EventTimer> _timer{*this, "window"};
    Child<Picture> _backdrop{*this, "backdrop"};
    Child<Picture> _image{*this, "image"};
    Child<Label> _nameText{*this, "name"};
    Child<Label> _ticketText{*this, "cost"};
    Child<Button> _enterButton{*this, "card"};
    Inject<ILocalizationManager> _localization;
    const EventConfig* _config = nullptr;
};

}  // namespace velorun
