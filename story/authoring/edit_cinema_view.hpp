#pragma once
// The cinema editor, an authoring screen on its own scene ("Scenes/EditCinema", game --author
// cinema): the list of the cinema table's cinemas with insert, delete and open, a working copy
// of the opened cinema edited in two panels (CinemaDetailPanel, FrameSettingPanel), the
// speakers the panels offer, the write-back of the copy, the export of the table in both
// languages and the exit, which reloads the game's cinema table and ends the program.
//
// Its controls are bound to the operations by the layout (OperationButton); every refusal is
// logged and shown as a toast. The list marks the cinemas a content script owns: that script's
// next run replaces what is edited there.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/ui/base_ui.hpp"
#include "story/authoring/authoring_texts.hpp"
#include "story/authoring/cinema_data_struct.hpp"
#include "story/authoring/cinema_tables.hpp"

class CinemaDetailPanel;
class FrameSettingPanel;

class EditCinemaView : public vorn::UI::BaseUI {
 public:
  static constexpr float kRowHeight = 90;

  // The editor's own tables (English, with its Chinese twin), filled at start.
  std::unique_ptr<CinemaTables> m_tables;
  CinemaDataStruct m_tempCinema;
  int m_curIdx = -1;  // the opened cinema, -1 for none
  int currIndex = -1;
  int m_curFrameidx = 0, m_curMsgidx = 0;        // the detail panel's frame and talk
  int curFrameIndex = 0, lastFranmeInde = -99;  // the frame-setting panel's shown and return frame
  // Speakers and, at the same places, their portraits; the scene may fill some in.
  std::vector<std::string> m_currRoleName, m_currRoleHand;
  bool isEdit = true;
  bool isSave = false;

  // Layout.
  engine::Ref<engine::ui::RectTransform> m_CinemaContent;
  std::string m_cell = "Prefabs/edit/cinemaCell";  // a list row: "id", "owner", "Button", "Button2", "Button3"
  engine::Ref<engine::GameObject> m_cinemaView;    // the detail node, shown while a cinema is open
  engine::Ref<engine::ui::InputField> ju_id, ju_frame, ju_num, ju_CompletetaskId, ju_receiveTaskId;
  engine::Ref<engine::GameObject> addImage;  // the speaker panel
  engine::Ref<engine::ui::InputField> add_name, add_icon;
  engine::Ref<engine::ui::Image> roleImage;
  engine::Ref<CinemaDetailPanel> m_detail;
  engine::Ref<FrameSettingPanel> m_frameSetting;
  // The tabs of the detail node: the detail panel and the frame-setting panel.
  engine::Ref<engine::GameObject> m_detailTab, m_frameTab;

  vorn::Common::CinemaTable& cinemaData() { return m_tables->table(); }

  void updateList();
  void showDetail(int idx);
  void showItem(int idx);
  void keyAddCinema(int row);
  void keyDeleteCinema(int row);
  void isSaves();
  void Close();
  void showAddRole();
  void AddRole();
  void keyExport();
  void keyExit();
  void showDetailTab();
  void showFrameTab();

  // Frames of the copy at or past `from` moved by `by`: the positions the panels show follow.
  void followFrames(int from, int by);
  // Logged and shown on the screen.
  void refuse(const AuthoringText& text, const std::string& detail = "");
  void report(const AuthoringText& text, const std::string& detail = "");

  static void reflect(engine::Fields<EditCinemaView>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  void collectSpeakers();
  void bindCinemaField(engine::ui::InputField* field, int CinemaDataStruct::*member);
  // Hides the detail node and forgets the copy, written back or not: no cinema is open.
  void dropCopy();
  void reportMoves(const CinemaTables::Moves& moved);
};
