/*
 * Checks text on its way from bytes to lines: UTF-8 decoding, tag parsing, and a layout that
 * wraps, shrinks and cuts. LinesOf turns a layout back into strings, and WidthOf measures the
 * rooms, so the cases lean on proportions rather than on pixel counts of the font.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"

namespace velorun {
namespace {

using namespace testing;

// A line is the glyph range from First up to but without End, and it includes the space or newline
// that ended it.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string codes;
        for (size_t i = line.First; i < line.End; ++i) codes += layout.Glyphs()[i].Code;
        lines.push_back(Utf8::Encode(codes));
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return TextLayout(text, {}).Size().x;
}

TEST(Utf8Test, CountsCharactersChangesCaseAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Length("añ€🏁"), 4U);
    EXPECT_EQ(Utf8::Prefix("añ€🏁", 3), "añ€");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("añ€🏁")), "añ€🏁");
    // ÷ and × sit 32 apart among the Latin-1 letters, just like a letter and its capital, so a
    // blanket shift would swap them.
    EXPECT_EQ(Utf8::ToUpper("zażółć ÿ÷ ёжик"), "ZAŻÓŁĆ Ÿ÷ ЁЖИК");
    EXPECT_EQ(Utf8::ToLower("ZAŻÓŁĆ Ÿ× ЁЖИК"), "zażółć ÿ× ёжик");
    // A cut-off sequence, a lone continuation byte, an overlong form and a surrogate: each gives
    // one U+FFFD and spares the next character.
    for (const char* broken : {"\xe2\x82", "\x80", "\xc0\xbc", "\xed\xa0\x80"}) {
        EXPECT_EQ(Utf8::Decode(std::string(broken) + "a"), U"\uFFFDa");
    }
}

TEST(RichTextTest, TagsNestAndAnythingElseIsShown) {
    const auto text = ParseRichText("<color=#ff0000>a<b><size=50%>b</size></b>c</color>d", {.Size = 40});
    ASSERT_EQ(text.size(), 4U);
    EXPECT_THAT(text[1], FieldsAre(U'b', FontFace::Bold, 20, 0, Color::Hex(0xff0000)));
    EXPECT_THAT(text[2], FieldsAre(U'c', FontFace::Regular, 40, 0, Color::Hex(0xff0000)));
    EXPECT_EQ(text[3].Color, Color::White);

    // A size that is no number and an unknown tag stay visible, while a closing tag without its
    // opening one vanishes.
    EXPECT_EQ(StripRichText("1 < 2<br><size=huge><i>3</b>"), "1 < 2\n<size=huge><i>3");
    const std::string name = "</color><size=900><lt>";
    EXPECT_EQ(StripRichText("<b>" + EscapeRichText(name) + "</b>"), name);
    EXPECT_EQ(TextLayout(name, {.Rich = false}).PlainText(), name);
}

TEST(TextLayoutTest, WrapsAtSpacesAndSplitsOnlyWordsThatCannotFit) {
    // The room ends right after "two", so the space behind it may hang over the edge without
    // forcing a break.
    const Vec2 room{WidthOf("one two"), TextLayout::Unlimited};
    EXPECT_THAT(LinesOf({"one two six\nten", {.Wrap = true}, room}), ElementsAre("one two ", "six\n", "ten"));
    EXPECT_THAT(LinesOf({"a WWWW", {.Wrap = true}, {WidthOf("WW"), room.y}}), ElementsAre("a ", "WW", "WW"));
    EXPECT_THAT(LinesOf({"ab", {.Wrap = true}, {0, 0}}), ElementsAre("a", "b"));
}

TEST(TextLayoutTest, ShrinksToItsMinimumAndThenIsCut) {
    const std::string text = "Championship finals";
    const TextStyle style{.Size = 32, .MinSize = 16, .Ellipsis = true};

    const TextLayout shrunk(text, style, {WidthOf(text) * 0.75F, 100});
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_NEAR(shrunk.FontSize(), 24, 0.5);

    // A quarter of the width would need size 8, but MinSize stops at 16, so the rest is cut.
    const TextLayout cut(text, style, {WidthOf(text) / 4, 100});
    EXPECT_EQ(cut.FontSize(), 16);
    EXPECT_LE(cut.Size().x, WidthOf(text) / 4);
    EXPECT_THAT(LinesOf(cut), ElementsAre(AllOf(StartsWith("Champ"), EndsWith("…"))));

    EXPECT_THAT(LinesOf({"one\ntwo\nsix", {.Ellipsis = true}, {500, 80}}), ElementsAre("one\n", "two…"));
}

TEST(TextLayoutTest, KernsPairsKeepsCellsEvenAndFindsTheCaret) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5F);
    EXPECT_FLOAT_EQ(WidthOf("<mspace=20>1:W</mspace>"), 60);

    const TextLayout layout("Wi é ", {});
    for (size_t index = 0; index <= 5; ++index) EXPECT_EQ(layout.IndexAt(layout.CaretX(index) + 1), index);
}

}  // namespace
}  // namespace velorun
