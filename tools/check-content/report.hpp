#pragma once
// What the checker found: every finding is an error, and any error fails the check.
#include <string>
#include <vector>

namespace check_content {

class Report {
 public:
  void error(std::string text) { m_errors.push_back(std::move(text)); }
  const std::vector<std::string>& errors() const { return m_errors; }

 private:
  std::vector<std::string> m_errors;
};

}  // namespace check_content
