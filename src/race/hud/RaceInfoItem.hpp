#pragma once

#include <string_view>

#include "engine/ui/Label.hpp"
#include "lobby/effects/SmartAnimation.hpp"

namespace velorun {

enum class InfoItemType { None, Spins, AirTime, PerfectNitros, Shockwaves, NitroTime, NitroBottle };

std::string_view DescriptionOf(InfoItemType type);

/// A line that celebrates one kind of stunt, counts its repeats, and goes a few seconds after the last.
class RaceInfoItem final : public Component {
public:
    /// `None` while the line is free.
    InfoItemType Type() const { return _type; }

    /// `initialValue` is the car's counter at the change that opens the line.
    void Init(InfoItemType type, float initialValue);
    void SetValue(float value);

private:
    void ShowCountText() const;
    void Hide();

    Child<Node> _countRoom{*this, "count-room"};
    Child<Label> _countText{*this, "count"};
    Child<Label> _labelText{*this, "stunt"};
    Child<SmartAnimation> _smartAnimation{*this, "."};
    InfoItemType _type = InfoItemType::None;
    float _initialValue = 0;
    Subscription _hideTimer;
};

}  // namespace velorun
