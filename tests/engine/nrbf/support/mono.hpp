#pragma once
// Runs the C# cross-check program (tests/engine/nrbf/mono) on Debian's Mono. The program is
// compiled once into the build directory and again only when its sources change.
#include <cstdint>
#include <string>
#include <vector>

namespace nrbf_test {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// A C# cross-check program: its records compiled into Assembly-CSharp.dll (the library name the
// game's files carry), its program against them, both in `cache` and again only when a source
// is newer.
struct MonoProgram {
  std::string sources;                  // folder of the .cs files
  std::string cache;                    // folder for the compiled files
  std::vector<std::string> records;     // .cs files of Assembly-CSharp.dll
  std::vector<std::string> program;     // .cs files of the program
  std::string exe;                      // the program's file name
};

// Compiles when needed and runs `mono EXE args...`. Throws std::runtime_error when mcs or mono is
// missing or the compile fails: the cross-checks must fail loudly, never skip.
RunResult runMono(const MonoProgram& program, const std::vector<std::string>& args);
// The NRBF cross-check program (tests/engine/nrbf/mono).
RunResult runMono(const std::vector<std::string>& args);

// Runs a shell command line, capturing stdout and stderr.
RunResult runCommand(const std::string& command);

std::string shellQuote(const std::string& text);

std::vector<std::uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// A fresh directory for one test's files under the system temporary directory.
std::string scratchDir(const std::string& name);

}  // namespace nrbf_test
