// The content the game's code names: every string literal of the game's folders that names a
// resource folder or a sound, and every name handed to the sound service.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

namespace fs = std::filesystem;

// Folders of game code (the engine and the tools name no content of the game).
constexpr const char* kGameFolders[] = {"framework", "player", "world", "combat", "screens", "story"};

// Names the code plays on purpose without a clip: the sound service then does nothing.
const std::set<std::string> kSilentByDesign = {
    "111",  // the opening film's view, when it closes: the film's music simply ends
};

// The code with its comments blanked out (line breaks kept), so that an example in a comment is
// not taken for a name the code uses.
std::string withoutComments(const std::string& code) {
  std::string out = code;
  enum { Code, Line, Block, String, Char } state = Code;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == 'R' && next == '"') {
          // A raw string runs to its own closing, whatever quotes it holds.
          const size_t open = out.find('(', i);
          if (open == std::string::npos) return out;
          const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
          const size_t end = out.find(close, open);
          if (end == std::string::npos) return out;
          i = end + close.size() - 1;
        } else if (c == '/' && next == '/')
          state = Line;
        else if (c == '/' && next == '*')
          state = Block;
        else if (c == '"')
          state = String;
        else if (c == '\'')
          state = Char;
        break;
      case String:
      case Char:
        if (c == '\\')
          ++i;
        else if ((state == String && c == '"') || (state == Char && c == '\''))
          state = Code;
        break;
      case Line:
        if (c == '\n') state = Code;
        break;
      case Block:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = Code;
        }
        break;
    }
    if ((state == Line || state == Block) && out[i] != '\n') out[i] = ' ';
  }
  return out;
}

}  // namespace

void checkCode(const fs::path& sourceRoot, ResourceSet& resources, Report& report) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  static const std::regex soundCall(R"re(play(?:Audio|Music)\s*\([^;()]*?"([^"\n]+)"\s*\))re");
  int files = 0;
  for (const char* folder : kGameFolders) {
    if (!fs::is_directory(sourceRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = withoutComments(text.str());
      const std::string shown = fs::relative(entry.path(), sourceRoot).generic_string();
      auto lineOf = [&](std::ptrdiff_t at) {
        return shown + ":" + std::to_string(1 + std::count(code.begin(), code.begin() + at, '\n'));
      };
      for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
        resources.named((*m)[1].str(), lineOf(m->position()));
      for (std::sregex_iterator m(code.begin(), code.end(), soundCall), end; m != end; ++m) {
        const std::string name = (*m)[1].str();
        if (!kSilentByDesign.contains(name)) resources.sound(name, lineOf(m->position()));
      }
    }
  }
  if (files == 0) report.error(sourceRoot.string() + ": no game code found to check");
}

}  // namespace check_content
