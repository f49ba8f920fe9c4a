#pragma once
// What the checker found: errors fail the check; missing art that other work has yet to draw is
// listed apart, as warnings, unless the check is strict.
#include <string>
#include <vector>

namespace check_content {

class Report {
 public:
  void error(std::string text) { m_errors.push_back(std::move(text)); }
  void pendingAsset(std::string text) { m_pending.push_back(std::move(text)); }

  const std::vector<std::string>& errors() const { return m_errors; }
  const std::vector<std::string>& pendingAssets() const { return m_pending; }

 private:
  std::vector<std::string> m_errors;
  std::vector<std::string> m_pending;
};

}  // namespace check_content
