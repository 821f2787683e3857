#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/ui/Button.hpp"

namespace velorun {

/// A button that stays selected. Whoever shows several deselects the others.
class SelectableButton : public Component {
public:
    ReactiveCommand<> OnClick;
    ReactiveProperty<bool> IsSelected;
    /// Before the last `SetSelected`.
    bool WasSelected = false;

    void SetSelected(bool selected);
    void Click();

protected:
    void Read(const Attributes& attributes) override { attributes("allow-deselection", _allowDeselection); }
    void Prepare() override;

private:
    Child<Button> _button{*this, "."};
    bool _allowDeselection = false;
};

}  // namespace velorun
