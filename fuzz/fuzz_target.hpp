#pragma once
// One fuzz target per reader of outside bytes. A target is written once, with FUZZ_TARGET, and
// runs in two builds:
//   - the clang build of scripts/fuzz.sh (FUZZ_WITH_LIBFUZZER set), where it becomes the
//     libFuzzer entry point of its own program under AddressSanitizer and UBSan;
//   - the plain build, where it registers itself by name and the corpus replay of `make test`
//     (tests/fuzz) feeds it every file of fuzz/<name>/corpus.
//
//   FUZZ_TARGET(save_head) {
//     BinaryFileReader reader(std::vector<uint8_t>(input.begin(), input.end()));
//     ...
//     fuzz::check(head.readable == !reader.failed(), "the head disagrees with its reader");
//   }
//
// A reader may refuse any input; a target checks that it refuses cleanly and that what it
// accepts holds together (reads back the same after writing, say). A broken check stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef FUZZ_WITH_LIBFUZZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {

using Input = std::span<const std::uint8_t>;
using Entry = void (*)(Input);

struct Target {
  const char* name;  // also the folder of its corpus, fuzz/<name>/corpus
  Entry entry;
};

inline std::vector<Target>& targets() {
  static std::vector<Target> all;
  return all;
}

inline bool add(const char* name, Entry entry) {
  targets().push_back({name, entry});
  return true;
}

// The input being replayed, named when a check breaks (the replay sets it).
inline std::string& currentInput() {
  static std::string name;
  return name;
}

[[noreturn]] inline void fail(std::string_view what, std::string_view detail) {
  std::string message = "fuzz check failed: " + std::string(what);
  if (!detail.empty()) message += " " + std::string(detail);
  if (!currentInput().empty()) message += " (input " + currentInput() + ")";
#ifdef FUZZ_WITH_LIBFUZZER
  // The fuzzer closes stderr to keep the readers' logs quiet; the sanitizers' report channel stays.
  __sanitizer_report_error_summary(message.c_str());
#else
  std::fprintf(stderr, "%s\n", message.c_str());
#endif
  std::abort();
}

inline void check(bool condition, std::string_view what, std::string_view detail = {}) {
  if (!condition) fail(what, detail);
}

inline std::string text(Input input) { return std::string(reinterpret_cast<const char*>(input.data()), input.size()); }

}  // namespace fuzz

#ifdef FUZZ_WITH_LIBFUZZER
#define FUZZ_TARGET(name)                                                           \
  static void fuzzOne(fuzz::Input input);                                           \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    fuzzOne(fuzz::Input(data, size));                                               \
    return 0;                                                                       \
  }                                                                                 \
  static void fuzzOne(fuzz::Input input)
#else
#define FUZZ_TARGET(name)                                                          \
  static void fuzzOne(fuzz::Input input);                                          \
  [[maybe_unused]] static const bool fuzzRegistered = fuzz::add(#name, &fuzzOne); \
  static void fuzzOne(fuzz::Input input)
#endif
