#pragma once
// What every target of a save file checks: the reader refuses with a reason or gives a record,
// the record encodes, and the encoding decodes as a record that encodes to the same bytes.
#include <string>

#include "fuzz/fuzz_target.hpp"

namespace fuzz {

// decode(bytes, error) gives a record (or none, saying why in error); encode(record, error)
// gives its bytes (or none).
template <class Decode, class Encode>
void checkRoundTrip(Input input, Decode decode, Encode encode) {
  std::string error;
  const auto record = decode(input, error);
  if (!record) {
    check(!error.empty(), "a refused file without a reason");
    return;
  }
  const auto bytes = encode(*record, error);
  check(bytes.has_value(), "a record that decodes does not encode:", error);
  const auto again = decode(Input(*bytes), error);
  check(bool(again), "the encoded record does not decode:", error);
  check(encode(*again, error) == bytes, "the encoded record decodes otherwise");
}

}  // namespace fuzz
