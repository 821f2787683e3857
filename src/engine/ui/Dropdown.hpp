#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

/// One choice from a list that opens on a click.
class Dropdown final : public Control {
public:
    /// The options are shown letter for letter. The first becomes the choice, and nothing fires.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Fires `Changed` when the choice changes. An index that is not in the list changes nothing.
    void SetValue(int index);

    ReactiveCommand<int> Changed;

    void OnClick(const PointerEvent& event) override;

private:
    void Read(const Attributes& attributes) override;
    void Setup() override;
    void OnDisable() override { _list->SetActive(false); }

    Child<Label> _caption{*this, "caption"};
    Child<Node> _list{*this, "list"};
    Child<Button> _backdrop{*this, "backdrop"};
    Child<Node> _items{*this, "items"};
    std::string _itemTemplate;
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace velorun
