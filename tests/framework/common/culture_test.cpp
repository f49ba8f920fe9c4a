/*
 * Checks that numbers and dates are read and written in one fixed form: a point for decimals, no
 * digit grouping, and month/day/year with a 12 hour clock. Text that does not fit gives nullopt
 * instead of a partial value. One test switches the process to a comma-decimal locale and expects
 * the same results.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "framework/common/culture.hpp"

using namespace vorn::Common::culture;

TEST(Culture, Integers) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Spaces around the number, one sign and leading zeros are accepted, but the rest must be digits
  // to the end. 2147483648 is one more than an int32_t holds. The lowest value is written as a
  // subtraction because 2147483648 does not fit an int literal. Nine digits can't overflow, ten
  // can, so both lengths are tried.
  for (auto [text, value] : std::vector<Case>{{"12", 12},
                                              {"-1", -1},
                                              {"+7", 7},
                                              {" 42 ", 42},
                                              {"2147483647", 2147483647},
                                              {"2147483648", std::nullopt},
                                              {"-2147483648", -2147483647 - 1},
                                              {"999999999", 999999999},
                                              {"1234567890", 1234567890},
                                              {"-0", 0},
                                              {"007", 7},
                                              {"-", std::nullopt},
                                              {"12a", std::nullopt},
                                              {"1.0", std::nullopt},
                                              {"", std::nullopt},
                                              {"+-1", std::nullopt},
                                              {"--1", std::nullopt},
                                              {"1 2", std::nullopt},
                                              {"0x10", std::nullopt},
                                              {"abc", std::nullopt}}) {
    EXPECT_EQ(parseInt(text), value) << text;
  }
}

// A NUL-terminated text and a view of the same characters (here inside a longer list) read alike.
TEST(Culture, IntegersOfTextsAndViews) {
  for (const char* text : {"12", "-1", "+7", " 42 ", "2147483647", "2147483648", "-2147483648", "999999999", "-999999999",
                           "1234567890", "-0", "-", "", "12a", "--1", "0x10", "-1234567890"}) {
    const std::string list = std::string(text) + ",5";
    // Cuts off the ",5", so the view of "12,5" is "12" and is followed by a comma instead of a
    // NUL. Reading past the end of the view would change the result.
    const std::string_view view = std::string_view(list).substr(0, list.size() - 2);
    EXPECT_EQ(parseInt(view), parseInt(text)) << text;
    EXPECT_EQ(parseInt(std::string_view(text)), parseInt(text)) << text;
  }
}

TEST(Culture, DecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // The words inf and nan are refused, and so is 1e999, which is beyond the range of a double.
  for (auto [text, value] : std::vector<Case>{{"1.5", 1.5},
                                              {"-0.25", -0.25},
                                              {"+3", 3.0},
                                              {".5", 0.5},
                                              {"1e2", 100.0},
                                              {"1,5", std::nullopt},
                                              {"inf", std::nullopt},
                                              {"nan", std::nullopt},
                                              {"1e999", std::nullopt},
                                              {"", std::nullopt}}) {
    EXPECT_EQ(parseDouble(text), value) << text;
  }
  EXPECT_EQ(parseFloat("0.85"), 0.85f);
  // The float nearest to 0.85 is about 0.85000002; the short text is expected, not the digits of
  // its double value.
  EXPECT_EQ(formatFloat(0.85f), "0.85");
  EXPECT_EQ(formatDouble(12.0), "12");
  // The sign of a negative zero is dropped.
  EXPECT_EQ(formatDouble(-0.0), "0");
  EXPECT_EQ(formatInt(-28800000), "-28800000");
}

namespace {
// Under this facet a standard stream would write 1.5 as 1,5 and 1234567 as 1.234.567, which makes
// any use of the global locale show up in the results.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
}  // namespace

// A machine set to a comma-decimal language must still read and write the tables' numbers.
TEST(Culture, IndependentOfTheProcessLocale) {
  // The locale takes over the facet and deletes it, so there is no delete here. The previous
  // global locale is kept for the end of the test.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string, because later setlocale calls may overwrite the text behind the returned
  // pointer.
  std::string cBefore = std::setlocale(LC_ALL, nullptr);
  // A locale without a name need not change the C library's setting, so that is switched
  // separately. The first installed name is used; if there is none, the C++ facet is still in
  // force.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) break;
  }
  EXPECT_EQ(parseDouble("1.5"), 1.5);
  EXPECT_EQ(parseFloat("0.85"), 0.85f);
  EXPECT_EQ(parseDouble("1,5"), std::nullopt);
  EXPECT_EQ(formatFloat(1.5f), "1.5");
  EXPECT_EQ(formatInt(1234567), "1234567");
  EXPECT_EQ(formatGeneralDate({2024, 3, 7, 21, 5, 33}), "3/7/2024 9:05:33 PM");
  // Both settings belong to the whole process and would carry over into later tests. The checks
  // above use EXPECT, which goes on after a failure, so these lines are still reached.
  std::setlocale(LC_ALL, cBefore.c_str());
  std::locale::global(before);
}

TEST(Culture, GeneralDates) {
  EXPECT_EQ(formatGeneralDate({2000, 1, 1, 0, 0, 0}), "1/1/2000 12:00:00 AM");
  EXPECT_EQ(formatGeneralDate({2024, 12, 31, 12, 0, 9}), "12/31/2024 12:00:09 PM");
  struct Case {
    const char* text;
    std::optional<DateTime> value;
  };
  // 12 AM is hour 0 and 12 PM is hour 12. February 29 exists in 2024 but not in 2023. An hour of
  // 13 is refused even with PM, as is a time without AM or PM.
  for (auto [text, value] : std::vector<Case>{
           {"3/7/2024 9:05:33 PM", DateTime{2024, 3, 7, 21, 5, 33}},
           {"1/1/2000 12:00:00 AM", DateTime{2000, 1, 1, 0, 0, 0}},
           {"12/31/2024 12:30:00 PM", DateTime{2024, 12, 31, 12, 30, 0}},
           {"2/29/2024 1:00:00 AM", DateTime{2024, 2, 29, 1, 0, 0}},
           {"2/29/2023 1:00:00 AM", std::nullopt},
           {"13/1/2024 1:00:00 AM", std::nullopt},
           {"3/7/2024 13:05:33 PM", std::nullopt},
           {"3/7/2024 9:05:33", std::nullopt},
           {"07.03.2024 21:05:33", std::nullopt},
           {"", std::nullopt},
           {"garbage", std::nullopt}}) {
    EXPECT_EQ(parseGeneralDate(text), value) << text;
  }
}
