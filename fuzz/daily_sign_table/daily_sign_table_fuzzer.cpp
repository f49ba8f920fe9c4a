// The daily sign-in rewards ("xmlData/dailySign").
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

FUZZ_TARGET(daily_sign_table) {
  vorn::Common::DailySignTable rewards;
  (void)fuzz::readTable(input, rewards, vorn::Common::readDailySignTable);
}
