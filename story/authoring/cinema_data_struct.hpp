#pragma once
// The cinema editor's working copy of one cinema, in both languages: new frame and talk records
// whose talks share their four lists (content entries, targets, good and bad requirements) with
// the table's talk, the three lists that are not words with the Chinese table's talk too, and
// their Chinese words with the Chinese table's. The copy reaches the tables when it is written
// back. Frames are numbered by their place; when one comes or goes, the targets of every talk and
// the start frame follow the frames they named.
#include <memory>
#include <string>
#include <vector>

#include "framework/common/cinema_data.hpp"
#include "story/authoring/shared_list.hpp"

struct TalkCopy {
  int m_id = 0;
  std::string m_name;
  std::string m_icon;
  int m_compeletTaskIdx = -1;
  int receiveTaskIdx = -1;
  SharedList<std::string> m_content;
  SharedList<int> m_toFrameIdx{std::vector<int>{0}};
  SharedList<int> m_requestGoodReputation;
  SharedList<int> m_requestBadReputation;
  // The Chinese words of each content entry; an empty one takes the English.
  SharedList<std::string> m_contentZh;

  // The words of entry j, in the copy and the tables that share the content; the Chinese table
  // holds the English words for a line without Chinese words of its own.
  void setWords(size_t j, const std::string& english);
  void setChineseWords(size_t j, const std::string& chinese);
  // The content replaced by these entries, both languages (Chinese "" for each new one).
  void setLines(std::vector<std::string> english, std::vector<std::string> chinese);
};

struct FrameCopy {
  int m_Id = 0;
  int m_Goodreputation = 0;
  int m_Badreputation = 0;
  int m_removeItemIdx = -1;
  int m_removeItemNum = 0;
  int m_eventId = -1;
  std::string m_des;
  std::vector<TalkCopy> m_talks;

  // A talk with the record defaults at idx (clamped), the talks renumbered.
  void addMsg(int idx);
  void removeMsg(int idx);
};

class CinemaDataStruct {
 public:
  int m_Idx = 0;
  int m_startFrame = 0;
  int m_compeletTarkIdx = 0;
  int m_receiveTaskIdx = 0;
  int m_talkPeopleNum = 0;
  std::vector<FrameCopy> m_frames;

  // The copy of a cinema; `chinese` is the same cinema in the Chinese table (may be null).
  static CinemaDataStruct of(const std::shared_ptr<vorn::Common::CinemaData>& english,
                             const std::shared_ptr<vorn::Common::CinemaData>& chinese);

  // A new frame (one talk with the record defaults) at idx, the frames renumbered.
  void addFrames(int idx);
  // Removes the frame at idx. False (nothing changed) when there is no such frame or another
  // frame's talk leads to it: that talk would lead somewhere else afterwards.
  bool removeFrames(int idx);
  // Which frames' talks lead to the frame at idx (other frames than itself).
  std::vector<int> framesLeadingTo(int idx) const;

  // The copy written back into the cinema of each table: its fields and new frame records
  // holding talks with the copy's lists; the Chinese table gets the Chinese words.
  void writeTo(vorn::Common::CinemaData& english, vorn::Common::CinemaData& chinese) const;

 private:
  // Every target and the start frame at or past `from` moved by `by`.
  void shiftTargets(int from, int by);
};
