#pragma once
// While it lives, every error the engine logs (a loader's complaint about a layout, a map or a
// skeleton) also becomes an error of the report.
#include "tools/check-content/report.hpp"

namespace check_content {

class LogCapture {
 public:
  explicit LogCapture(Report& report);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  int m_sink;
};

}  // namespace check_content
