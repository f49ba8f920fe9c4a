/*
 * Tests the frame references and list lengths of loaded cinemas and drops the records that fail.
 * removeFaultyCinemas runs cinemaFault on each record, which tests the start frame and then hands
 * the talks to talkFault. The first fault found ends the test, so the log names one fault per
 * cinema, with frame and talk counted from 0.
 */
#include "framework/common/cinema_check.hpp"

#include <vector>

#include "engine/core/log.hpp"

namespace vorn::Common {
namespace {

std::string at(size_t frame, size_t talk) {
  return "frame " + std::to_string(frame) + ", talk " + std::to_string(talk) + ": ";
}

std::string talkFault(const TalkMsg& t, size_t frames) {
  for (int target : t.m_toFrameIdx)
    if (target < 0 || static_cast<size_t>(target) >= frames) return "target frame " + std::to_string(target) + " does not exist";
  if (t.m_toFrameIdx.empty()) return "no target frame";
  const size_t options = t.m_content.size();
  // Fewer than two pieces is no choice, so list lengths do not matter. With 3 options, 2 targets
  // are a fault but 4 pass: only a shortage counts.
  if (options < 2) return "";
  if (t.m_toFrameIdx.size() < options) return std::to_string(options) + " options but " + std::to_string(t.m_toFrameIdx.size()) + " targets";
  if (!t.m_requestGoodReputation.empty() && t.m_requestGoodReputation.size() < options)
    return std::to_string(options) + " options but " + std::to_string(t.m_requestGoodReputation.size()) + " good-reputation requests";
  if (!t.m_requestBadReputation.empty() && t.m_requestBadReputation.size() < options)
    return std::to_string(options) + " options but " + std::to_string(t.m_requestBadReputation.size()) + " bad-reputation requests";
  return "";
}

}  // namespace

std::string cinemaFault(const CinemaData& cinema) {
  const size_t frames = cinema.m_frames.size();
  // A cinema without frames fails here, since start frame 0 is not below 0.
  if (cinema.m_startFrame < 0 || static_cast<size_t>(cinema.m_startFrame) >= frames)
    return "start frame " + std::to_string(cinema.m_startFrame) + " does not exist";
  for (size_t f = 0; f < frames; ++f) {
    const auto& talks = cinema.m_frames[f].m_talks;
    for (size_t t = 0; t < talks.size(); ++t)
      if (std::string fault = talkFault(talks[t], frames); !fault.empty()) return at(f, t) + fault;
  }
  return "";
}

int removeFaultyCinemas(CinemaTable& table, const std::string& file) {
  // The ids are gathered first, as erasing inside the loop could invalidate its iterator.
  std::vector<int> faulty;
  for (const auto& [id, cinema] : table) {
    std::string fault = cinema ? cinemaFault(*cinema) : "no record";
    if (fault.empty()) continue;
    engine::log::error(file, ": cinema ", id, " is left out: ", fault);
    faulty.push_back(id);
  }
  for (int id : faulty) table.erase(id);
  return static_cast<int>(faulty.size());
}

}  // namespace vorn::Common
