/*
 * Pins down the edges of small helpers: number and wait formatting, percentages, random draws,
 * list moves and animated counts and texts. Most cases are pure calls compared with a written
 * result. The last one needs the engine's frames, as its values and characters appear over time.
 */
#include "engine/ui/Label.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "engine/util/Helpers.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "engine/util/ValueExtensions.hpp"
#include "support/EngineTest.hpp"

namespace velorun {

namespace {

using UtilTest = EngineTest;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST_F(UtilTest, NumbersAreGroupedOrCutButNeverRounded) {
    // The short form keeps three digits and drops the rest: 2.147B reads 2.14B and 999,999 reads
    // 999K. B is the largest suffix, so a trillion is 1000B, and a negative number stays grouped.
    const std::tuple<std::int64_t, const char*, const char*> cases[]{
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1K"},
        {12345, "12,345", "12.3K"},
        {999999, "999,999", "999K"},
        {2147483647, "2,147,483,647", "2.14B"},
        {1'000'000'000'000, "1,000,000,000,000", "1000B"},
        {-123456, "-123,456", "-123,456"},
    };
    for (const auto& [number, grouped, cut] : cases) {
        EXPECT_EQ(FormatWithCommas(number), grouped);
        EXPECT_EQ(FormatWithThousandsSuffix(number), cut);
    }
    EXPECT_FALSE(Approximately(0, 1e-30F));
    // Half of 255 is 127.5, cut to 127, which is 7F.
    EXPECT_EQ(ToHexString({1, 0.5F, 0, 1}), "FF7F00FF");
    EXPECT_EQ(StringExtensions::ToColor("FF0000"), (Color{1, 0, 0, 1}));
}

TEST_F(UtilTest, WaitsKeepTheirDaysAndSharesAddUpToAHundred) {
    const WaitUnits units{"D", "H", "MIN", "Second", "Seconds"};
    // The two largest units are shown and the rest is dropped, so 12 days and 59 minutes read "12D
    // 00H". Under a minute whole seconds remain, and a wait already over counts as 0.
    const std::pair<TimeSpan, const char*> waits[]{
        {TimeSpan::FromHours(28), "1D 04H"},         {TimeSpan::FromDays(12) + TimeSpan::FromMinutes(59), "12D 00H"},
        {TimeSpan::FromMinutes(185), "03H 05MIN"},   {TimeSpan::FromSeconds(61), "00H 01MIN"},
        {TimeSpan::FromSeconds(45.6), "45 Seconds"}, {TimeSpan::FromSeconds(1.5), "1 Second"},
        {TimeSpan::FromSeconds(-3), "0 Second"},
    };
    for (const auto& [left, text] : waits) EXPECT_EQ(FormatWait(left, units), text);

    // Rounding down gives 33 three times, and the missing point goes to the first of equals. In
    // {666, 333, 1} it goes to 66.6, which has the largest fraction.
    EXPECT_THAT(WholePercents({1, 1, 1}), ElementsAre(34, 33, 33));
    EXPECT_THAT(WholePercents({70, 22, 5, 3}), ElementsAre(70, 22, 5, 3));
    EXPECT_THAT(WholePercents({666, 333, 1}), ElementsAre(67, 33, 0));
    EXPECT_THAT(WholePercents({3, 0, 5}), ElementsAre(38, 0, 62));
    EXPECT_THAT(WholePercents({0, 0}), ElementsAre(0, 0));
}

TEST_F(UtilTest, DrawsAndMoves) {
    using namespace ArrayExtensions;
    const std::vector pool{1, 2, 2, 4, 5};
    // Unique means each position at most once, not each value: both 2s are drawn.
    EXPECT_THAT(RandomUniqueElements(pool, 5), UnorderedElementsAreArray(pool));
    EXPECT_THROW(RandomUniqueElements(pool, 6), std::out_of_range);
    EXPECT_THROW(RandomElement(std::vector<int>()), std::out_of_range);

    std::vector list{1, 2, 3, 4};
    // Move counts its target before the removal, so the 1 lands in front of what stood at index 2.
    // ShiftElement names the final index instead.
    Move(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(2, 1, 3, 4));
    ShiftElement(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(1, 3, 2, 4));
    Move(list, 3, 1);
    EXPECT_THAT(list, ElementsAre(1, 4, 3, 2));
}

TEST_F(UtilTest, CountsEndExactlyAndTextsTypeByCharacter) {
    std::vector<std::int64_t> values;
    // This is 2^24 + 1, the first whole number a float cannot hold, so a count that ended on a
    // float would miss it.
    constexpr std::int64_t BeyondFloat = 16'777'217;
    Helpers::CountAnimation(
        Root(), std::int64_t{0}, BeyondFloat, [&](std::int64_t value) { values.push_back(value); }, 0.5F);
    auto& label = Root().AddChild().Add<Label>();
    label.SetText("G");
    // The G is already there, so five characters share the half second, a tenth each. After 12
    // frames two have come, and ö counts as one although it takes two bytes.
    Helpers::SetTextByDuration(label, "Größer", 0.5F, 1);
    Frames(12);
    EXPECT_EQ(label.Text(), "Grö");
    Frames(60);
    EXPECT_EQ(label.Text(), "Größer");
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), BeyondFloat);

    Helpers::RemoveTextByDuration(label, 0.1F, 1);
    Frames(60);
    EXPECT_EQ(label.Text(), "G");
}

}  // namespace

}  // namespace velorun
