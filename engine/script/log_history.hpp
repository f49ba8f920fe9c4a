#pragma once
// The lines logged so far, for the steps that ask what was logged. A scenario may run for days
// (the long run plays a week), so only the latest lines are kept: at least kKeptLines of them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

class LogHistory {
 public:
  static constexpr size_t kKeptLines = 10000;

  void add(std::string_view line);
  // The first kept line that contains the text, or null.
  const std::string* find(std::string_view text) const;
  size_t size() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine::script
