/*
 * Converts numbers and dates to and from text independently of the user's locale, and turns dates
 * into seconds. The parse functions trim blanks at both ends, demand that all the remaining text
 * fits, and give nullopt otherwise. Dates are read piece by piece, with takeNumber and takeChar
 * eating the front of one view, so the order of those calls is the format. formatGeneralDate
 * writes the form that parseGeneralDate reads.
 */
#include "framework/common/culture.hpp"

#include <array>
#include <charconv>
#include <clocale>
#include <locale>
#include <cmath>
#include <limits>
#include <system_error>

namespace vorn::Common::culture {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes a "-" but not a "+"; "+-5" stays refused.
std::optional<std::string_view> signedDigits(std::string_view text) {
  std::string_view s = trimmed(text);
  if (!s.empty() && s.front() == '+') {
    // "+5" goes on as "5", while a lone "+" ends up empty and is refused below.
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  auto digits = signedDigits(text);
  if (!digits) return std::nullopt;
  std::string_view s = *digits;
  T value{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars would also read "inf" and "nan".
    for (char c : s) {
      bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
      if (!ok) return std::nullopt;
    }
    r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  } else {
    r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
  }
  // Overflow, such as 3000000000 for int32_t, sets ec, and trailing characters, as in "12x", leave
  // ptr short of the end. Both are refused.
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Without a precision, to_chars gives a floating-point value the shortest text that reads back as
// the same value, so 0.1 stays "0.1". The buffer holds any number formatted here, hence no look at
// r.ec.
template <class T>
std::string formatShortest(T value) {
  std::array<char, 64> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  std::string out(buf.data(), r.ptr);
  return out == "-0" ? "0" : out;
}

// Reads an unsigned decimal field of 1..maxDigits digits at the front of s.
std::optional<int> takeNumber(std::string_view& s, size_t maxDigits) {
  size_t n = 0;
  while (n < s.size() && n < maxDigits && s[n] >= '0' && s[n] <= '9') ++n;
  // A digit past the limit refuses the field rather than splitting it: with maxDigits 2, "123" is
  // not read as 12 and 3.
  if (n == 0 || (n < s.size() && s[n] >= '0' && s[n] <= '9')) return std::nullopt;
  int value = 0;
  std::from_chars(s.data(), s.data() + n, value);
  s.remove_prefix(n);
  return value;
}

bool takeChar(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<int32_t> detail::parseGeneralInt(std::string_view text) { return parseWhole<int32_t>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseWhole<int64_t>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }

std::string formatInt(int64_t value) { return formatShortest(value); }
std::string formatDouble(double value) { return formatShortest(value); }
std::string formatFloat(float value) { return formatShortest(value); }

int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<size_t>(month - 1)];
}

int64_t secondsOf(const DateTime& t) {
  // Days since 1970-01-01 of the proleptic Gregorian date, counted in 400-year eras.
  const int y = t.year - (t.month <= 2);
  // Years are counted from March, which puts the leap day last, so January 1970 has y 1969 and era
  // 4. Subtracting 399 makes negative years round down instead of towards zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day within the March-based year, 0 for 1 March. 1 January gives (153 * 10 + 2) / 5 + 1 - 1 =
  // 306.
  const int64_t doy = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, yoe 369 makes doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
  const int64_t days = era * 146097 + doe - 719468;
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

bool DateTime::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::string formatGeneralDate(const DateTime& v) {
  // Hours 0 and 12 both show as 12, so 00:07:09 on 5 March 2024 is written "3/5/2024 12:07:09 AM".
  int hour12 = v.hour % 12 == 0 ? 12 : v.hour % 12;
  auto two = [](int n) { return (n < 10 ? "0" : "") + formatInt(n); };
  // The year always has four digits ("1/1/0001"): a shorter one would read back as a two-digit year.
  std::string year = formatInt(v.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return formatInt(v.month) + "/" + formatInt(v.day) + "/" + year + " " + formatInt(hour12) + ":" +
         two(v.minute) + ":" + two(v.second) + (v.hour < 12 ? " AM" : " PM");
}

std::optional<DateTime> parseGeneralDate(std::string_view text) {
  std::string_view s = trimmed(text);
  DateTime v;
  auto month = takeNumber(s, 2);
  if (!month || !takeChar(s, '/')) return std::nullopt;
  auto day = takeNumber(s, 2);
  if (!day || !takeChar(s, '/')) return std::nullopt;
  auto year = takeNumber(s, 4);
  if (!year || !takeChar(s, ' ')) return std::nullopt;
  auto hour = takeNumber(s, 2);
  if (!hour || !takeChar(s, ':')) return std::nullopt;
  auto minute = takeNumber(s, 2);
  if (!minute || !takeChar(s, ':')) return std::nullopt;
  auto second = takeNumber(s, 2);
  if (!second || !takeChar(s, ' ')) return std::nullopt;
  if (*hour < 1 || *hour > 12) return std::nullopt;
  // The whole rest must be the marker, in capitals. 12 AM becomes 0, 12 PM stays 12 and 5 PM
  // becomes 17.
  if (s == "AM") {
    v.hour = *hour % 12;
  } else if (s == "PM") {
    v.hour = *hour % 12 + 12;
  } else {
    return std::nullopt;
  }
  v.year = *year;
  v.month = *month;
  v.day = *day;
  v.minute = *minute;
  v.second = *second;
  // Catches what the digit limits let through, such as 31 February or minute 75.
  if (!v.isValid()) return std::nullopt;
  return v;
}

// Acts on the whole process: C++ streams made later take on the classic locale, and C functions
// such as printf and strtod use the "C" number format. Call it before other threads run, since
// setlocale changes state they may be reading.
void useInvariantProcessFormatting() {
  std::locale::global(std::locale::classic());
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_TIME, "C");
}

}  // namespace vorn::Common::culture
