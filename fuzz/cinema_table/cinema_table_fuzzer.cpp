// The dialogue cinemas ("xmlData/cinema_en"), then the check start-up makes of what the
// dialogue view relies on: whatever survives it must hold together.
#include "framework/common/cinema_check.hpp"
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

using namespace vorn::Common;

FUZZ_TARGET(cinema_table) {
  CinemaTable cinemas;
  if (!fuzz::readTable(input, cinemas, readCinemaTable)) return;
  const size_t before = cinemas.size();
  const int removed = removeFaultyCinemas(cinemas, fuzz::kTableName);
  fuzz::check(removed >= 0 && cinemas.size() + static_cast<size_t>(removed) == before, "the check lost count");
  for (const auto& [id, cinema] : cinemas) {
    fuzz::check(cinema && cinema->m_Idx == id, "a cinema filed under another id");
    fuzz::check(cinemaFault(*cinema).empty(), "a faulty cinema kept:", cinemaFault(*cinema));
  }
}
