/*
 * Declares the goals screen, which keeps its rows between refreshes and reads everything else anew
 * from the goals manager.
 */
#pragma once

#include "engine/ui/Picture.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/TimerPanel.hpp"

namespace velorun {

class DailyGoalItem;
class IDailyGoalsManager;
class IGarageManager;

/// Today's goals, beside the combo reward.
class DailyGoalsScreen final : public BaseScreen {
private:
    void Prepare() override;
    void Refresh();
    void ShowCombo() const;

    Child<Node> _container{*this, "goals"};
    // Shown for a blueprint reward, while `_product` is shown for tokens, so one of the two is
    // visible at a time.
    Child<Picture> _carImage{*this, "car"};
    Child<Node> _checkMark{*this, "combo-collected"};
    Child<Label> _goalsLeftText{*this, "goals-left"};
    Child<Label> _infoText{*this, "info"};
    Child<Label> _amountText{*this, "combo-amount"};
    Child<TimerPanel> _timerPanel{*this, "reset"};
    Child<ProductItem> _headerProduct{*this, "combo"};
    Child<ProductItem> _product{*this, "combo-large"};
    Inject<IDailyGoalsManager> _goals;
    Inject<IGarageManager> _garage;
    Inject<ILocalizationManager> _localization;
    // The rows made under `_container`, in the order of the configured goals. Refresh uses a row's
    // index to look up its goal, so that order must be kept.
    std::vector<DailyGoalItem*> _items;
};

}  // namespace velorun
