#pragma once
// The cinema editor's paged detail panel: the frames of the working copy as a list of cells,
// the current frame's fields, the current talk's speaker and one row per content entry (a line,
// or the options of a choice). Every move to another frame or talk first checks the inputs
// and stores them in the copy (save); a missing or wrong input refuses the move, and nothing is
// stored until every input passed. Opening a cinema fills the panel from the copy; the cinema's
// own inputs are the editor's ju_* fields.
//
// A row ("Prefabs/edit/detailRow") has "InputField" (the English words), "zh/InputField" (the
// Chinese words, empty for the English), "goto/InputField", "repNeed/InputField",
// "badNeed/InputField" and the button "remove".
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class EditCinemaView;
struct FrameCopy;
struct TalkCopy;

class CinemaDetailPanel : public engine::Component {
 public:
  static constexpr float kCellHeight = 30;
  static constexpr float kRowHeight = 34;

  engine::Ref<engine::ui::Text> m_framePage;
  engine::Ref<engine::ui::RectTransform> m_frameListContent;
  std::string m_frameCell = "Prefabs/edit/frameCell";  // "frame_id", the button "Button"; itself a button
  engine::Ref<engine::ui::InputField> m_rep, m_badrep, m_itemidx, m_itemNum;
  engine::Ref<engine::ui::Dropdown> m_eventDrop;  // option i is event i - 1
  engine::Ref<engine::ui::Text> m_msgPage;
  engine::Ref<engine::ui::InputField> m_name, m_icon;
  engine::Ref<engine::GameObject> m_inputValues;  // the rows
  std::string m_inputRow = "Prefabs/edit/detailRow";

  engine::Ref<engine::ui::Button> m_curselected;
  std::vector<engine::Ref<engine::GameObject>> m_frameobjcells;

  void keyNextMsg();
  void keyBeforeMsg();
  void keyNextFrame();
  void keyBeforeFrame();
  void keyAddFrame();
  void keyRemoveFrame();
  void keyAddMsg();
  void keyRemoveMsg();
  void keyAddChoose();
  void keyRemoveChoose(int row);
  void keyExitDetail();
  // A cell: saves the inputs first, then shows that frame.
  void keySelectedFrame(int frame, engine::ui::Button* button);
  // A cell's "Button".
  void keyRemoveFrame(int frame);

  void FlushFrame();
  void FlushMsg();
  // Empties the talk inputs, and with `frame` the frame inputs too, and with `cinema` the
  // cinema's own.
  void initCinemaView(bool cinema, bool frame);
  // Checks every input, then stores them all in the copy; false (refused, nothing stored) when
  // one is missing or wrong.
  bool save();
  // Something was typed or chosen since the panel was last filled: leaving it then saves.
  bool edited() const { return m_edited; }

  static void reflect(engine::Fields<CinemaDetailPanel>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  EditCinemaView& view() const;
  FrameCopy* currentFrame() const;
  TalkCopy* currentTalk() const;
  void selectFrame(int frame, engine::ui::Button* button);
  void showFrameFields();
  std::vector<engine::GameObject*> rows() const;
  // Sets the row count to n: copies of the first row (with its texts) are added, the last ones
  // taken away; the first stays.
  void resizeRows(size_t n);
  void wireRemoveButtons();
  void layOutRows();
  bool removeFrameAt(int frame);
  // Marks the panel edited whenever one of the row's inputs changes.
  void watchRow(engine::GameObject* row);

  bool m_edited = false;

  float m_frameListHeight = 0;
  EditCinemaView* m_view = nullptr;
};
