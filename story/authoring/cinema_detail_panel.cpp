/*
 * Turns the inputs of a cinema editing panel into changes of the view's m_tempCinema and back. The
 * view owns the position, m_curFrameidx and m_curMsgidx, which decides where save writes, so a
 * move has to save before it changes either index. A refresh runs the other way: FlushFrame
 * rebuilds the cells and goes through selectFrame to showFrameFields and FlushMsg, while a newly
 * added frame or talk gets blank inputs from initCinemaView instead. Filling uses the setters that
 * do not notify, so m_edited stands for input by the user. Row changes live in the inputs alone
 * until the next save.
 */
#include "story/authoring/cinema_detail_panel.hpp"

#include <optional>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "story/authoring/authoring_ui.hpp"
#include "story/authoring/edit_cinema_view.hpp"

ENGINE_COMPONENT(CinemaDetailPanel)

using authoring_ui::partOf;
using engine::GameObject;
using engine::ui::InputField;
namespace text = authoring_text;

namespace {

// The index counts from 0 and the shown page from 1: page(0, 3) gives "1/3".
std::string page(int current, size_t count) { return std::to_string(current + 1) + "/" + std::to_string(count); }

std::string textOf(const engine::Ref<InputField>& field) { return field ? field->text() : std::string(); }

void setText(const engine::Ref<InputField>& field, const std::string& value) {
  if (field) field->setTextWithoutNotify(value);
}

InputField* rowInput(GameObject* row, const char* path) { return partOf<InputField>(row, path); }
// A row without this input reads as empty, so save refuses it as missing where the value is
// required.
std::string rowText(GameObject* row, const char* path) {
  InputField* field = rowInput(row, path);
  return field ? field->text() : "";
}
void setRowText(GameObject* row, const char* path, const std::string& value) {
  if (InputField* field = rowInput(row, path)) field->setTextWithoutNotify(value);
}

// Paths below a row, shared by watching, copying and clearing; an input left out here would keep
// old text and not mark the panel as edited.
constexpr const char* kRowInputs[] = {"InputField", "zh/InputField", "goto/InputField", "repNeed/InputField",
                                      "badNeed/InputField"};

// The checks of save, in their order: the first that fails refuses with its text.
class Checks {
 public:
  explicit Checks(EditCinemaView& view) : m_view(view) {}

  // The text; nullopt (refused) when it is empty.
  std::optional<std::string> filled(const std::string& value, const AuthoringText& missing) {
    if (value.empty()) {
      m_view.refuse(missing);
      return std::nullopt;
    }
    return value;
  }
  // A whole number; nullopt (refused) when empty or not one.
  std::optional<int> number(const std::string& value, const AuthoringText& missing) {
    // Empty and malformed text are told apart: the first gets the caller's own message, the second
    // a common one quoting what was typed.
    if (value.empty()) {
      m_view.refuse(missing);
      return std::nullopt;
    }
    std::optional<int> n = authoring_ui::wholeNumber(value);
    if (!n) m_view.refuse(text::kNotWhole, "\"" + value + "\"");
    return n;
  }
  // Returns false so that save can refuse and leave in one statement.
  bool refuse(const AuthoringText& why, const std::string& detail = "") {
    m_view.refuse(why, detail);
    return false;
  }

 private:
  EditCinemaView& m_view;
};

// One row's inputs, held here until every check has passed. good and bad stay 0 for a single line,
// whose requirements are not read.
struct RowValues {
  std::string words, chinese;
  int target = 0, good = 0, bad = 0;
};

}  // namespace

void CinemaDetailPanel::awake() {
  // These handlers take no arguments and are bound by name. Those that need a row or a cell, such
  // as keyRemoveChoose and keySelectedFrame, are attached with onTap when the rows are wired or
  // the cells built.
  bindMethod("keyNextMsg", [this] { keyNextMsg(); });
  bindMethod("keyBeforeMsg", [this] { keyBeforeMsg(); });
  bindMethod("keyNextFrame", [this] { keyNextFrame(); });
  bindMethod("keyBeforeFrame", [this] { keyBeforeFrame(); });
  bindMethod("keyAddFrame", [this] { keyAddFrame(); });
  bindMethod("keyRemoveFrame", [this] { keyRemoveFrame(); });
  bindMethod("keyAddMsg", [this] { keyAddMsg(); });
  bindMethod("keyRemoveMsg", [this] { keyRemoveMsg(); });
  bindMethod("keyAddChoose", [this] { keyAddChoose(); });
  bindMethod("keyExitDetail", [this] { keyExitDetail(); });
}

void CinemaDetailPanel::start() {
  // The list's height before it is stretched for extra cells. FlushFrame adds to this base each
  // time, so repeated refreshes do not pile up.
  if (m_frameListContent) m_frameListHeight = m_frameListContent->sizeDelta().y;
  auto edited = [this](const std::string&) { m_edited = true; };
  for (auto* field : {&m_rep, &m_badrep, &m_itemidx, &m_itemNum, &m_name, &m_icon})
    if (*field) (*field)->onValueChanged.addListener(edited);
  EditCinemaView& v = view();
  if (v.ju_frame) v.ju_frame->onValueChanged.addListener(edited);
  if (m_eventDrop) m_eventDrop->onValueChanged.addListener([this](int) { m_edited = true; });
  // Covers the rows present now; resizeRows watches the ones it adds later.
  for (GameObject* row : rows()) watchRow(row);
  wireRemoveButtons();
}

void CinemaDetailPanel::watchRow(GameObject* row) {
  for (const char* path : kRowInputs)
    if (InputField* field = rowInput(row, path)) field->onValueChanged.addListener([this](const std::string&) { m_edited = true; });
}

// Looked up on first use and then kept. The panel has to sit under an EditCinemaView, because the
// result is dereferenced without a test.
EditCinemaView& CinemaDetailPanel::view() const {
  if (!m_view) const_cast<CinemaDetailPanel*>(this)->m_view = gameObject()->getComponentInParent<EditCinemaView>();
  return *m_view;
}

// Null when the index is outside the frames. The pointer leads into the m_frames vector, so it
// must not be used after a frame is added or removed; save changes neither the count nor the place
// of frames and may run while it is held.
FrameCopy* CinemaDetailPanel::currentFrame() const {
  auto& frames = view().m_tempCinema.m_frames;
  const int f = view().m_curFrameidx;
  return f >= 0 && static_cast<size_t>(f) < frames.size() ? &frames[static_cast<size_t>(f)] : nullptr;
}

// Null also when the frame has no talks, which save takes as leave to skip the speaker and row
// inputs.
TalkCopy* CinemaDetailPanel::currentTalk() const {
  FrameCopy* frame = currentFrame();
  const int t = view().m_curMsgidx;
  return frame && t >= 0 && static_cast<size_t>(t) < frame->m_talks.size() ? &frame->m_talks[static_cast<size_t>(t)]
                                                                           : nullptr;
}

// ---- save --------------------------------------------------------------------------------------

bool CinemaDetailPanel::save() {
  EditCinemaView& v = view();
  CinemaDataStruct& copy = v.m_tempCinema;
  Checks check(v);
  const std::optional<int> id = authoring_ui::wholeNumber(textOf(v.ju_id));
  // The cinema typed in ju_id has to exist in the view's data before anything else is checked.
  if (!id || !v.cinemaData().contains(*id)) return check.refuse(text::kNoSuchCinema);
  const auto start = check.number(textOf(v.ju_frame), text::kStartFrame);
  if (!start) return false;
  const auto people = check.number(textOf(v.ju_num), text::kPeople);
  if (!people) return false;
  const auto completed = check.number(textOf(v.ju_CompletetaskId), text::kCompletedTask);
  if (!completed) return false;
  const auto received = check.number(textOf(v.ju_receiveTaskId), text::kReceivedTask);
  if (!received) return false;
  FrameCopy* frame = currentFrame();
  if (!frame) return false;
  const auto good = check.number(textOf(m_rep), text::kGood);
  if (!good) return false;
  const auto bad = check.number(textOf(m_badrep), text::kBad);
  if (!bad) return false;
  const auto item = check.number(textOf(m_itemidx), text::kItem);
  if (!item) return false;
  const auto count = check.number(textOf(m_itemNum), text::kItemCount);
  if (!count) return false;
  TalkCopy* talk = currentTalk();
  std::optional<std::string> icon, name;
  std::vector<RowValues> values;
  if (talk) {
    if (!(icon = check.filled(textOf(m_icon), text::kPortrait))) return false;
    if (!(name = check.filled(textOf(m_name), text::kSpeaker))) return false;
    const std::vector<GameObject*> all = rows();
    // Two or more rows make a choice; one row is a plain line.
    const bool choice = all.size() >= 2;
    for (GameObject* row : all) {
      RowValues& r = values.emplace_back();
      auto words = check.filled(rowText(row, "InputField"), text::kWords);
      if (!words) return false;
      r.words = *words;
      r.chinese = rowText(row, "zh/InputField");
      auto target = check.number(rowText(row, "goto/InputField"), text::kGoto);
      if (!target) return false;
      // A target has to name an existing frame: with 3 frames, 0 to 2 pass and 3 is refused. The
      // negative test comes first because the cast would turn -1 into a huge number.
      if (*target < 0 || static_cast<size_t>(*target) >= copy.m_frames.size())
        return check.refuse(text::kBadGoto, std::to_string(*target));
      r.target = *target;
      // A plain line has no requirements, so its two inputs may stay blank, as FlushMsg leaves
      // them when the lists are empty.
      if (!choice) continue;
      auto needGood = check.number(rowText(row, "repNeed/InputField"), text::kGoodNeed);
      if (!needGood) return false;
      auto needBad = check.number(rowText(row, "badNeed/InputField"), text::kBadNeed);
      if (!needBad) return false;
      r.good = *needGood;
      r.bad = *needBad;
    }
  }
  // Everything passed: store it all.
  m_edited = false;
  // From here on nothing can refuse. A return of false added below this point would leave the copy
  // half stored.
  copy.m_startFrame = *start;
  copy.m_talkPeopleNum = *people;
  copy.m_compeletTarkIdx = *completed;
  copy.m_receiveTaskIdx = *received;
  frame->m_Goodreputation = *good;
  frame->m_Badreputation = *bad;
  frame->m_removeItemIdx = *item;
  frame->m_removeItemNum = *count;
  // Option 0 means no event and is stored as -1; option 3 is stored as event 2. showFrameFields
  // adds the 1 back.
  if (m_eventDrop) frame->m_eventId = m_eventDrop->value() - 1;
  if (!talk) return true;
  talk->m_icon = *icon;
  talk->m_name = *name;
  std::vector<std::string> words, chinese;
  std::vector<int> targets, goods, bads;
  // Row i supplies entry i of every list, so words, targets and requirements stay matched by
  // position.
  for (const RowValues& r : values) {
    words.push_back(r.words);
    chinese.push_back(r.chinese);
    targets.push_back(r.target);
    goods.push_back(r.good);
    bads.push_back(r.bad);
  }
  const bool choice = values.size() >= 2;
  talk->setLines(std::move(words), std::move(chinese));
  talk->m_toFrameIdx.replace(std::move(targets));
  // A plain line gets empty requirement lists, not a single 0, so cutting a choice down to one row
  // drops its old requirements.
  talk->m_requestGoodReputation.replace(choice ? std::move(goods) : std::vector<int>{});
  talk->m_requestBadReputation.replace(choice ? std::move(bads) : std::vector<int>{});
  return true;
}

// ---- moves -------------------------------------------------------------------------------------

void CinemaDetailPanel::keyNextMsg() {
  FrameCopy* frame = currentFrame();
  // The bound is tested before save, so pressing next on the last talk neither stores nor refuses
  // anything.
  if (!frame || static_cast<size_t>(view().m_curMsgidx + 1) >= frame->m_talks.size() || !save()) return;
  ++view().m_curMsgidx;
  FlushMsg();
}

void CinemaDetailPanel::keyBeforeMsg() {
  if (view().m_curMsgidx <= 0 || !save()) return;
  --view().m_curMsgidx;
  FlushMsg();
}

void CinemaDetailPanel::keyNextFrame() {
  if (static_cast<size_t>(view().m_curFrameidx + 1) >= view().m_tempCinema.m_frames.size() || !save()) return;
  ++view().m_curFrameidx;
  // The old talk index may not exist in the next frame, so each change of frame starts at its
  // first talk.
  view().m_curMsgidx = 0;
  FlushFrame();
}

void CinemaDetailPanel::keyBeforeFrame() {
  if (view().m_curFrameidx <= 0 || !save()) return;
  --view().m_curFrameidx;
  view().m_curMsgidx = 0;
  FlushFrame();
}

// Saving comes first, while m_curFrameidx still names the frame the inputs belong to. With frame 2
// shown, the new one goes in at 3 and the old 3 becomes 4. Its inputs start blank, and save
// refuses until the required ones are filled.
void CinemaDetailPanel::keyAddFrame() {
  if (!save()) return;
  EditCinemaView& v = view();
  const int at = v.m_curFrameidx + 1;
  v.m_tempCinema.addFrames(at);
  v.followFrames(at, 1);
  v.m_curFrameidx = at;
  v.m_curMsgidx = 0;
  initCinemaView(false, true);
}

// Shared by both ways of removing a frame. It refuses when talks of other frames lead here and
// lists those frames, for example "1, 4". Choosing which frame to show next is left to the caller.
bool CinemaDetailPanel::removeFrameAt(int frame) {
  CinemaDataStruct& copy = view().m_tempCinema;
  if (std::vector<int> leading = copy.framesLeadingTo(frame); !leading.empty()) {
    std::string list;
    for (int f : leading) list += (list.empty() ? "" : ", ") + std::to_string(f);
    view().refuse(text::kFrameTargeted, list);
    return false;
  }
  if (!copy.removeFrames(frame)) return false;
  // The frames behind the removed one move down by one: when frame 2 goes, those from 3 on shift
  // by -1.
  view().followFrames(frame + 1, -1);
  return true;
}

// Removes the shown frame without saving, so what was typed for it is not stored first, and goes
// back to frame 0.
void CinemaDetailPanel::keyRemoveFrame() {
  if (view().m_tempCinema.m_frames.size() <= 1) return view().refuse(text::kOneFrame);
  if (!removeFrameAt(view().m_curFrameidx)) return;
  view().m_curFrameidx = 0;
  view().m_curMsgidx = 0;
  FlushFrame();
}

void CinemaDetailPanel::keyRemoveFrame(int frame) {
  CinemaDataStruct& copy = view().m_tempCinema;
  if (copy.m_frames.size() <= 1) return;
  m_curselected = nullptr;
  if (!removeFrameAt(frame)) return;
  // Removing the last frame while it is shown leaves the index past the end: with 3 frames and
  // index 2, 2 frames remain, so the panel goes to frame 0.
  if (static_cast<size_t>(view().m_curFrameidx) >= copy.m_frames.size()) view().m_curFrameidx = 0;
  FlushFrame();
}

void CinemaDetailPanel::keyAddMsg() {
  FrameCopy* frame = currentFrame();
  if (!frame || !save()) return;
  // A frame whose talks were all taken away (the frame-setting panel allows it) gets its first.
  view().m_curMsgidx = frame->m_talks.empty() ? 0 : view().m_curMsgidx + 1;
  // The frame pointer taken before save still holds, since save leaves m_frames in place. The new
  // talk goes right behind the one just saved.
  frame->addMsg(view().m_curMsgidx);
  initCinemaView(false, false);
}

// The last talk cannot be removed here. Nothing is saved first, and the frame's first talk is
// shown afterwards.
void CinemaDetailPanel::keyRemoveMsg() {
  FrameCopy* frame = currentFrame();
  if (!frame || frame->m_talks.size() <= 1) return view().refuse(text::kOneTalk);
  frame->removeMsg(view().m_curMsgidx);
  view().m_curMsgidx = 0;
  FlushMsg();
}

// A refused save keeps the panel open, so the wrong input can be corrected.
void CinemaDetailPanel::keyExitDetail() {
  if (!save()) return;
  if (view().m_cinemaView) view().m_cinemaView->setActive(false);
  view().updateList();
}

// Save must precede selectFrame, which changes m_curFrameidx; the other way round, the old frame's
// inputs would be written into the new one.
void CinemaDetailPanel::keySelectedFrame(int frame, engine::ui::Button* button) {
  if (!save()) return;
  selectFrame(frame, button);
}

// ---- rows --------------------------------------------------------------------------------------

std::vector<GameObject*> CinemaDetailPanel::rows() const {
  return authoring_ui::liveChildren(m_inputValues.get());
}

// Numbers and places the rows by their order in rows(): the third is named "2" and sits at offset
// 68, and three rows make the content 102 high. Run it after any row comes or goes.
void CinemaDetailPanel::layOutRows() {
  std::vector<GameObject*> all = rows();
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->setName(std::to_string(i));
    authoring_ui::placeRow(all[i], kRowHeight * static_cast<float>(i));
  }
  if (auto* content = m_inputValues ? m_inputValues->getComponent<engine::ui::RectTransform>() : nullptr)
    content->setSizeDelta({content->sizeDelta().x, kRowHeight * static_cast<float>(all.size())});
}

void CinemaDetailPanel::resizeRows(size_t n) {
  std::vector<GameObject*> all = rows();
  // The first row is the source of the texts for added rows, so without one there is nothing to
  // extend.
  if (all.empty()) return;
  for (size_t i = all.size(); i < std::max<size_t>(n, 1); ++i) {
    // Created at offset 0 with no name; layOutRows gives it both at the end.
    GameObject* row = authoring_ui::rowFrom(m_inputRow, m_inputValues.get(), 0, "");
    if (!row) break;
    watchRow(row);
    for (const char* path : kRowInputs) setRowText(row, path, rowText(all[0], path));
  }
  // Takes rows from the end: with 4 rows and n = 2, rows 3 and 2 go. An n of 0 counts as 1, which
  // keeps the first row.
  for (size_t i = all.size(); i-- > std::max<size_t>(n, 1);) authoring_ui::discard(all[i]);
  layOutRows();
}

// Each handler holds its row's number as it was when wired, so this has to run again after rows
// come or go. If row 0 of three goes, the old row 2 becomes row 1 and its handler must pass 1.
void CinemaDetailPanel::wireRemoveButtons() {
  std::vector<GameObject*> all = rows();
  for (size_t i = 0; i < all.size(); ++i) {
    authoring_ui::onTap(all[i], "remove", [this, row = static_cast<int>(i)] { keyRemoveChoose(row); });
  }
}

void CinemaDetailPanel::keyAddChoose() {
  std::vector<GameObject*> all = rows();
  if (all.empty()) return;
  resizeRows(all.size() + 1);
  // Each "remove" takes its own row away (not the last one, whatever stood beside it).
  wireRemoveButtons();
}

// Takes away only the row of inputs; the talk in the copy keeps its entry until save replaces the
// lists. The remaining rows are then renumbered before their buttons are wired to the new numbers.
void CinemaDetailPanel::keyRemoveChoose(int row) {
  std::vector<GameObject*> all = rows();
  if (all.size() < 2) return view().refuse(text::kOneLine);
  if (row < 0 || static_cast<size_t>(row) >= all.size()) return;
  authoring_ui::discard(all[static_cast<size_t>(row)]);
  layOutRows();
  wireRemoveButtons();
}

// ---- showing -----------------------------------------------------------------------------------

void CinemaDetailPanel::FlushFrame() {
  EditCinemaView& v = view();
  const auto& frames = v.m_tempCinema.m_frames;
  if (frames.empty()) return;
  // Brings an index left over from a longer list back into range; the empty case has returned
  // already, so the upper bound is at least 0.
  v.m_curFrameidx = std::clamp(v.m_curFrameidx, 0, static_cast<int>(frames.size()) - 1);
  if (m_frameListContent) {
    // The base height serves up to 10 cells, and each further one adds kCellHeight: 12 frames add
    // 60.
    const float extra = frames.size() > 10 ? kCellHeight * static_cast<float>(frames.size() - 10) : 0;
    m_frameListContent->setSizeDelta({m_frameListContent->sizeDelta().x, m_frameListHeight + extra});
  }
  for (auto& cell : m_frameobjcells)
    if (cell) authoring_ui::discard(cell.get());
  m_frameobjcells.clear();
  // The selected button belonged to a cell just discarded, so selectFrame must not try to enable
  // it again.
  m_curselected = nullptr;
  engine::ui::Button* current = nullptr;
  for (size_t i = 0; i < frames.size(); ++i) {
    GameObject* cell = authoring_ui::rowFrom(m_frameCell, m_frameListContent ? m_frameListContent->gameObject() : nullptr,
                                             kCellHeight * static_cast<float>(i), std::to_string(i));
    if (!cell) return;
    // A copy per cell, so that each handler keeps its own frame number after the loop moves on.
    const int frame = static_cast<int>(i);
    if (auto* id = partOf<engine::ui::Text>(cell, "frame_id")) id->setText(std::to_string(frames[i].m_Id));
    auto* select = partOf<engine::ui::Button>(cell, "");
    authoring_ui::onTap(cell, "", [this, frame, select] { keySelectedFrame(frame, select); });
    authoring_ui::onTap(cell, "Button", [this, frame] { keyRemoveFrame(frame); });
    m_frameobjcells.emplace_back(cell);
    if (frame == v.m_curFrameidx) current = select;
  }
  // Calls selectFrame directly because keySelectedFrame would save first, and the inputs may still
  // show another frame, such as one just removed.
  selectFrame(v.m_curFrameidx, current);
}

// Shows a frame without saving. The chosen cell's button is disabled and the previous one enabled
// again. Both indices are set before the function that reads them: m_curFrameidx for
// showFrameFields, m_curMsgidx for FlushMsg.
void CinemaDetailPanel::selectFrame(int frame, engine::ui::Button* button) {
  if (m_curselected) m_curselected->setInteractable(true);
  m_curselected = button;
  if (button) button->setInteractable(false);
  view().m_curFrameidx = frame;
  showFrameFields();
  view().m_curMsgidx = 0;
  FlushMsg();
}

void CinemaDetailPanel::showFrameFields() {
  const FrameCopy* frame = currentFrame();
  if (!frame) return;
  if (m_framePage) m_framePage->setText(page(view().m_curFrameidx, view().m_tempCinema.m_frames.size()));
  setText(m_rep, std::to_string(frame->m_Goodreputation));
  setText(m_badrep, std::to_string(frame->m_Badreputation));
  setText(m_itemidx, std::to_string(frame->m_removeItemIdx));
  setText(m_itemNum, std::to_string(frame->m_removeItemNum));
  if (m_eventDrop) m_eventDrop->setValueWithoutNotify(frame->m_eventId + 1);
  m_edited = false;
}

void CinemaDetailPanel::FlushMsg() {
  const FrameCopy* frame = currentFrame();
  // A frame without talks shows one row with no words. Save accepts this state, since it checks
  // speaker and rows only when there is a current talk.
  if (!frame || frame->m_talks.empty()) {
    if (m_msgPage) m_msgPage->setText("0/0");
    setText(m_name, "");
    setText(m_icon, "");
    resizeRows(1);
    if (!rows().empty()) setRowText(rows()[0], "InputField", "");
    return;
  }
  // Needs m_curMsgidx to be within the frame's talks, as currentTalk() would otherwise be null
  // here; callers set it to 0 or step it inside the bounds first.
  const TalkCopy& talk = *currentTalk();
  if (m_msgPage) m_msgPage->setText(page(view().m_curMsgidx, frame->m_talks.size()));
  setText(m_name, talk.m_name);
  setText(m_icon, talk.m_icon);
  resizeRows(talk.m_content.size());
  const std::vector<GameObject*> all = rows();
  // The other lists may be shorter than the content. Missing Chinese words and requirements show
  // as blank, and a missing target shows the current frame's own number.
  for (size_t i = 0; i < talk.m_content.size() && i < all.size(); ++i) {
    const auto& targets = talk.m_toFrameIdx.get();
    const auto& goods = talk.m_requestGoodReputation.get();
    const auto& bads = talk.m_requestBadReputation.get();
    setRowText(all[i], "InputField", talk.m_content[i]);
    setRowText(all[i], "zh/InputField", i < talk.m_contentZh.size() ? talk.m_contentZh[i] : "");
    setRowText(all[i], "goto/InputField", std::to_string(i < targets.size() ? targets[i] : view().m_curFrameidx));
    setRowText(all[i], "repNeed/InputField", i < goods.size() ? std::to_string(goods[i]) : "");
    setRowText(all[i], "badNeed/InputField", i < bads.size() ? std::to_string(bads[i]) : "");
  }
  wireRemoveButtons();
  m_edited = false;
}

// Blanks the inputs rather than filling them from the copy. Because save refuses empty required
// inputs, the record defaults of a new talk are not taken over unseen: the user has to type each
// value.
void CinemaDetailPanel::initCinemaView(bool cinema, bool frame) {
  EditCinemaView& v = view();
  const FrameCopy* current = currentFrame();
  if (m_msgPage) m_msgPage->setText(page(v.m_curMsgidx, current ? current->m_talks.size() : 0));
  setText(m_name, "");
  setText(m_icon, "");
  resizeRows(1);
  if (!rows().empty())
    for (const char* path : kRowInputs) setRowText(rows()[0], path, "");
  wireRemoveButtons();
  if (frame) {
    if (m_framePage) m_framePage->setText(page(v.m_curFrameidx, v.m_tempCinema.m_frames.size()));
    for (auto* field : {&m_rep, &m_badrep, &m_itemidx, &m_itemNum}) setText(*field, "");
    // The dropdown shows the new frame's own event (none), not the previous frame's, which the
    // next save would otherwise copy into the new frame.
    if (m_eventDrop) m_eventDrop->setValueWithoutNotify(0);
  }
  if (cinema) {
    // The id is filled in even though the other inputs are cleared, because save looks the cinema
    // up by this text.
    setText(v.ju_id, std::to_string(v.m_curIdx));
    for (auto* field : {&v.ju_frame, &v.ju_num, &v.ju_CompletetaskId, &v.ju_receiveTaskId}) setText(*field, "");
  }
  m_edited = false;
}

// Registers the references to the panel's parts and the two prefab paths by name. Running state
// such as m_curselected, m_frameobjcells and m_edited is left out, since the code above sets it
// while the panel is used.
void CinemaDetailPanel::reflect(engine::Fields<CinemaDetailPanel>& f) {
  f.add("m_framePage", &CinemaDetailPanel::m_framePage)
      .add("m_frameListContent", &CinemaDetailPanel::m_frameListContent)
      .add("m_frameCell", &CinemaDetailPanel::m_frameCell)
      .add("m_rep", &CinemaDetailPanel::m_rep)
      .add("m_badrep", &CinemaDetailPanel::m_badrep)
      .add("m_itemidx", &CinemaDetailPanel::m_itemidx)
      .add("m_itemNum", &CinemaDetailPanel::m_itemNum)
      .add("m_eventDrop", &CinemaDetailPanel::m_eventDrop)
      .add("m_msgPage", &CinemaDetailPanel::m_msgPage)
      .add("m_name", &CinemaDetailPanel::m_name)
      .add("m_icon", &CinemaDetailPanel::m_icon)
      .add("m_inputValues", &CinemaDetailPanel::m_inputValues)
      .add("m_inputRow", &CinemaDetailPanel::m_inputRow);
}
