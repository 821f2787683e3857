#pragma once

#include "core/config/CarId.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IGarageManager;
class IInventoryManager;
struct ColorsConfig;

/// The slot for a spec's import parts of one rarity. It is grey while no part can go in.
class ImportPartContainer final : public Component {
public:
    velorun::Rarity Rarity{};

    /// Without `onClick` the slot is only a picture.
    void Init(CarId carId, SpecType specType, int imported, int max, Action onClick);

private:
    void Read(const Attributes& attributes) override { attributes("rarity", Rarity); }
    void Setup() override;

    Child<Button> _button{*this, "."};
    Child<Panel> _frame{*this, "."};
    Child<Picture> _image{*this, "part"};
    Child<Picture> _carImage{*this, "car-front"};
    Child<Label> _importsText{*this, "imports"};
    Child<Label> _availableText{*this, "available"};
    Child<Node> _addButtonObject{*this, "add-part"};
    Inject<ColorsConfig> _colors;
    Inject<IGarageManager> _garage;
    Inject<IInventoryManager> _inventory;
    Action _onClick;
};

}  // namespace velorun
