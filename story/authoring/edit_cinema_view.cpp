/*
 * Runs the cinema editing screen: a list with a row for each cinema, and a working copy of the one
 * that is open. Opening a row fills the copy from both language tables, the input fields and the
 * two panels change the copy, and Close writes it back to the tables if isSaves was called before.
 * Inserts and deletes skip the copy and change the tables directly, which is why a delete drops
 * the copy first. The files are written by keyExport alone, and keyExit reloads the game's own
 * table before the session ends.
 */
#include "story/authoring/edit_cinema_view.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/data_error.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "story/authoring/authoring_files.hpp"
#include "story/authoring/authoring_ui.hpp"
#include "story/authoring/cinema_detail_panel.hpp"
#include "story/authoring/frame_setting_panel.hpp"

ENGINE_COMPONENT(EditCinemaView)

using authoring_ui::partOf;
using engine::GameObject;

namespace {

constexpr float kListDelay = 0.5f;  // the rows taken away at the end of this frame are gone by then

// What a row shows of its cinema: who speaks first and the start of what is said.
std::string firstLine(const vorn::Common::CinemaData& cinema) {
  // Talks without lines are passed over, so the row shows the first talk that has one, even if
  // that line is an empty string. A cinema with no lines at all gives an empty text.
  for (const auto& frame : cinema.m_frames) {
    for (const auto& talk : frame.m_talks) {
      if (talk.m_content.empty()) continue;
      return talk.m_name + ": " + talk.m_content[0];
    }
  }
  return "";
}

}  // namespace

void EditCinemaView::awake() {
  // The strings are the names by which the layout calls these operations, so renaming a method
  // here must leave its string alone or change the layout too.
  bindMethod("updateList", [this] { updateList(); });
  bindMethod("isSaves", [this] { isSaves(); });
  bindMethod("Close", [this] { Close(); });
  bindMethod("showAddRole", [this] { showAddRole(); });
  bindMethod("AddRole", [this] { AddRole(); });
  bindMethod("keyExport", [this] { keyExport(); });
  bindMethod("keyExit", [this] { keyExit(); });
  bindMethod("showDetailTab", [this] { showDetailTab(); });
  bindMethod("showFrameTab", [this] { showFrameTab(); });
}

void EditCinemaView::start() {
  BaseUI::start();
  // The tables must exist before anything below runs, because cinemaData() dereferences m_tables
  // without a check.
  m_tables = std::make_unique<CinemaTables>(authoring_files::cinemaTable(vorn::res_Location_en),
                                            authoring_files::cinemaTable(vorn::res_Location_ch));
  // A failed load is reported but does not stop the screen: what was read can be looked at, and
  // keyExport refuses later because exportFault asks again whether each file loaded whole.
  if (!m_tables->load()) refuse(authoring_text::kTableNotWhole);
  collectSpeakers();
  // The start frame is typed in the cinema's own row, above both panels: stored at once like the
  // others, it is not lost when the frame-setting panel, which has no save, is the one shown.
  bindCinemaField(ju_frame.get(), &CinemaDataStruct::m_startFrame);
  // ju_id gets no such binding. It only displays the id, by which writeBack finds the records.
  bindCinemaField(ju_num.get(), &CinemaDataStruct::m_talkPeopleNum);
  bindCinemaField(ju_CompletetaskId.get(), &CinemaDataStruct::m_compeletTarkIdx);
  bindCinemaField(ju_receiveTaskId.get(), &CinemaDataStruct::m_receiveTaskIdx);
  if (engine::ui::InputField* icon = add_icon.get()) {
    // Runs on each change of the typed path, so the portrait preview follows the typing.
    icon->onValueChanged.addListener([this](const std::string& path) {
      if (roleImage) roleImage->setSprite(path);
    });
  }
  if (m_cinemaView) m_cinemaView->setActive(false);
  if (addImage) addImage->setActive(false);
  updateList();
}

// Fills the two speaker lists from the table. A name counts once and keeps the portrait of its
// first talk; if a speaker appears with icon a and later with icon b, a stays. Names already in
// the list before the walk keep their place and portrait. Both lists must grow together, since a
// name and its portrait are matched by position.
void EditCinemaView::collectSpeakers() {
  for (const auto& [id, cinema] : cinemaData()) {
    for (const auto& frame : cinema->m_frames) {
      for (const auto& talk : frame.m_talks) {
        if (std::find(m_currRoleName.begin(), m_currRoleName.end(), talk.m_name) != m_currRoleName.end()) continue;
        m_currRoleName.push_back(talk.m_name);
        m_currRoleHand.push_back(talk.m_icon);
      }
    }
  }
}

void EditCinemaView::bindCinemaField(engine::ui::InputField* field, int CinemaDataStruct::*member) {
  if (!field) return;
  field->onValueChanged.addListener([this, member](const std::string& text) {
    // Text that is not a whole number is logged and leaves the copy with its last good value, so a
    // half-typed number does no harm to it.
    if (auto value = authoring_ui::wholeNumber(text)) m_tempCinema.*member = *value;
    else engine::log::error("\"", text, "\" ", authoring_text::kNotWhole.chinese);
  });
}

// ---- the list ----------------------------------------------------------------------------------

void EditCinemaView::updateList() {
  GameObject* content = m_CinemaContent ? m_CinemaContent->gameObject() : nullptr;
  if (!content) return;
  // Rows are reused, and only the difference is created or discarded. With 5 rows and 7 cinemas,
  // two are added at 450 and 540; with 7 rows and 5 cinemas, the last two go. The loop below then
  // fills all of them again, since after an insert a row may stand for another cinema.
  std::vector<GameObject*> rows = authoring_ui::liveChildren(content);
  const size_t count = cinemaData().size();
  while (rows.size() < count) {
    GameObject* row = authoring_ui::rowFrom(m_cell, content, kRowHeight * static_cast<float>(rows.size()), "");
    if (!row) return;
    rows.push_back(row);
  }
  for (size_t i = count; i < rows.size(); ++i) authoring_ui::discard(rows[i]);
  m_CinemaContent->setSizeDelta({m_CinemaContent->sizeDelta().x, kRowHeight * static_cast<float>(count)});
  size_t i = 0;
  for (const auto& [key, cinema] : cinemaData()) {
    GameObject* row = rows[i];
    authoring_ui::placeRow(row, kRowHeight * static_cast<float>(i++));
    // Copied for the handlers, which run long after this loop has ended.
    const int id = key;
    row->setName(std::to_string(id));
    if (auto* text = partOf<engine::ui::Text>(row, "id")) text->setText(std::to_string(cinema->m_Idx));
    if (auto* owner = partOf<engine::ui::Text>(row, "owner")) {
      const std::string script = m_tables->owner(id);
      owner->setText(authoring_ui::ownerMark(script));
    }
    if (auto* first = partOf<engine::ui::Text>(row, "first")) first->setText(firstLine(*cinema));
    authoring_ui::onTap(row, "Button", [this, id] {
      // Opening starts without a request to save, so a Close that follows directly discards the
      // copy.
      isSave = false;
      showDetail(id);
    });
    authoring_ui::onTap(row, "Button2", [this, id] { keyAddCinema(id); });
    authoring_ui::onTap(row, "Button3", [this, id] { keyDeleteCinema(id); });
  }
}

void EditCinemaView::showDetail(int idx) { showItem(idx); }

void EditCinemaView::showItem(int idx) {
  // An unknown id leaves the screen and the current copy as they were.
  if (!m_tables->english(idx)) return;
  m_curFrameidx = 0;
  m_curMsgidx = 0;
  m_curIdx = idx;
  currIndex = idx;
  curFrameIndex = 0;
  // -99 means that there is no frame to return to; followFrames leaves this value alone.
  lastFranmeInde = -99;
  // Taken before the fields and panels are refreshed, because they show the copy. Whatever the
  // previous copy held and Close had not written back is replaced here.
  m_tempCinema = m_tables->copyOf(idx);
  const std::pair<engine::ui::InputField*, int> shown[] = {
      {ju_id.get(), m_tempCinema.m_Idx},
      {ju_frame.get(), m_tempCinema.m_startFrame},
      {ju_num.get(), m_tempCinema.m_talkPeopleNum},
      {ju_CompletetaskId.get(), m_tempCinema.m_compeletTarkIdx},
      {ju_receiveTaskId.get(), m_tempCinema.m_receiveTaskIdx}};
  // Set without notifying, or each field would run its listener and parse its own value back into
  // the copy.
  for (auto [field, value] : shown)
    if (field) field->setTextWithoutNotify(std::to_string(value));
  if (m_cinemaView) m_cinemaView->setActive(true);
  if (m_frameSetting) m_frameSetting->refreshTaskList();
  showDetailTab();
}

void EditCinemaView::keyAddCinema(int row) {
  isSave = false;
  CinemaTables::Moves moved;
  const int id = m_tables->insertAfter(row, moved);
  reportMoves(moved);
  // Can run at once, unlike after a delete, because no rows were taken away. It has to come after
  // the insert, which may have renumbered the cinemas behind the new one.
  updateList();
  m_curIdx = id;
  showItem(id);
}

void EditCinemaView::keyDeleteCinema(int row) {
  // The copy belongs to a cinema that may be gone or renumbered in a moment.
  if (m_curIdx != -1) dropCopy();
  CinemaTables::Moves moved;
  if (!m_tables->remove(row, moved)) return;
  reportMoves(moved);
  // All rows go, and the list is built anew after the delay. Calling updateList right here would
  // count on rows that are about to disappear.
  authoring_ui::destroyChildren(m_CinemaContent ? m_CinemaContent->gameObject() : nullptr);
  invoke("updateList", kListDelay);
}

void EditCinemaView::reportMoves(const CinemaTables::Moves& moved) {
  if (moved.empty()) return;
  std::string list;
  // Moving 4 and 5 up by one gives "4->5, 5->6".
  for (auto [from, to] : moved) list += (list.empty() ? "" : ", ") + std::to_string(from) + "->" + std::to_string(to);
  report(authoring_text::kIdsMoved, list);
}

void EditCinemaView::dropCopy() {
  if (m_cinemaView) m_cinemaView->setActive(false);
  m_curIdx = -1;
  currIndex = -1;
  m_tempCinema = {};
  isSave = false;
}

// ---- the copy ----------------------------------------------------------------------------------

void EditCinemaView::isSaves() { isSave = true; }

void EditCinemaView::Close() {
  // What was typed into the detail panel and not stored yet would be lost with the write-back.
  const bool detailShown = m_cinemaView && m_cinemaView->activeInHierarchy() && m_detailTab &&
                           m_detailTab->activeInHierarchy();
  // A refused save returns before anything is torn down: the cinema stays open with the typed
  // text, and the request to save stands. The panel is asked only while it is visible, since
  // showFrameTab has stored its text on the way out.
  if (isSave && currIndex != -1 && detailShown && m_detail && m_detail->edited() && !m_detail->save()) return;
  authoring_ui::destroyChildren(m_CinemaContent ? m_CinemaContent->gameObject() : nullptr);
  // Reaches the tables in memory, not the files. It must come before dropCopy, which empties the
  // copy and resets the index tested here.
  if (isSave && currIndex != -1) m_tables->writeBack(m_tempCinema);
  // The copy is done with: a second close, after the ids moved, would write it over whichever
  // cinema holds its id then.
  dropCopy();
  invoke("updateList", kListDelay);
}

void EditCinemaView::showDetailTab() {
  if (m_frameTab) m_frameTab->setActive(false);
  if (m_detailTab) m_detailTab->setActive(true);
  // Follows the activation, so the panel is already visible when it refreshes.
  if (m_detail) m_detail->FlushFrame();
}

void EditCinemaView::showFrameTab() {
  // Leaving the detail panel stores what was typed there, as a move inside it would.
  if (m_detailTab && m_detailTab->activeSelf() && m_detail && m_detail->edited() && !m_detail->save()) return;
  if (m_detailTab) m_detailTab->setActive(false);
  if (m_frameTab) m_frameTab->setActive(true);
  if (m_frameSetting) m_frameSetting->refreshTaskList();
}

void EditCinemaView::followFrames(int from, int by) {
  // The limit comes from the frames the copy holds now, so call this after they were inserted or
  // removed. With 5 frames after an insert at 2, from 2 and by 1 turn position 2 into 3 and leave
  // 1 alone. With 3 frames left, from 3 and by -1 turn 3 into 2. The lower bound of 0 keeps the
  // clamp valid for a copy without frames.
  const int last = std::max(0, static_cast<int>(m_tempCinema.m_frames.size()) - 1);
  for (int* position : {&m_curFrameidx, &curFrameIndex, &lastFranmeInde}) {
    if (*position == -99 || *position < from) continue;
    *position = std::clamp(*position + by, 0, last);
  }
}

// ---- speakers ----------------------------------------------------------------------------------

void EditCinemaView::showAddRole() {
  if (addImage) addImage->setActive(!addImage->activeSelf());
}

void EditCinemaView::AddRole() {
  // One entry goes into each list even when an input field is missing, so that names and portraits
  // keep matching positions.
  m_currRoleName.push_back(add_name ? add_name->text() : "");
  m_currRoleHand.push_back(add_icon ? add_icon->text() : "");
  // Only the dropdowns learn of the speaker: the copy keeps what was edited in it.
  if (m_frameSetting) m_frameSetting->refreshSpeakers();
}

// ---- export and exit ---------------------------------------------------------------------------

void EditCinemaView::keyExport() {
  // The check covers both languages before the first file is written, so a fault in the Chinese
  // table also leaves the English file untouched.
  if (std::string fault = m_tables->exportFault(); !fault.empty()) return refuse(authoring_text::kNotExported, fault);
  if (!m_tables->save()) return refuse(authoring_text::kNotWritten);
  report(authoring_text::kExported);
}

void EditCinemaView::keyExit() {
  using vorn::Common::GameData;
  // The editor works on its own tables, so edits that were not exported never reached this one. It
  // is emptied first so that the reload does not add to old entries; a failed reload is logged and
  // the session ends all the same.
  GameData::m_cinemaData.clear();
  try {
    vorn::Common::GameLoader::ParserCinema(GameData::m_cinemaData);
  } catch (const vorn::Common::DataLoadError& e) {
    engine::log::error("the cinema table did not load again: ", e.what());
  }
  authoring_ui::endSession(*this);
}

void EditCinemaView::refuse(const AuthoringText& text, const std::string& detail) {
  authoring_ui::refuse(*this, text, detail);
}

void EditCinemaView::report(const AuthoringText& text, const std::string& detail) {
  authoring_ui::report(*this, text, detail);
}

void EditCinemaView::reflect(engine::Fields<EditCinemaView>& f) {
  // Lists the references and settings a scene can supply under these names. The tables, the
  // working copy and the frame positions are left out because start and showItem set them at run
  // time.
  f.inherit<vorn::UI::BaseUI>()
      .add("m_CinemaContent", &EditCinemaView::m_CinemaContent)
      .add("m_cell", &EditCinemaView::m_cell)
      .add("m_cinemaView", &EditCinemaView::m_cinemaView)
      .add("ju_id", &EditCinemaView::ju_id)
      .add("ju_frame", &EditCinemaView::ju_frame)
      .add("ju_num", &EditCinemaView::ju_num)
      .add("ju_CompletetaskId", &EditCinemaView::ju_CompletetaskId)
      .add("ju_receiveTaskId", &EditCinemaView::ju_receiveTaskId)
      .add("addImage", &EditCinemaView::addImage)
      .add("add_name", &EditCinemaView::add_name)
      .add("add_icon", &EditCinemaView::add_icon)
      .add("roleImage", &EditCinemaView::roleImage)
      .add("m_detail", &EditCinemaView::m_detail)
      .add("m_frameSetting", &EditCinemaView::m_frameSetting)
      .add("m_detailTab", &EditCinemaView::m_detailTab)
      .add("m_frameTab", &EditCinemaView::m_frameTab)
      .add("m_currRoleName", &EditCinemaView::m_currRoleName)
      .add("m_currRoleHand", &EditCinemaView::m_currRoleHand)
      .add("isEdit", &EditCinemaView::isEdit);
}
