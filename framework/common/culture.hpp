#pragma once
// Numbers and dates the way the tables, the saves and the preferences write them ("en-US"):
// integers with an optional sign, decimal numbers with ".", dates as "3/7/2024 9:05:33 PM".
// Nothing here reads the process locale, so a machine set to a comma-decimal language still
// reads "1.5" as one and a half.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::Common::culture {

namespace detail {
// Nearly every number of the tables is a short run of digits, perhaps after a minus: those are
// read here directly, inline in the readers. Blanks, a plus sign and long numbers (which may
// overflow) are left to the general reading. Nine digits always fit an int32. The text ends
// where atEnd(p) says, so a NUL-ended attribute value need not be measured first.
template <class AtEnd>
inline bool readShortPlainInt(const char* p, AtEnd atEnd, int32_t& value) {
  const bool negative = !atEnd(p) && *p == '-';
  if (negative) ++p;
  value = 0;
  int digits = 0;
  for (; !atEnd(p); ++p, ++digits) {
    if (*p < '0' || *p > '9' || digits == 9) return false;
    value = value * 10 + (*p - '0');
  }
  if (digits == 0) return false;
  if (negative) value = -value;
  return true;
}
std::optional<int32_t> parseGeneralInt(std::string_view text);
}  // namespace detail

// Leading and trailing blanks are allowed, as the tables' authors sometimes leave them.
inline std::optional<int32_t> parseInt(std::string_view text) {
  const char* end = text.data() + text.size();
  if (int32_t value; detail::readShortPlainInt(text.data(), [end](const char* p) { return p == end; }, value)) return value;
  return detail::parseGeneralInt(text);
}
// The same for a text that ends with a NUL (an XML attribute's value).
inline std::optional<int32_t> parseInt(const char* text) {
  if (int32_t value; detail::readShortPlainInt(text, [](const char* p) { return *p == '\0'; }, value)) return value;
  return detail::parseGeneralInt(text);
}
std::optional<int64_t> parseInt64(std::string_view text);
// Finite values only: "inf" or "nan" in a table is a typing error, not a number.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

std::string formatInt(int64_t value);
// The shortest text that reads back as the same value ("0.85", "12", "-3.5").
std::string formatDouble(double value);
std::string formatFloat(float value);

// A calendar date and time of day, without a time zone.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  bool isValid() const;
  auto operator<=>(const DateTime&) const = default;
};

// The general date-and-time form: month/day/year, 12-hour clock with minutes and seconds, AM/PM.
std::string formatGeneralDate(const DateTime& value);
// Reads the general form back; nullopt for anything else (or a date that does not exist).
std::optional<DateTime> parseGeneralDate(std::string_view text);

int daysInMonth(int year, int month);
// Seconds from 1970-01-01 00:00:00 to the date and time as written (no time zone), so that
// two dates can be told apart by seconds.
int64_t secondsOf(const DateTime& value);

// Sets the process's C and C++ number and date formatting to the neutral one, for any code
// (a library, a stream) that formats through the locale rather than through this file.
void useInvariantProcessFormatting();

}  // namespace vorn::Common::culture
