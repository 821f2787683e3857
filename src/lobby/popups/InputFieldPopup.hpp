/*
 * Declares a popup that receives its texts, callback and length rule as one value and keeps them
 * for later input.
 */
#pragma once

#include "engine/ui/InputField.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// Asks for a line of text.
class InputFieldPopup final : public BasePopup {
public:
    struct Settings {
        std::string Title;
        std::string Hint;
        std::string ButtonText;
        // May be empty, in which case submitting only hides the popup.
        std::function<void(const std::string&)> OnComplete;
        // At zero or below, even an empty text can be submitted.
        int RequiredChars = 0;
    };

    void Init(Settings settings);

private:
    void Prepare() override;
    void Submit();

    Child<Label> _title{*this, "title"};
    Child<InputField> _input{*this, "input"};
    Child<Button> _button{*this, "submit"};
    Settings _settings;
};

}  // namespace velorun
