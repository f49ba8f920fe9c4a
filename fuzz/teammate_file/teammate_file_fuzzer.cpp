// A companion's file in a save slot: one TeammateSerizlizaData as an MS-NRBF message. What
// decodes encodes, and the encoding decodes as the same record. The same bytes taken as a
// template path must give a file name that stays inside the slot directory.
#include "combat/teammates/teammate_file.hpp"
#include "fuzz/round_trip.hpp"

FUZZ_TARGET(teammate_file) {
  const std::string name = TeammateFile::fileName(fuzz::text(input));
  if (!name.empty())
    fuzz::check(name.ends_with(".dat") && name.find_first_of("/\\:") == std::string::npos && name != "..dat" && name != "...dat",
                "a template path gives a file outside the slot:", name);
  fuzz::checkRoundTrip(input, TeammateFile::decode, TeammateFile::encode);
}
