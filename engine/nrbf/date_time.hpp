#pragma once
// The tick-based .NET time values as the binary format stores them.
#include <cstdint>
#include <string>

namespace engine::nrbf {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// 100-nanosecond ticks since 0001-01-01 in the low 62 bits, the kind in the top two.
struct DateTime {
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  static constexpr std::int64_t kTicksPerSecond = 10000000;

  static constexpr DateTime fromBits(std::uint64_t bits) {
    return {static_cast<std::int64_t>(bits & 0x3FFFFFFFFFFFFFFFull), static_cast<DateTimeKind>(bits >> 62)};
  }
  constexpr std::uint64_t bits() const {
    return (static_cast<std::uint64_t>(ticks) & 0x3FFFFFFFFFFFFFFFull) |
           (static_cast<std::uint64_t>(kind) << 62);
  }
  static constexpr DateTime fromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc) {
    return {kUnixEpochTicks + seconds * kTicksPerSecond, kind};
  }
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

struct TimeSpan {
  std::int64_t ticks = 0;
  friend constexpr bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// .NET writes a decimal as its invariant-culture text ("1.25", "-7"); we keep that text.
struct Decimal {
  std::string text = "0";
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

// True for the text .NET's decimal parser takes back: optional "-", digits, optional "." and digits.
bool isDecimalText(std::string_view text);

}  // namespace engine::nrbf
