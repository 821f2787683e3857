#pragma once

#include "core/config/CarId.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {

class IGarageManager;

/// The row of one spec: its value, its stage, and bars for what it is, what the next level gives and what it can be.
class SpecItem final : public Component {
public:
    struct Settings {
        velorun::CarId CarId{};
        velorun::SpecType SpecType{};
        Action OnClick;
        /// Shows the fully upgraded value.
        bool UseMaxed = false;
    };

    SpecType Type() const { return _type; }
    bool IsSelected() const { return _selected; }
    const Settings& SharedSettings() const { return _settings; }

    void Init(Settings settings);
    void EnterUpgradeMode(bool selected);
    void ExitUpgradeMode();
    /// Only in the upgrade mode can a row be selected.
    void SetSelected(bool selected);

private:
    void Read(const Attributes& attributes) override { attributes("type", _type); }
    void Setup() override;
    void StateUpdate() const;

    Child<Animator> _animator{*this, "."};
    Child<Button> _button{*this, "."};
    Child<Panel> _valueBar{*this, "value-bar"};
    Child<Panel> _upgradeBar{*this, "upgrade-bar"};
    Child<Panel> _maxedValueBar{*this, "maxed-bar"};
    Child<Node> _upgradeIcon{*this, "upgrade-icon"};
    Child<Node> _importIcon{*this, "import-icon"};
    Child<Label> _valueText{*this, "value"};
    Child<Label> _stageText{*this, "stage"};
    Child<Node> _gain{*this, "gain"};
    Child<Label> _addValue{*this, "add-value"};
    Inject<IGarageManager> _garage;
    SpecType _type{};
    Settings _settings;
    bool _inUpgradeMode = false;
    bool _selected = false;
};

}  // namespace velorun
