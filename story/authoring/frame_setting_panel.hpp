#pragma once
// The cinema editor's frame-setting panel: one row per frame of the working copy, its fields
// editable in place, and the talk rows of the shown frame, each with its speaker, portrait and
// one line row per content entry. Every edit goes straight into the copy. A line row's "go"
// jumps to the frame it leads to and the return control comes back once.
//
// Templates: the frame row ("Prefabs/edit/frameRow": "add", "del", "go"; "rep", "badrep",
// "itemIdx", "itemNum", "des" each with "InputField", "des" with "Text"; "shop" with
// "Dropdown"), the talk rows of the player ("Prefabs/edit/talkRow") and of everyone else
// ("Prefabs/edit/talkRowRight": "frame", "id"; "add", "del", "addSele", "delSele"; "name" and
// "icon" with "Dropdown"; "handImg"; "Panel/Panel" for the lines) and the line row
// ("Prefabs/edit/lineRow": its own input for the English words; "zh/InputField" for the Chinese;
// "InputField" the target frame; "go"; "bad" and "good" with "InputField").
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

class EditCinemaView;
struct TalkCopy;

// On a frame row: the frame it shows.
class frameSettingClass : public engine::Component {
 public:
  int curIndex = 0;
  static void reflect(engine::Fields<frameSettingClass>& f) { f.add("curIndex", &frameSettingClass::curIndex); }
};

// On a talk row: the talk it shows and that talk's frame.
class tempClass : public engine::Component {
 public:
  int idx = 0;
  int frameIdx = 0;
  static void reflect(engine::Fields<tempClass>& f) { f.add("idx", &tempClass::idx).add("frameIdx", &tempClass::frameIdx); }
};

class FrameSettingPanel : public engine::Component {
 public:
  static constexpr float kFrameRowHeight = 40;
  static constexpr float kTalkHeadHeight = 44;
  static constexpr float kLineRowHeight = 34;
  static constexpr float kGap = 4;

  engine::Ref<engine::ui::RectTransform> m_frameSetPancel;
  std::string m_frameSetting = "Prefabs/edit/frameRow";
  engine::Ref<engine::ui::RectTransform> m_taskPancel;
  std::string m_taskItem = "Prefabs/edit/talkRow";
  std::string m_taskItem_right = "Prefabs/edit/talkRowRight";
  std::string m_talkListItem = "Prefabs/edit/lineRow";

  // Rebuilds both lists from the copy.
  void refreshTaskList();
  void ReturnFranme();
  // New speaker lists: the talk rows' dropdowns offer them, nothing else changes.
  void refreshSpeakers();

  static void reflect(engine::Fields<FrameSettingPanel>& f);

 protected:
  void awake() override;

 private:
  EditCinemaView& view() const;
  void addFrameRow(int f, float top);
  float addTalkRow(int f, int t, float top);
  float fillLines(engine::GameObject* talkRow, int f, int t);
  void fillSpeakers(engine::GameObject* talkRow, const TalkCopy& talk);
  void insertFrame(int p);
  void deleteFrame(int p);
  void insertTalk(int f, int t);
  void deleteTalk(int f, int t);
  void addLine(engine::GameObject* talkRow, int f, int t);
  void removeLine(engine::GameObject* talkRow, int f, int t);
  void jump(int target);
  void layOutTalkRows();
  TalkCopy* talkAt(int f, int t) const;

  EditCinemaView* m_view = nullptr;
};
