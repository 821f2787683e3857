/*
 * Turns a tagged text into a flat run of characters that each carry their own face, size, cell
 * width and colour. The parser eats the text from the front: a tag that it knows adds a character
 * or changes one of four stacks, and what is not a tag is stored with the values then on top.
 * Escaping and stripping rest on the same grammar, as the escape writes the `<lt>` that the parser
 * turns back into "<".
 */
#include "engine/text/RichText.hpp"

#include <charconv>
#include <optional>

#include "engine/text/Utf8.hpp"

namespace velorun {
namespace {

// The search for ">" covers this many bytes, "<" included, so a lone "<" does not cause a scan of
// the whole text.
constexpr size_t MaxTagLength = 24;
constexpr float MaxLength = 2000;

/// Reads "40", "70%" or "0.6em".
std::optional<float> ParseLength(std::string_view text, float em) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Negated so that NaN, which `from_chars` can read, fails too. The bound holds for the number
    // as written, before its unit.
    if (error != std::errc() || !(number > 0 && number <= MaxLength)) return std::nullopt;
    const std::string_view unit(end, text.end());
    if (unit == "%") return number * em / 100;
    if (unit == "em") return number * em;
    return unit.empty() ? std::optional(number) : std::nullopt;
}

/// The values of the tags that are open, innermost last, above the style's own.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) : _values{base} {}

    T Top() const { return _values.back(); }

    /// False when an opening tag has no usable value.
    bool Apply(bool closing, std::optional<T> value) {
        // The base stays, so a stray closing tag does no harm and `Top` has a value to return.
        if (closing && _values.size() > 1) _values.pop_back();
        if (!closing && value) _values.push_back(*value);
        return closing || value;
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(const TextStyle& style)
        : _style(style), _face(style.Face), _size(style.Size), _color(style.Color) {}

    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t end = _style.Rich && text.front() == '<' ? text.substr(0, MaxTagLength).find('>') : text.npos;
            // In "<b>x" `end` is 2, the tag is "b" and three bytes go. When the tag is refused,
            // just the "<" is taken as a character, so in "<<b>" the second "<" can still open a
            // tag.
            if (end != text.npos && ApplyTag(Utf8::ToLower(text.substr(1, end - 1)))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t code = Utf8::Next(text); code != '\r') {
                Add(code < ' ' && code != '\n' ? ' ' : code);
            }
        }
        return std::move(_characters);
    }

private:
    void Add(char32_t code) { _characters.push_back({code, _face.Top(), _size.Top(), _cell.Top(), _color.Top()}); }

    /// Gets the tag in lower case, so that a text which was put in capitals keeps its tags.
    bool ApplyTag(std::string_view tag) {
        if (tag == "br" || tag == "lt") {
            Add(tag == "br" ? '\n' : '<');
            return true;
        }
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // `substr` throws when it starts past the end, which a tag without "=" would cause but for
        // the `min`.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        const bool italic = _style.Face == FontFace::Italic || _style.Face == FontFace::BoldItalic;

        if (tag == "b") return _face.Apply(closing, italic ? FontFace::BoldItalic : FontFace::Bold);
        if (name == "color") return _color.Apply(closing, Color::Parse(value));
        // A relative size counts from the style, a relative cell from the size now open. With a
        // style of 40, `<size=50%>` is 20 even when nested, and `<mspace=0.6em>` inside it is 12.
        if (name == "size") return _size.Apply(closing, ParseLength(value, _style.Size));
        if (name == "mspace") return _cell.Apply(closing, ParseLength(value, _size.Top()));
        return false;
    }

    TextStyle _style;
    TagStack<FontFace> _face;
    TagStack<float> _size;
    TagStack<float> _cell{0};
    TagStack<Color> _color;
    std::vector<StyledCharacter> _characters;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) byte == '<' ? escaped += "<lt>" : escaped += byte;
    return escaped;
}

std::string StripRichText(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(text, {})) codes += character.Code;
    return Utf8::Encode(codes);
}

}  // namespace velorun
