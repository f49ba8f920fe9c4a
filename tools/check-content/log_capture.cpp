/*
 * Turns each engine log line of level Error into a report error until destruction; the sink keeps
 * a reference, so the report must outlive it.
 */
#include "tools/check-content/log_capture.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace check_content {

LogCapture::LogCapture(Report& report)
    : m_sink(engine::log::addSink([&report](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) report.error(std::string(line));
      })) {}

LogCapture::~LogCapture() { engine::log::removeSink(m_sink); }

}  // namespace check_content
