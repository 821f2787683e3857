/*
 * Leads from the parts of a car to the options for one part, and from there to a palette or a
 * mixer. Each step first sets what Back will do and then presents its panel. A chosen colour goes
 * to the garage manager, and the car is repainted when the inventory reports it as updated.
 */
#include "garage/screens/PaintScreen.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "engine/reactive/WhileAlive.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "race/car/Car.hpp"

namespace velorun {

const ComponentType<PaintScreen> PaintScreenType;

void PaintScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    // Leaving here also skips the callbacks below, which use `CarConfig` without a null check.
    if (!settings) return;
    _settings = *settings;
    _carName->SetText(_settings.CarConfig->Name);
    _optionsPanel->Init([this](ColorType type) { OpenColor(type); });

    _carContainer->Init(*_settings.CarConfig);
    // The parts panel is built from the live car, so no panel is presented before there is one. If
    // the car is created again, the steps start over at the parts.
    _carContainer->OnCreated.Subscribe(*this, [this](Car* car) {
        OnNextFrame(*car, [this, car] {
            _partsPanel->Init(*car, *_settings.CarConfig, [this](CarPartId part) { OpenOptions(part); });
            OpenParts();
        });
    });
    _inventory->CarUpdated().Subscribe(*this, [this](CarId id) {
        if (id == _settings.CarConfig->Id) _carContainer->Repaint();
    });
}

void PaintScreen::OnEnable() {
    // The lobby's slot is shared, so this screen puts its own step back in whenever it is enabled.
    _lobby->PriorityBackButtonAction = _stepBack;
}

void PaintScreen::SetStepBack(Action action) {
    // The right-hand assignment runs first: `_stepBack` takes the action and the lobby gets a
    // copy.
    _lobby->PriorityBackButtonAction = _stepBack = std::move(action);
}

void PaintScreen::OpenParts() {
    SetStepBack({});
    _partName->SetText(Localized("paint_choose_part"));
    Present(*_partsPanel);
}

void PaintScreen::OpenOptions(CarPartId part) {
    // The lobby's copy may outlive this screen, hence `WhileAlive` around a lambda that holds
    // `this`.
    SetStepBack(WhileAlive(*this, [this] { OpenParts(); }));
    _selectedPart = part;
    _partName->SetText(GetDescription(part));
    Present(*_optionsPanel);
}

void PaintScreen::OpenColor(ColorType type) {
    SetStepBack(WhileAlive(*this, [this] { OpenOptions(_selectedPart); }));
    // The part is read when a colour is applied, not when the panel opens.
    const auto apply = [this](Color color) { _garage->SetColor(_settings.CarConfig->Id, _selectedPart, color); };
    if (type == ColorType::BaseColor) {
        _colorsPanel->Init(*_settings.CarConfig, _selectedPart, CurrentColor(), apply);
        Present(*_colorsPanel);
    } else {
        _customColorPanel->Init(CurrentColor(), apply);
        Present(*_customColorPanel);
    }
}

void PaintScreen::Present(Paint::BasePanel& panel) {
    const auto show = [this, &panel] {
        _shownPanel = &panel;
        panel.Show();
    };
    // The first panel has nothing to wait for. Later ones are shown by the callback given to
    // `Hide`, and `_shownPanel` changes only then.
    _shownPanel ? _shownPanel->Hide(show) : show();
}

Color PaintScreen::CurrentColor() const {
    const CarId id = _settings.CarConfig->Id;
    const Color saved = _garage->GetColor(id, _selectedPart);
    // All four channels at zero stand for no saved colour. A single channel other than zero makes
    // it count as saved.
    return saved == Color{0, 0, 0, 0} ? _garage->GetDefaultColor(id, _selectedPart) : saved;
}

}  // namespace velorun
