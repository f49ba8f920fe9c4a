/*
 * Compiles the C# helper program when needed and runs it through the shell, returning its output
 * and exit status. The compiled program is kept in a cache directory shared by test processes, so
 * a file lock covers both the check for changed sources and the build. Small file helpers let
 * tests exchange byte streams with that program. Setup and file errors are thrown, while a failing
 * program run is reported through its status.
 */
#include "tests/engine/nrbf/support/mono.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace nrbf_test {
namespace fs = std::filesystem;
namespace {

// Any source newer than the executable forces a rebuild; equal timestamps count as up to date.
bool stale(const fs::path& built, const MonoProgram& p) {
  if (!fs::exists(built)) return true;
  const auto builtTime = fs::last_write_time(built);
  for (const auto* list : {&p.records, &p.program})
    for (const std::string& source : *list)
      if (fs::last_write_time(fs::path(p.sources) / source) > builtTime) return true;
  return false;
}

void mustRun(const std::string& command) {
  const RunResult result = runCommand(command);
  if (result.status != 0) {
    throw std::runtime_error("command failed (" + std::to_string(result.status) + "): " + command + "\n" + result.output);
  }
}

// Every name gets a leading space, so the result can be appended straight to a command.
std::string quotedSources(const MonoProgram& p, const std::vector<std::string>& files) {
  std::string out;
  for (const std::string& f : files) out += " " + shellQuote((fs::path(p.sources) / f).string());
  return out;
}

// Test processes run in parallel: a lock file lets one compile while the others wait for it.
fs::path compiledProgram(const MonoProgram& p) {
  const fs::path cache = p.cache;
  fs::create_directories(cache);
  const fs::path exe = cache / p.exe;
  const int lock = ::open((cache / "compile.lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (lock < 0) throw std::runtime_error("cannot open " + (cache / "compile.lock").string());
  ::flock(lock, LOCK_EX);
  try {
    // Checked while the lock is held, so a process that waited finds the finished program and
    // skips the build.
    if (stale(exe, p)) {
      if (runCommand("command -v mcs").status != 0 || runCommand("command -v mono").status != 0) {
        throw std::runtime_error("mcs or mono not found: install mono-mcs and mono-runtime (scripts/deps.sh)");
      }
      const fs::path dll = cache / "Assembly-CSharp.dll";
      // The library must exist before the next command, which references it.
      mustRun("mcs -nologo -target:library -out:" + shellQuote(dll.string()) + quotedSources(p, p.records));
      // Built under another name and then renamed, so an interrupted compile cannot leave a broken
      // file that looks up to date.
      const fs::path partial = cache / (p.exe + ".partial");
      mustRun("mcs -nologo -out:" + shellQuote(partial.string()) + " -r:" + shellQuote(dll.string()) + quotedSources(p, p.program));
      fs::rename(partial, exe);
    }
  } catch (...) {
    ::flock(lock, LOCK_UN);
    ::close(lock);
    // The lock is released first, so waiting processes can go on and try for themselves.
    throw;
  }
  ::flock(lock, LOCK_UN);
  ::close(lock);
  return exe;
}

}  // namespace

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds \'
// and reopens it: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

RunResult runCommand(const std::string& command) {
  RunResult result;
  // Error output is merged into the same pipe, so compiler messages reach the exception text.
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // -1 marks a command that did not exit normally, such as one ended by a signal.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult runMono(const MonoProgram& program, const std::vector<std::string>& args) {
  std::string command = "mono " + shellQuote(compiledProgram(program).string());
  for (const std::string& arg : args) command += " " + shellQuote(arg);
  return runCommand(command);
}

RunResult runMono(const std::vector<std::string>& args) {
  return runMono({NRBF_MONO_SOURCES, NRBF_MONO_CACHE, {"Records.cs"}, {"Program.cs"}, "nrbf_mono.exe"}, args);
}

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Stream buffer iterators take the raw bytes, without the whitespace skipping of formatted
  // input.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends up here, because the stream stays in its failed state.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string scratchDir(const std::string& name) {
  // The process id keeps parallel test processes apart; within one process, asking for the same
  // name again empties the directory.
  const fs::path dir = fs::temp_directory_path() / ("nrbf-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

}  // namespace nrbf_test
