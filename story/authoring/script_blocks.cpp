/*
 * Recognises the comments that open and close script-owned blocks by their wording. ScriptBlocks
 * collects the openings to answer who owns an id, while BlockTracker follows the comments in order
 * to tell whether a position lies inside a block.
 */
#include "story/authoring/script_blocks.hpp"

#include <regex>

namespace {

std::string trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

// Picks the first range of the given kind: "tasks 5-9, cinemas 20-30" with "cinemas" gives 20 to
// 30.
std::optional<IdRange> rangeNamed(const std::string& list, const char* kind) {
  static const std::regex kRange(R"((tasks|cinemas) (\d+)-(\d+))");
  for (std::sregex_iterator it(list.begin(), list.end(), kRange), end; it != end; ++it) {
    if ((*it)[1] == kind) return IdRange{std::stoi((*it)[2]), std::stoi((*it)[3])};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScriptBlock> blockOpenedBy(std::string_view comment) {
  static const std::regex kOpening(R"(^(\w+): .*\((scripts/[\w.-]+\.py)(; ([^)]*))?\)$)");
  // Must be a named string, since the match results point into it.
  const std::string text = trimmed(comment);
  std::smatch m;
  if (!std::regex_match(text, m, kOpening)) return std::nullopt;
  ScriptBlock block{m[1], m[2], {}, {}};
  // Empty when the comment lists no ids; both ranges then stay empty and own nothing.
  const std::string ranges = m[4];
  if (auto r = rangeNamed(ranges, "tasks")) block.tasks = *r;
  if (auto r = rangeNamed(ranges, "cinemas")) block.cinemas = *r;
  return block;
}

bool endsBlock(std::string_view comment, std::string_view label) {
  const std::string text = trimmed(comment);
  const std::string start = std::string(label) + ": end";
  // Only the beginning has to match, so any words may follow "end".
  return text.compare(0, start.size(), start) == 0;
}

void ScriptBlocks::note(std::string_view comment) {
  if (auto block = blockOpenedBy(comment)) m_blocks.push_back(std::move(*block));
}

std::string ScriptBlocks::taskOwner(int id) const {
  // If ranges overlap, the block noted first wins.
  for (const ScriptBlock& b : m_blocks)
    if (b.tasks.contains(id)) return b.script;
  return {};
}

std::string ScriptBlocks::cinemaOwner(int id) const {
  for (const ScriptBlock& b : m_blocks)
    if (b.cinemas.contains(id)) return b.script;
  return {};
}

void BlockTracker::comment(std::string_view text) {
  // Blocks do not nest: while one is open, only its own closing comment counts.
  if (!m_open.empty()) {
    if (endsBlock(text, m_open)) m_open.clear();
    return;
  }
  if (auto block = blockOpenedBy(text)) m_open = block->label;
}
