#pragma once
// What the dialogue view relies on in a cinema and the reader does not test: the start frame
// and every target frame are frames of the cinema, and a choice has a target for each option
// and, per requirement list, none or one for each option.
#include <string>

#include "framework/common/cinema_data.hpp"
#include "framework/common/table_readers.hpp"

namespace vorn::Common {

// What is wrong with the cinema, "" when nothing.
std::string cinemaFault(const CinemaData& cinema);
// Takes every faulty cinema out of the table, each with an error in the log naming it; the
// number taken out.
int removeFaultyCinemas(CinemaTable& table, const std::string& file);

}  // namespace vorn::Common
