/*
 * Sets both labels in one call, so that the mark matches the text.
 */
#include "lobby/widgets/TextWithMark.hpp"

namespace velorun {

const ComponentType<TextWithMark> TextWithMarkType;

void TextWithMark::SetText(const std::string& text) const {
    _text->SetText(text);
    _mark->SetText(text);
}

}  // namespace velorun
