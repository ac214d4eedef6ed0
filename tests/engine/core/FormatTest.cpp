/*
 * Pins the text forms that values take and the texts that are read back or refused: formatting,
 * parsing, splitting, the quoting of refused input, and version numbers. Most tests walk a list of
 * inputs and print the entry that fails, so a further rule needs just one more entry. The tests
 * share no state, and none of them needs a world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/assets/Reader.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

enum class Mood : std::uint8_t { Calm, Hungry };

TEST(Format, WritesEachKindInItsForm) {
    const DateTime date = DateTime::From({2026, 3, 4, 17, 6, 7, 890}, DateTime::Kind::Utc);
    // The kind of a value counts as much as the form: a float shows 7 significant digits and a
    // double 15, so 0.1 + 0.2 reads 0.3, and a 16-bit -1 gives four hex digits.
    const struct {
        Value value;
        std::string_view form;
        std::string_view text;
    } cases[] = {
        {{}, "", ""},
        {true, "", "True"},
        {1.8F, "", "1.8"},
        {1.0F / 3, "", "0.3333333"},
        {12345678.0F, "", "1.234568E+07"},
        {0.1 + 0.2, "", "0.3"},
        {2.0 / 3, "", "0.666666666666667"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {-std::numeric_limits<float>::infinity(), "F2", "-Infinity"},
        {0, "", "0"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {999.5F, "n0", "1,000"},
        {2.675, "F2", "2.68"},
        {0.005, "F2", "0.01"},
        {-0.0004, "F2", "0.00"},
        {-7, "D3", "-007"},
        {std::int16_t{-1}, "X", "FFFF"},
        {12, "0000", "0012"},
        {12, "_000x", "_012x"},
        {1234.5, "#,##0.0#", "1,234.5"},
        {0.25, "#.#", ".3"},
        {date, "G", "03/04/2026 17:06:07"},
        {date, "O", "2026-03-04T17:06:07.8900000Z"},
        {date, "yy-M-d HH:mm:ss.ff", "26-3-4 17:06:07.89"},
        {TimeSpan(90s), "", "00:01:30"},
        {TimeSpan(-(26h + 500ms)), "", "-1.02:00:00.5000000"},
        {TimeSpan(4h), "G", "0:04:00:00.0000000"},
    };
    // Rounding goes by the decimal digits: the double nearest to 2.675 lies just below it, yet F2
    // gives 2.68. What rounds to zero loses its sign, so -0.0004 gives 0.00.
    for (const auto& [value, form, text] : cases) EXPECT_EQ(FormatValue(value, form), text) << "form " << form;
}

TEST(Format, FillsHolesInAnyOrderAndLeavesArgumentsUnread) {
    // A doubled brace stands for one brace, so the middle part gives {05}. The {0} on either side
    // is the second argument, whose own braces are not read as a hole.
    EXPECT_EQ(Format("{1}{{{0:D2}}}{1}", 5, "{0}"), "{0}{05}{0}");
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    // An empty optional leaves nothing between the two holes that touch, while one that holds
    // false is written as False.
    EXPECT_EQ(Format("{0} {1}{2} {3}", Mood::Hungry, std::optional<int>(), std::optional(false), Version{1, 2}),
              "Hungry False 1.2");
}

TEST(Format, RefusesWhatItCannotFollow) {
    // The argument is a double, so D is refused here although the table above uses it with an
    // integer.
    for (const char* pattern : {"{1}", "{-1}", "{}", "{0", "}", "{a}", "{0,99999999}", "{0:Q}", "{0:D}", "{0:0-0}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Text, ParsesOnlyWholeTextsThatFit) {
    EXPECT_EQ(Parse<int>(" +12\n"), 12);
    EXPECT_EQ(Parse<double>("-1.5e3"), -1500);
    EXPECT_EQ(Parse<bool>(" TRUE"), true);
    // The last text is one more than a 32-bit int can hold.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(Parse<int>(text)) << text;
    EXPECT_FALSE(Parse<std::uint64_t>("-1"));
    EXPECT_FALSE(Parse<bool>("1"));
}

TEST(Text, SplitsAndReplacesWithoutLosingPieces) {
    // Two separators in a row and one at the end each leave an empty piece.
    EXPECT_THAT(Split("a = b =  = ", " = "), testing::ElementsAre("a", "b", "", ""));
    // Text put in is not searched again, or replacing a with aa would never end.
    EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ToUpper("iğne-9"), "IğNE-9");
}

TEST(Text, ARefusedValueIsQuotedShortWithItsLength) {
    EXPECT_EQ(QuoteRefused(std::string(kLongestQuote, 'a')), std::string(kLongestQuote, 'a'));
    // Cut before a character of two bytes that would straddle the end.
    const std::string quoted = QuoteRefused(std::string(kLongestQuote - 1, 'a') + "é" + std::string(200'000, 'b'));
    // The count is of bytes: 199 + 2 + 200000 = 200201, which holds while kLongestQuote is 200.
    EXPECT_EQ(quoted, std::string(kLongestQuote - 1, 'a') + "... (200201 bytes in all)");

    // What the readers of stored and remote text say of 200 kB that they refuse.
    const std::string huge(200'000, 'x');
    // A string that never ends, one with a raw line break in it, and an object with the same key
    // twice.
    for (const std::string& json :
         {"\"" + huge, "[\"" + huge + "\n\"]", R"({")" + huge + R"(": 1, ")" + huge + R"(": 2})"}) {
        try {
            ParseJson(json);
            ADD_FAILURE() << "taken";
        } catch (const JsonError& error) {
            EXPECT_LT(std::string_view(error.what()).size(), 2 * kLongestQuote) << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(" bytes in all)"));
        }
    }
    Problems problems;
    Reader(R"(sdk.json: adUnits.*.refresh)", problems).Expected("seconds", huge);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_LT(problems[0].size(), 2 * kLongestQuote);
    EXPECT_THAT(problems[0], testing::HasSubstr("(200002 bytes in all)"));
}

TEST(Version, ComparesByNumbersAndRefusesOtherTexts) {
    // An empty optional orders before any version, so the first comparison holds as well.
    std::optional<Version> previous;
    // Parts compare as numbers, which puts 1.10 after 1.9.5. A missing part is not a zero: 1.2
    // comes before 1.2.0 and is written back without it.
    for (const char* text : {"0.9", "1.2", "1.2.0", "1.2.0.0", "1.9.5", "1.10", "2.0"}) {
        const std::optional<Version> version = Version::Parse(text);
        EXPECT_EQ(ToText(version), text);
        EXPECT_LT(previous, version) << text;
        previous = version;
    }
    for (const char* text : {"", "2", "1.", "1.x", "1.-2", "1.2.3.4.5", "1.2-beta", "1.99999999999"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
