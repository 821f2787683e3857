/*
 * Turns clicks into a selection, which is already set when OnClick runs.
 */
#include "lobby/widgets/SelectableButton.hpp"

namespace velorun {

const ComponentType<SelectableButton> SelectableButtonType;

void SelectableButton::Prepare() {
    _button->Clicked.Subscribe(*this, [this] { Click(); });
}

void SelectableButton::Click() {
    // Without deselection this is always true, so another click leaves the button selected.
    SetSelected(!_allowDeselection || !IsSelected.Value());
    OnClick.Execute();
}

void SelectableButton::SetSelected(bool selected) {
    WasSelected = IsSelected.Value();
    IsSelected.Set(selected);
}

}  // namespace velorun
