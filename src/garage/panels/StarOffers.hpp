#pragma once

#include "core/config/CarId.hpp"
#include "engine/ui/Button.hpp"
#include "garage/panels/GaragePointsLabel.hpp"

namespace velorun {

class IScreenManager;

/// The offer to spend a car's blueprints on its next star.
class StarOffer : public Component {
public:
    void Init(CarId id);

protected:
    Inject<IGarageManager> _garage;

private:
    void Setup() override;
    virtual int Points(CarId id) const = 0;
    virtual void Accept(CarId id) const = 0;

    Child<GaragePointsLabel> _points{*this, "points"};
    CarId _id{};
};

class UnlockNewCarContainer final : public StarOffer {
    int Points(CarId id) const override;
    void Accept(CarId id) const override;
};

class StarUpContainer final : public StarOffer {
    int Points(CarId id) const override;
    void Accept(CarId id) const override;
};

/// Tells the player of a locked car where blueprints come from.
class LockedContainer final : public Component {
    void Setup() override;

    Child<Button> _getBpButton{*this, "get-blueprints"};
    Inject<IScreenManager> _screens;
};

}  // namespace velorun
