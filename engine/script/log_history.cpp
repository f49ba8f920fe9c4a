#include "engine/script/log_history.hpp"

namespace engine::script {

void LogHistory::add(std::string_view line) {
  // Half the history goes at a time, so that keeping it bounded costs little per line.
  if (lines_.size() >= 2 * kKeptLines)
    lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(kKeptLines));
  lines_.emplace_back(line);
}

const std::string* LogHistory::find(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return &line;
  return nullptr;
}

}  // namespace engine::script
