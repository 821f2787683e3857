#pragma once

#include <string>

#include "engine/input/Input.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

/// One line of text that the player types. It takes the keyboard when it appears or is pressed.
class InputField final : public Control {
public:
    const std::string& Text() const { return _label->Text(); }
    /// Drops control characters, cuts to the longest allowed, and fires `Changed` when the text changes.
    void SetText(std::string_view text);
    /// What shows while the field is empty.
    void SetHint(std::string hint) { _hint->SetText(std::move(hint)); }
    void SetMaxLength(size_t characters) { _maxLength = characters; }
    /// Whether typing, and Enter, go to this field.
    bool HasFocus() const { return _input->TextFocus.Get() == this && IsInteractable(); }

    ReactiveCommand<std::string> Changed;
    /// Enter was pressed.
    ReactiveCommand<std::string> Submitted;

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Read(const Attributes& attributes) override;
    void Prepare() override { Focus(); }
    void Update() override;
    bool NeedsFrames() const override { return false; }

    void Focus();
    void Insert(std::u32string_view characters);
    void Edit(Key key);
    void Commit();
    void RestartBlink();
    void ShowCaret();

    Child<Label> _label{*this, "text"};
    Child<Label> _hint{*this, "hint"};
    Child<Node> _caret{*this, "caret"};
    Inject<Input> _input;
    Owner _blink;
    std::u32string _characters;
    size_t _caretIndex = 0;
    size_t _maxLength = 64;
    double _lastEditTime = 0;
};

}  // namespace velorun
