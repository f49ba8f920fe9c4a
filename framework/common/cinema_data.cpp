#include "framework/common/cinema_data.hpp"

#include <algorithm>

namespace vorn::Common {
namespace {

// Positions from the editors may be out of range; an insert then goes to the nearest end and a
// removal does nothing, rather than corrupting the list.
template <class T>
size_t insertPosition(const std::vector<T>& list, int idx) {
  return static_cast<size_t>(std::clamp<int>(idx, 0, static_cast<int>(list.size())));
}
template <class T>
void renumber(std::vector<T>& list, int T::*id) {
  for (size_t i = 0; i < list.size(); ++i) list[i].*id = static_cast<int>(i);
}
template <class T>
bool validPosition(const std::vector<T>& list, int idx) {
  return idx >= 0 && static_cast<size_t>(idx) < list.size();
}

}  // namespace

void CinemaFrame::addMsg(int idx) {
  m_talks.insert(m_talks.begin() + static_cast<std::ptrdiff_t>(insertPosition(m_talks, idx)), TalkMsg{});
  renumber(m_talks, &TalkMsg::m_id);
}

void CinemaFrame::removeMsg(int idx) {
  if (!validPosition(m_talks, idx)) return;
  m_talks.erase(m_talks.begin() + idx);
  renumber(m_talks, &TalkMsg::m_id);
}

void CinemaData::addFrames(int idx) {
  auto at = m_frames.insert(m_frames.begin() + static_cast<std::ptrdiff_t>(insertPosition(m_frames, idx)), CinemaFrame{});
  at->addMsg(0);
  renumber(m_frames, &CinemaFrame::m_Id);
}

void CinemaData::removeFrames(int idx) {
  if (!validPosition(m_frames, idx)) return;
  m_frames.erase(m_frames.begin() + idx);
  renumber(m_frames, &CinemaFrame::m_Id);
}

void CinemaData::removeFrames(const CinemaFrame& cf2) {
  for (size_t i = 0; i < m_frames.size(); ++i) {
    if (&m_frames[i] == &cf2) {
      removeFrames(static_cast<int>(i));
      return;
    }
  }
}

}  // namespace vorn::Common
