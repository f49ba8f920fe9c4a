/*
 * Converts a cinema between its English and Chinese table records and the single copy the editor
 * works on. CinemaDataStruct::of merges the pair, with English deciding the number of frames,
 * talks and lines, and writeTo makes both records anew. Lists of words and targets keep sources
 * that lead back into the table, while the other fields are plain copies until writeTo. Frames and
 * talks are known by position, so each insertion or removal renumbers the ids, and for frames it
 * also shifts the jump targets.
 */
#include "story/authoring/cinema_data_struct.hpp"

#include <algorithm>

using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::TalkMsg;

namespace {

// The list `member` of talk t of frame f in the cinema, found again at each use.
template <class T>
typename SharedList<T>::Source tableList(const std::shared_ptr<CinemaData>& cinema, size_t f, size_t t,
                                         std::vector<T> TalkMsg::*member) {
  if (!cinema) return {};
  // Keeps indices and a weak reference instead of a pointer to the list, because writeTo replaces
  // the whole frame vector and would leave such a pointer dangling. A record that is gone, or no
  // longer has this frame or talk, gives null.
  return [weak = std::weak_ptr<CinemaData>(cinema), f, t, member]() -> std::vector<T>* {
    std::shared_ptr<CinemaData> c = weak.lock();
    if (!c || f >= c->m_frames.size() || t >= c->m_frames[f].m_talks.size()) return nullptr;
    return &(c->m_frames[f].m_talks[t].*member);
  };
}

// Makes every id equal its position again.
template <class T>
void renumber(std::vector<T>& list, int T::*id) {
  for (size_t i = 0; i < list.size(); ++i) list[i].*id = static_cast<int>(i);
}

// With 3 entries, -1 gives 0 and 9 gives 3, which inserts at the end.
size_t clampedPosition(int idx, size_t size) { return static_cast<size_t>(std::clamp<int>(idx, 0, static_cast<int>(size))); }

const TalkMsg* talkAt(const std::shared_ptr<CinemaData>& cinema, size_t f, size_t t) {
  if (!cinema || f >= cinema->m_frames.size() || t >= cinema->m_frames[f].m_talks.size()) return nullptr;
  return &cinema->m_frames[f].m_talks[t];
}

// english must be non-null, with f and t in range, as they are when called from of(). The Chinese
// record may be null or have fewer frames or talks.
TalkCopy copyOf(const std::shared_ptr<CinemaData>& english, const std::shared_ptr<CinemaData>& chinese, size_t f,
                size_t t) {
  const TalkMsg& talk = english->m_frames[f].m_talks[t];
  // The Chinese twin of the talk shares all but the words; its words are shared when it has
  // them line for line.
  const TalkMsg* zh = talkAt(chinese, f, t);
  auto both = [&](std::vector<int> TalkMsg::*member) {
    // The values come from the English talk; the Chinese list is added only as a second source,
    // and its own values are not read.
    std::vector<SharedList<int>::Source> sources{tableList(english, f, t, member)};
    if (zh) sources.push_back(tableList(chinese, f, t, member));
    return SharedList<int>(talk.*member, std::move(sources));
  };
  TalkCopy copy;
  copy.m_id = talk.m_id;
  copy.m_name = talk.m_name;
  copy.m_icon = talk.m_icon;
  copy.m_compeletTaskIdx = talk.m_compeletTaskIdx;
  copy.receiveTaskIdx = talk.receiveTaskIdx;
  copy.m_content = SharedList<std::string>(talk.m_content, {tableList(english, f, t, &TalkMsg::m_content)});
  copy.m_toFrameIdx = both(&TalkMsg::m_toFrameIdx);
  copy.m_requestGoodReputation = both(&TalkMsg::m_requestGoodReputation);
  copy.m_requestBadReputation = both(&TalkMsg::m_requestBadReputation);
  // Lines pair up by index, so the Chinese words are taken only when the counts agree. With 3
  // English lines and 2 Chinese ones, the copy gets three empty Chinese lines without a source.
  if (zh && zh->m_content.size() == talk.m_content.size()) {
    copy.m_contentZh = SharedList<std::string>(zh->m_content, {tableList(chinese, f, t, &TalkMsg::m_content)});
  } else {
    copy.m_contentZh = SharedList<std::string>(std::vector<std::string>(talk.m_content.size()));
  }
  return copy;
}

TalkMsg recordOf(const TalkCopy& copy, bool chinese) {
  TalkMsg talk;
  talk.m_id = copy.m_id;
  talk.m_name = copy.m_name;
  talk.m_icon = copy.m_icon;
  talk.m_content = copy.m_content.get();
  // The Chinese record starts with the English words and replaces only the lines that have
  // Chinese, so an untranslated line falls back to English. If just the second of two lines is
  // translated, the first stays English.
  if (chinese) {
    for (size_t i = 0; i < talk.m_content.size(); ++i)
      if (i < copy.m_contentZh.size() && !copy.m_contentZh[i].empty()) talk.m_content[i] = copy.m_contentZh[i];
  }
  talk.m_toFrameIdx = copy.m_toFrameIdx.get();
  talk.m_requestGoodReputation = copy.m_requestGoodReputation.get();
  talk.m_requestBadReputation = copy.m_requestBadReputation.get();
  talk.m_compeletTaskIdx = copy.m_compeletTaskIdx;
  talk.receiveTaskIdx = copy.receiveTaskIdx;
  return talk;
}

}  // namespace

void TalkCopy::setWords(size_t j, const std::string& english) {
  m_content.setEntry(j, english);
  // An empty Chinese entry marks a line not yet translated. Such a line follows the English, so
  // the new words are passed on to it, in step with the fallback in recordOf.
  if (j < m_contentZh.size() && m_contentZh[j].empty()) m_contentZh.setShared(j, english);
}

void TalkCopy::setChineseWords(size_t j, const std::string& chinese) {
  m_contentZh.setEntry(j, chinese);
  // Clearing the Chinese puts the English back in its place.
  if (chinese.empty() && j < m_content.size()) m_contentZh.setShared(j, m_content[j]);
}

void TalkCopy::setLines(std::vector<std::string> english, std::vector<std::string> chinese) {
  // The English list sets the length: 3 English lines with 1 Chinese gain two empty ones, and
  // surplus Chinese lines are cut off.
  chinese.resize(english.size());
  m_content.replace(std::move(english));
  m_contentZh.replace(std::move(chinese));
}

void FrameCopy::addMsg(int idx) {
  m_talks.insert(m_talks.begin() + static_cast<std::ptrdiff_t>(clampedPosition(idx, m_talks.size())), TalkCopy{});
  renumber(m_talks, &TalkCopy::m_id);
}

void FrameCopy::removeMsg(int idx) {
  // An index out of range is ignored here, whereas addMsg clamps it.
  if (idx < 0 || static_cast<size_t>(idx) >= m_talks.size()) return;
  m_talks.erase(m_talks.begin() + idx);
  renumber(m_talks, &TalkCopy::m_id);
}

CinemaDataStruct CinemaDataStruct::of(const std::shared_ptr<CinemaData>& english,
                                      const std::shared_ptr<CinemaData>& chinese) {
  CinemaDataStruct copy;
  // Without an English record the copy stays at its defaults, even when a Chinese one exists.
  if (!english) return copy;
  copy.m_Idx = english->m_Idx;
  copy.m_startFrame = english->m_startFrame;
  copy.m_compeletTarkIdx = english->m_compeletTarkIdx;
  copy.m_receiveTaskIdx = english->m_receiveTaskIdx;
  copy.m_talkPeopleNum = english->m_talkPeopleNum;
  for (size_t f = 0; f < english->m_frames.size(); ++f) {
    const CinemaFrame& frame = english->m_frames[f];
    FrameCopy& out = copy.m_frames.emplace_back();
    out.m_Id = frame.m_Id;
    out.m_Goodreputation = frame.m_Goodreputation;
    out.m_Badreputation = frame.m_Badreputation;
    out.m_removeItemIdx = frame.m_removeItemIdx;
    out.m_removeItemNum = frame.m_removeItemNum;
    out.m_eventId = frame.m_eventId;
    out.m_des = frame.m_des;
    for (size_t t = 0; t < frame.m_talks.size(); ++t) out.m_talks.push_back(copyOf(english, chinese, f, t));
  }
  return copy;
}

// Moves the start frame and all targets at or above from. Inserting at 2 calls this with (2, 1),
// and targets 1, 2, 3 become 1, 3, 4. Both callers pass a from of 0 or more, so negative targets
// are left alone.
void CinemaDataStruct::shiftTargets(int from, int by) {
  if (m_startFrame >= from) m_startFrame += by;
  for (FrameCopy& frame : m_frames) {
    for (TalkCopy& talk : frame.m_talks) {
      std::vector<int> targets = talk.m_toFrameIdx.get();
      bool moved = false;
      for (int& target : targets) {
        if (target < from) continue;
        target += by;
        moved = true;
      }
      // A new list: the table keeps its targets until the copy (with its new frame) is saved.
      if (moved) talk.m_toFrameIdx.replace(std::move(targets));
    }
  }
}

void CinemaDataStruct::addFrames(int idx) {
  const size_t at = clampedPosition(idx, m_frames.size());
  // The start frame goes on naming the same frame: inserting at 0 with start 0 makes it 1.
  shiftTargets(static_cast<int>(at), 1);
  auto frame = m_frames.insert(m_frames.begin() + static_cast<std::ptrdiff_t>(at), FrameCopy{});
  // A frame needs at least one talk, so the new one begins with an empty talk.
  frame->addMsg(0);
  renumber(m_frames, &FrameCopy::m_Id);
}

std::vector<int> CinemaDataStruct::framesLeadingTo(int idx) const {
  std::vector<int> out;
  for (size_t f = 0; f < m_frames.size(); ++f) {
    // A jump from the frame to itself does not count, since it would go away with the frame.
    if (static_cast<int>(f) == idx) continue;
    for (const TalkCopy& talk : m_frames[f].m_talks) {
      const auto& targets = talk.m_toFrameIdx.get();
      if (std::find(targets.begin(), targets.end(), idx) != targets.end()) {
        out.push_back(static_cast<int>(f));
        // One hit is enough; each frame is listed once, however many of its talks lead here.
        break;
      }
    }
  }
  return out;
}

bool CinemaDataStruct::removeFrames(int idx) {
  // Refused while another frame leads here, since after the removal that target would name a
  // different frame or none.
  if (idx < 0 || static_cast<size_t>(idx) >= m_frames.size() || !framesLeadingTo(idx).empty()) return false;
  m_frames.erase(m_frames.begin() + idx);
  renumber(m_frames, &FrameCopy::m_Id);
  // Closes the gap: once frame 1 is removed, targets 0, 2, 3 become 0, 1, 2.
  shiftTargets(idx + 1, -1);
  // The start frame that went away gives way to the frame that took its place.
  m_startFrame = std::clamp(m_startFrame, 0, std::max(0, static_cast<int>(m_frames.size()) - 1));
  return true;
}

void CinemaDataStruct::writeTo(CinemaData& english, CinemaData& chinese) const {
  // Both records get the same structure and numbers; zh only decides which words recordOf writes.
  for (auto [cinema, zh] : {std::pair<CinemaData*, bool>{&english, false}, {&chinese, true}}) {
    cinema->m_Idx = m_Idx;
    cinema->m_receiveTaskIdx = m_receiveTaskIdx;
    cinema->m_startFrame = m_startFrame;
    cinema->m_talkPeopleNum = m_talkPeopleNum;
    cinema->m_compeletTarkIdx = m_compeletTarkIdx;
    // Built aside and moved in whole. Sources made by tableList look up their list at each use, so
    // they then find the new list at the same frame and talk positions.
    std::vector<CinemaFrame> frames;
    for (const FrameCopy& copy : m_frames) {
      CinemaFrame& frame = frames.emplace_back();
      frame.m_Id = copy.m_Id;
      frame.m_Goodreputation = copy.m_Goodreputation;
      frame.m_Badreputation = copy.m_Badreputation;
      frame.m_removeItemIdx = copy.m_removeItemIdx;
      frame.m_removeItemNum = copy.m_removeItemNum;
      frame.m_eventId = copy.m_eventId;
      frame.m_des = copy.m_des;
      for (const TalkCopy& talk : copy.m_talks) frame.m_talks.push_back(recordOf(talk, zh));
    }
    cinema->m_frames = std::move(frames);
  }
}
