// The time server's reply to the date request, as the sign-in reads it.
#include "framework/core/server_date.hpp"
#include "fuzz/fuzz_target.hpp"

FUZZ_TARGET(server_date) {
  std::string error;
  const auto date = vorn::parseServerDate(fuzz::text(input), error);
  fuzz::check(date ? date->isValid() : !error.empty(), "a reply taken as no date, or refused without a reason");
}
