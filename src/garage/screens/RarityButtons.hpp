#pragma once

#include <set>
#include <vector>

#include "core/config/CarId.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

class Button;
class Label;
class Panel;
struct ColorsConfig;

/// A tab for each rarity, in their order. The current one is wide and spells its name; the others keep a letter.
class RarityButtons final : public Component {
public:
    void InitRarities(const std::set<Rarity>& rarities) const;
    /// Ignored while the last change is still playing.
    void SetRarity(Rarity rarity);

    ReactiveCommand<Rarity> SelectRarity;

private:
    struct ButtonByRarity {
        velorun::Rarity Rarity;
        velorun::Button* Button;
        Panel* Plate;
        Label* Text;
        Subscription Typing{};
        bool Wide = false;
    };

    void Setup() override;
    void SetWide(ButtonByRarity& tab, bool wide) const;

    Inject<ColorsConfig> _colorsConfig;
    std::vector<ButtonByRarity> _buttons;
    double _lastChangeTime = 0;
};

}  // namespace velorun
