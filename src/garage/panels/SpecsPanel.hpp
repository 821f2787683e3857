/*
 * Declares the panel that ties a car's card, star row and spec rows together. Setup collects the
 * rows from the child nodes, and Init then fills them and keeps the click action for later.
 */
#pragma once

#include <functional>
#include <vector>

#include "garage/panels/SpecItem.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

struct CarConfig;

/// A car's card, its stars and its four specs.
class SpecsPanel final : public Component {
public:
    using RowAction = std::function<void(SpecItem&)>;

    // The action must hold a callable, as a click runs it without a test.
    void Init(const CarConfig& config, RowAction onClick, bool useMaxed);
    void EnterUpgradeMode(const SpecItem& clickedItem) const;
    void ExitUpgradeMode() const;

    // Empty until Setup has run.
    const std::vector<SpecItem*>& SpecItems() const { return _specItems; }

private:
    void Setup() override { _specItems = GetNode().GetAllInChildren<SpecItem>(); }
    void OnSpecItemClick(SpecItem& item) const;

    Child<Card> _card{*this, "card"};
    Child<StarsContainer> _starsContainer{*this, "stars"};
    Inject<IGarageManager> _garage;
    std::vector<SpecItem*> _specItems;
    RowAction _onClick;
};

}  // namespace velorun
