/*
 * Edits a line of text as whole code points, with a caret index between them, and shows it in a
 * label. Typing and SetText both change _characters first and then call Commit, which compares
 * them with the label, updates it and fires Changed. The caret blinks on real time, counted from
 * the last edit.
 */
#include "engine/ui/InputField.hpp"

#include "engine/text/Utf8.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Timers.hpp"

namespace velorun {

const ComponentType<InputField> InputFieldType;

namespace {

constexpr float BlinkSeconds = 1;

// Line breaks and tabs count too, which keeps the text on one line.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

void InputField::Read(const Attributes& attributes) {
    Control::Read(attributes);
    _maxLength = size_t(attributes.Or("max-length", int(_maxLength)));
}

void InputField::SetText(std::string_view text) {
    _characters.clear();
    _caretIndex = 0;
    // Insert moves the caret along, so it ends up behind the text. Only the result is committed,
    // and the cleared state in between fires nothing.
    Insert(Utf8::Decode(text));
    Commit();
}

void InputField::Focus() {
    _input->TextFocus = this;
    RestartBlink();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsPressed()) return;
    Focus();
    // With no text the caret index is already 0.
    if (_characters.empty()) return;
    // The pointer is brought into the label's space, and the line's origin taken off, so that x
    // counts from where the text starts.
    const float x = _label->GetNode().WorldTransform().Inverse().Point(event.Position).x;
    _caretIndex = _label->Layout().IndexAt(x - _label->Layout().LineOrigin(0, _label->Ui().LocalRect()).x);
}

void InputField::Update() {
    const bool focused = HasFocus();
    _caret->SetActive(focused);
    if (!focused) return;
    for (const auto& [text, key] : _input->Typed()) {
        Insert(Utf8::Decode(text));
        if (key) Edit(*key);
        // Committing entry by entry makes Changed come before Submitted, and Enter sends just what
        // was typed ahead of it.
        Commit();
        if (key == Key::Enter) Submitted.Execute(std::string(Text()));
    }
    ShowCaret();
}

void InputField::Insert(std::u32string_view characters) {
    for (const char32_t character : characters) {
        if (!IsControl(character) && _characters.size() < _maxLength) _characters.insert(_caretIndex++, 1, character);
    }
}

void InputField::Edit(Key key) {
    const bool atStart = _caretIndex == 0;
    // At index 0 the decrement would wrap around, hence the check. Delete needs none, as erasing
    // at the very end removes nothing.
    if (key == Key::Backspace && !atStart) _characters.erase(--_caretIndex, 1);
    if (key == Key::Delete) _characters.erase(_caretIndex, 1);
    if (key == Key::Left && !atStart) --_caretIndex;
    if (key == Key::Right && _caretIndex < _characters.size()) ++_caretIndex;
    if (key == Key::Home) _caretIndex = 0;
    if (key == Key::End) _caretIndex = _characters.size();
}

void InputField::Commit() {
    // Before the early return, so moving the caret without changing the text also keeps it lit.
    RestartBlink();
    const std::string text = Utf8::Encode(_characters);
    if (text == Text()) return;
    // The label is what Text() returns, so it is set before handlers of Changed can ask.
    _label->SetPlainText(text);
    _hint->SetActive(text.empty());
    Changed.Execute(text);
}

void InputField::RestartBlink() {
    _lastEditTime = Time::RealNow();
    // The caret turns on and off by itself, so each turn wakes a frame of its own while the field has the keyboard.
    _blink.EndJobs();
    const auto turn = [this] { HasFocus() ? ShowCaret() : _blink.EndJobs(); };
    Interval(_blink, BlinkSeconds / 2, turn, TimeBase::Real);
}

void InputField::ShowCaret() {
    _caret->Position.x = _label->Layout().CaretX(_caretIndex);
    // With a blink of 1 second the caret shows at 0.3 seconds after an edit, is hidden at 0.7 and
    // shows again at 1.2.
    _caret->Alpha = Repeat(float(Time::RealNow() - _lastEditTime), BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0;
}

}  // namespace velorun
