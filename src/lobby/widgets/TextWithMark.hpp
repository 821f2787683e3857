#pragma once

#include "engine/ui/Label.hpp"

namespace velorun {

/// One text shown twice, such as a name over its own watermark.
class TextWithMark final : public Component {
public:
    const std::string& Text() const { return _text->Text(); }
    void SetText(const std::string& text) const;

private:
    Child<Label> _text{*this, "text"};
    Child<Label> _mark{*this, "mark"};
};

}  // namespace velorun
