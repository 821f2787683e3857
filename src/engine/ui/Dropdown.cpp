/*
 * Shows the chosen option as a caption and opens a list with one button per option. Each button
 * keeps its index for SetValue; a click on the control toggles the list, and the backdrop, a
 * choice or disabling closes it.
 */
#include "engine/ui/Dropdown.hpp"

namespace velorun {

const ComponentType<Dropdown> DropdownType;

void Dropdown::Read(const Attributes& attributes) {
    Control::Read(attributes);
    _itemTemplate = attributes.Required<std::string>("item");
}

void Dropdown::Setup() {
    _backdrop->Clicked.Subscribe(*this, [this] { _list->SetActive(false); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    _caption->SetPlainText(_options.empty() ? "" : _options.front());
    _items->DestroyChildren();
    for (int i = 0; i < int(_options.size()); ++i) {
        auto& item = Instantiate<Button>(_itemTemplate, *_items);
        item.GetNode().GetInChildren<Label>()->SetPlainText(_options[size_t(i)]);
        item.Clicked.Subscribe(*this, [this, i] {
            // Closed here and not in SetValue, which returns early when the current option is
            // picked again.
            _list->SetActive(false);
            SetValue(i);
        });
    }
}

void Dropdown::SetValue(int index) {
    // As size_t a negative index becomes huge, so one comparison rejects -1 as well as an index
    // past the end.
    if (index == _value || size_t(index) >= _options.size()) return;
    _value = index;
    _caption->SetPlainText(_options[size_t(index)]);
    Changed.Execute(index);
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) _list->SetActive(!_list->IsActive());
}

}  // namespace velorun
