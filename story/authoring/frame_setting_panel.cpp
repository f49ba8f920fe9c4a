/*
 * Builds the rows that show and edit the editor's working copy, and writes each accepted edit back
 * into it. The row handlers keep frame, talk and line numbers instead of pointers into the copy,
 * and look the entry up again when they fire. Adding or removing a frame or talk changes those
 * numbers, so it ends in refreshTaskList, which rebuilds both lists; adding or removing a line
 * only refills its talk row and restacks the rows. The copy, the shown frame, the frame to return
 * to and the edit switch belong to the EditCinemaView above the panel, reached through view().
 */
#include "story/authoring/frame_setting_panel.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "story/authoring/authoring_ui.hpp"
#include "story/authoring/edit_cinema_view.hpp"

ENGINE_COMPONENT(FrameSettingPanel)
ENGINE_COMPONENT(frameSettingClass)
ENGINE_COMPONENT(tempClass)

using authoring_ui::partOf;
using engine::GameObject;
using engine::ui::Dropdown;
using engine::ui::InputField;
namespace text = authoring_text;

namespace {

// Speaker name that selects the m_taskItem template in addTalkRow; other names get
// m_taskItem_right.
constexpr const char* kPlayer = "zhujue";

// A numeric field: a whole number is stored, anything else (a lone minus sign while typing)
// is not; `emptyIsZero` stores 0 for an empty text instead.
void onNumber(GameObject* row, const char* path, int shown, bool emptyIsZero, std::function<void(int)> store) {
  // A row whose template lacks this field is skipped, so the rest of the row still works.
  InputField* field = partOf<InputField>(row, path);
  if (!field) return;
  field->setTextWithoutNotify(std::to_string(shown));
  field->onValueChanged.addListener([store = std::move(store), emptyIsZero](const std::string& value) {
    if (value.empty() && emptyIsZero) return store(0);
    // Text that gives no number is logged and the number stored before it stays in the copy.
    if (auto n = authoring_ui::wholeNumber(value)) return store(*n);
    engine::log::error("\"", value, "\" ", text::kNotWhole.chinese);
  });
}

void onText(GameObject* row, const char* path, const std::string& shown, std::function<void(const std::string&)> store) {
  InputField* field = partOf<InputField>(row, path);
  if (!field) return;
  field->setTextWithoutNotify(shown);
  field->onValueChanged.addListener(std::move(store));
}

// Position of the first match, or -1 when the value is absent: in {"a", "b"}, "b" gives 1 and "c"
// gives -1. The dropdowns take that -1 as no choice.
int indexOf(const std::vector<std::string>& list, const std::string& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Gives 0 for a null object or one without a RectTransform, so such a row adds only the gap when
// rows are stacked.
float heightOf(GameObject* go) {
  auto* rect = go ? go->getComponent<engine::ui::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta().y : 0;
}

// Changes the height alone; the width is read back and kept.
void setHeight(GameObject* go, float height) {
  if (auto* rect = go ? go->getComponent<engine::ui::RectTransform>() : nullptr)
    rect->setSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

void FrameSettingPanel::awake() { bindMethod("ReturnFranme", [this] { ReturnFranme(); }); }

// Finds the editor on first use and caches it, which is why the const method casts its constness
// away. The panel must sit below an EditCinemaView, since the result is dereferenced unchecked.
EditCinemaView& FrameSettingPanel::view() const {
  if (!m_view) const_cast<FrameSettingPanel*>(this)->m_view = gameObject()->getComponentInParent<EditCinemaView>();
  return *m_view;
}

// Null when either index is out of range. Negative values are tested before the cast, which would
// turn them into huge positive ones.
TalkCopy* FrameSettingPanel::talkAt(int f, int t) const {
  auto& frames = view().m_tempCinema.m_frames;
  if (f < 0 || static_cast<size_t>(f) >= frames.size()) return nullptr;
  auto& talks = frames[static_cast<size_t>(f)].m_talks;
  return t >= 0 && static_cast<size_t>(t) < talks.size() ? &talks[static_cast<size_t>(t)] : nullptr;
}

// ---- rebuilding --------------------------------------------------------------------------------

void FrameSettingPanel::refreshTaskList() {
  GameObject* frames = m_frameSetPancel ? m_frameSetPancel->gameObject() : nullptr;
  GameObject* talks = m_taskPancel ? m_taskPancel->gameObject() : nullptr;
  authoring_ui::destroyChildren(frames);
  authoring_ui::destroyChildren(talks);
  // Frame rows have a fixed height, so a row's place follows from its index: with 40 plus a gap of
  // 4, frame 2 starts at 88 and three frames need 132.
  const auto& copy = view().m_tempCinema;
  for (size_t f = 0; f < copy.m_frames.size(); ++f)
    addFrameRow(static_cast<int>(f), (kFrameRowHeight + kGap) * static_cast<float>(f));
  setHeight(frames, (kFrameRowHeight + kGap) * static_cast<float>(copy.m_frames.size()));
  // The shown index may lie outside the frames, for instance after a jump to a target that does
  // not exist; the talk list is then left empty with height 0.
  const int shown = view().curFrameIndex;
  float top = 0;
  if (shown >= 0 && static_cast<size_t>(shown) < copy.m_frames.size()) {
    // Talk rows vary in height, so each start is the sum of those before it: a talk with two lines
    // takes 44 + 2 * 34 = 112, and the next one begins at 116.
    for (size_t t = 0; t < copy.m_frames[static_cast<size_t>(shown)].m_talks.size(); ++t)
      top += addTalkRow(shown, static_cast<int>(t), top) + kGap;
  }
  setHeight(talks, top);
}

void FrameSettingPanel::addFrameRow(int f, float top) {
  GameObject* row = authoring_ui::rowFrom(m_frameSetting, m_frameSetPancel->gameObject(), top, std::to_string(f));
  if (!row) return;
  if (auto* index = row->getComponent<frameSettingClass>()) index->curIndex = f;
  // Looks the frame up by number on each call and gives null once f is past the end. Handlers take
  // this lambda by value, so it outlives the building of the row.
  auto frame = [this, f]() -> FrameCopy* {
    auto& frames = view().m_tempCinema.m_frames;
    return static_cast<size_t>(f) < frames.size() ? &frames[static_cast<size_t>(f)] : nullptr;
  };
  // Needs f to be an existing frame, as it is in refreshTaskList's loop. The reference serves only
  // to fill the row; no handler keeps it.
  const FrameCopy& shown = *frame();
  // The edit switch is read at the tap, not when the row is built, so toggling it needs no
  // rebuild.
  authoring_ui::onTap(row, "add", [this, f] {
    if (view().isEdit) insertFrame(f);
  });
  authoring_ui::onTap(row, "del", [this, f] {
    if (view().isEdit) deleteFrame(f);
  });
  // Shows this frame without touching lastFranmeInde, so unlike jump it records no frame to return
  // to.
  authoring_ui::onTap(row, "go", [this, f] {
    if (!view().isEdit) return;
    view().curFrameIndex = f;
    refreshTaskList();
  });
  // The member pointer lets one lambda bind all four numeric fields. The outer lambda captures by
  // reference and runs only while the row is built; the stored inner one captures by value.
  auto number = [&](const char* path, int shownValue, int FrameCopy::*member) {
    onNumber(row, path, shownValue, false, [this, frame, member](int value) {
      if (FrameCopy* fr = frame(); fr && view().isEdit) fr->*member = value;
    });
  };
  number("rep/InputField", shown.m_Goodreputation, &FrameCopy::m_Goodreputation);
  number("badrep/InputField", shown.m_Badreputation, &FrameCopy::m_Badreputation);
  number("itemIdx/InputField", shown.m_removeItemIdx, &FrameCopy::m_removeItemIdx);
  number("itemNum/InputField", shown.m_removeItemNum, &FrameCopy::m_removeItemNum);
  onText(row, "des/InputField", shown.m_des, [this, frame](const std::string& note) {
    if (FrameCopy* fr = frame(); fr && view().isEdit) fr->m_des = note;
  });
  if (auto* label = partOf<engine::ui::Text>(row, "des/Text")) label->setText(std::to_string(f));
  if (auto* shop = partOf<Dropdown>(row, "shop/Dropdown")) {
    // Option 0 is no event, option i event i - 1.
    shop->setValueWithoutNotify(shown.m_eventId + 1);
    shop->onValueChanged.addListener([this, frame](int option) {
      if (FrameCopy* fr = frame(); fr && view().isEdit) fr->m_eventId = option - 1;
    });
  }
}

// Returns the height of the new row, from which refreshTaskList places the next one, or 0 when the
// template gives no row. The talk f, t must exist.
float FrameSettingPanel::addTalkRow(int f, int t, float top) {
  const TalkCopy& talk = *talkAt(f, t);
  // The template is chosen here only. Picking another speaker later refills the row but keeps its
  // template until the next rebuild.
  const std::string& prefab = talk.m_name == kPlayer ? m_taskItem : m_taskItem_right;
  GameObject* row = authoring_ui::rowFrom(prefab, m_taskPancel->gameObject(), top, std::to_string(t));
  if (!row) return 0;
  if (auto* index = row->getComponent<tempClass>()) {
    index->frameIdx = f;
    index->idx = t;
  }
  if (auto* frame = partOf<engine::ui::Text>(row, "frame")) frame->setText(std::to_string(f));
  if (auto* id = partOf<engine::ui::Text>(row, "id")) id->setText(std::to_string(t));
  authoring_ui::onTap(row, "add", [this, f, t] {
    if (view().isEdit) insertTalk(f, t);
  });
  authoring_ui::onTap(row, "del", [this, f, t] {
    if (view().isEdit) deleteTalk(f, t);
  });
  // Fills the dropdowns before their listeners are added below.
  fillSpeakers(row, talk);
  if (auto* name = partOf<Dropdown>(row, "name/Dropdown")) {
    name->onValueChanged.addListener([this, row, f, t](int option) {
      TalkCopy* tk = talkAt(f, t);
      const auto& names = view().m_currRoleName;
      const auto& hands = view().m_currRoleHand;
      // The option can be -1 for no choice, so it is checked before it is used as an index.
      if (!tk || !view().isEdit || option < 0 || static_cast<size_t>(option) >= names.size()) return;
      tk->m_name = names[static_cast<size_t>(option)];
      // Names and portraits are paired by position, so a new speaker also brings its own portrait;
      // a name beyond the end of the portrait list gets an empty one.
      tk->m_icon = static_cast<size_t>(option) < hands.size() ? hands[static_cast<size_t>(option)] : "";
      // Brings portrait dropdown and picture in line with the new speaker. It sets the values
      // without notifying, so this listener is not entered again.
      fillSpeakers(row, *tk);
    });
  }
  if (auto* icon = partOf<Dropdown>(row, "icon/Dropdown")) {
    icon->onValueChanged.addListener([this, row, icon, f, t](int option) {
      TalkCopy* tk = talkAt(f, t);
      if (!tk || !view().isEdit || option < 0 || static_cast<size_t>(option) >= icon->options().size()) return;
      // Reads the choice from the dropdown's own options, the list the index counts in. The
      // speaker stays as it is.
      tk->m_icon = icon->options()[static_cast<size_t>(option)];
      if (auto* hand = partOf<engine::ui::Image>(row, "handImg")) hand->setSprite(tk->m_icon);
    });
  }
  authoring_ui::onTap(row, "addSele", [this, row, f, t] {
    if (view().isEdit) addLine(row, f, t);
  });
  authoring_ui::onTap(row, "delSele", [this, row, f, t] {
    if (view().isEdit) removeLine(row, f, t);
  });
  return fillLines(row, f, t);
}

void FrameSettingPanel::fillSpeakers(GameObject* talkRow, const TalkCopy& talk) {
  const auto& names = view().m_currRoleName;
  const auto& hands = view().m_currRoleHand;
  // A speaker who is none of the list chooses nothing, so that any pick is a change.
  if (auto* name = partOf<Dropdown>(talkRow, "name/Dropdown")) {
    // The options go in before the value, which is an index into the new list.
    name->setOptions(names);
    name->setValueWithoutNotify(indexOf(names, talk.m_name));
  }
  if (auto* icon = partOf<Dropdown>(talkRow, "icon/Dropdown")) {
    icon->setOptions(hands);
    icon->setValueWithoutNotify(indexOf(hands, talk.m_icon));
  }
  if (auto* hand = partOf<engine::ui::Image>(talkRow, "handImg")) hand->setSprite(talk.m_icon);
}

// Rebuilds the line rows of one talk and returns the talk row's new height. It can run repeatedly
// on the same row, because the old lines are destroyed first. Without a lines panel the row keeps
// its height, and that is returned so the stacking still fits.
float FrameSettingPanel::fillLines(GameObject* talkRow, int f, int t) {
  GameObject* lines = talkRow->find("Panel/Panel");
  if (!lines) {
    engine::log::error(talkRow->path(), ": the layout lacks Panel/Panel");
    return heightOf(talkRow);
  }
  authoring_ui::destroyChildren(lines);
  const TalkCopy& talk = *talkAt(f, t);
  for (size_t j = 0; j < talk.m_content.size(); ++j) {
    GameObject* line = authoring_ui::rowFrom(m_talkListItem, lines, kLineRowHeight * static_cast<float>(j), std::to_string(j));
    if (!line) break;
    // These lists may be shorter than the content, so each read below compares j with the list's
    // size first.
    const auto& targets = talk.m_toFrameIdx.get();
    const auto& goods = talk.m_requestGoodReputation.get();
    const auto& bads = talk.m_requestBadReputation.get();
    onText(line, "", talk.m_content[j], [this, f, t, j](const std::string& words) {
      if (TalkCopy* tk = talkAt(f, t)) tk->setWords(j, words);
    });
    onText(line, "zh/InputField", j < talk.m_contentZh.size() ? talk.m_contentZh[j] : "",
           [this, f, t, j](const std::string& words) {
             if (TalkCopy* tk = talkAt(f, t)) tk->setChineseWords(j, words);
           });
    // Clearing the field stores 0, which makes frame 0 the target.
    onNumber(line, "InputField", j < targets.size() ? targets[j] : 0, true, [this, f, t, j](int target) {
      TalkCopy* tk = talkAt(f, t);
      if (!tk) return;
      // A line past the end of the targets gets one, so what is typed is kept.
      if (j >= tk->m_toFrameIdx.size()) {
        std::vector<int> grown = tk->m_toFrameIdx.get();
        grown.resize(j + 1, 0);
        tk->m_toFrameIdx.replace(std::move(grown));
      }
      tk->m_toFrameIdx.setEntry(j, target);
    });
    // Reads the target at the tap, so it follows what was typed since the row was built; a line
    // without a target does nothing.
    authoring_ui::onTap(line, "go", [this, f, t, j] {
      TalkCopy* tk = talkAt(f, t);
      if (tk && j < tk->m_toFrameIdx.size()) jump(tk->m_toFrameIdx[j]);
    });
    // Binds one requirement list, chosen by the member pointer. Unlike the targets these lists do
    // not grow on typing: a line without an entry shows a blank field, and entries appear through
    // addLine.
    auto requirement = [&](const char* path, const std::vector<int>& list, SharedList<int> TalkCopy::*member) {
      onText(line, path, j < list.size() ? std::to_string(list[j]) : "", [this, f, t, j, member](const std::string& value) {
        TalkCopy* tk = talkAt(f, t);
        if (!tk || j >= (tk->*member).size()) return;  // no entry j: nothing is stored
        if (value.empty()) return (tk->*member).setEntry(j, 0);
        if (auto n = authoring_ui::wholeNumber(value)) return (tk->*member).setEntry(j, *n);
        engine::log::error("\"", value, "\" ", text::kNotWhole.chinese);
      });
    };
    requirement("bad/InputField", bads, &TalkCopy::m_requestBadReputation);
    requirement("good/InputField", goods, &TalkCopy::m_requestGoodReputation);
  }
  // Three lines give 44 + 3 * 34 = 146. The height is also stored on the row, where layOutTalkRows
  // reads it.
  const float height = kTalkHeadHeight + kLineRowHeight * static_cast<float>(talk.m_content.size());
  setHeight(talkRow, height);
  return height;
}

// Restacks the existing rows by their current heights, so fillLines has to run first. Rows of 78
// and 112 start at 0 and 82, and the list becomes 198 high.
void FrameSettingPanel::layOutTalkRows() {
  float top = 0;
  for (GameObject* row : authoring_ui::liveChildren(m_taskPancel->gameObject())) {
    authoring_ui::placeRow(row, top);
    top += heightOf(row) + kGap;
  }
  setHeight(m_taskPancel->gameObject(), top);
}

void FrameSettingPanel::refreshSpeakers() {
  if (!m_taskPancel) return;
  for (GameObject* row : authoring_ui::liveChildren(m_taskPancel->gameObject())) {
    // The row's own tempClass tells which talk it shows; a row without one, or whose talk no
    // longer exists, is passed over.
    auto* index = row->getComponent<tempClass>();
    if (const TalkCopy* talk = index ? talkAt(index->frameIdx, index->idx) : nullptr) fillSpeakers(row, *talk);
  }
}

// ---- structural changes ------------------------------------------------------------------------

void FrameSettingPanel::insertFrame(int p) {
  EditCinemaView& v = view();
  // The new frame goes directly after the tapped one. followFrames receives the same position and
  // the shift, +1 here and -1 in deleteFrame.
  v.m_tempCinema.addFrames(p + 1);
  v.followFrames(p + 1, 1);
  // Relies on a new frame having at least one talk. One empty line in each language gives
  // fillLines a row to type in.
  v.m_tempCinema.m_frames[static_cast<size_t>(p + 1)].m_talks[0].setLines({""}, {""});
  refreshTaskList();
}

void FrameSettingPanel::deleteFrame(int p) {
  EditCinemaView& v = view();
  // The last remaining frame cannot be deleted.
  if (authoring_ui::liveChildren(m_frameSetPancel->gameObject()).size() < 2) return v.refuse(text::kFrameRows);
  // A frame that others lead to stays until those targets are changed; the refusal names the
  // frames concerned, such as "2, 5".
  if (std::vector<int> leading = v.m_tempCinema.framesLeadingTo(p); !leading.empty()) {
    std::string list;
    for (int f : leading) list += (list.empty() ? "" : ", ") + std::to_string(f);
    return v.refuse(text::kFrameTargeted, list);
  }
  v.m_tempCinema.removeFrames(p);
  // The frames from p + 1 on have moved down by one: after deleting frame 2, the former 3 is 2.
  v.followFrames(p + 1, -1);
  refreshTaskList();
}

void FrameSettingPanel::insertTalk(int f, int t) {
  auto& talks = view().m_tempCinema.m_frames[static_cast<size_t>(f)];
  engine::log::error("当前增加的是第", f);
  // The new talk goes right after talk t, and the next line fills it at that position.
  talks.addMsg(t + 1);
  talks.m_talks[static_cast<size_t>(t + 1)].setLines({""}, {""});
  refreshTaskList();
}

void FrameSettingPanel::deleteTalk(int f, int t) {
  view().m_tempCinema.m_frames[static_cast<size_t>(f)].removeMsg(t);
  // Rows after t still hold their old numbers in their handlers, so they must be rebuilt.
  refreshTaskList();
}

void FrameSettingPanel::addLine(GameObject* talkRow, int f, int t) {
  TalkCopy* talk = talkAt(f, t);
  if (!talk) return;
  std::vector<std::string> words = talk->m_content.get(), chinese = talk->m_contentZh.get();
  // Brings the Chinese list to the length of the English one, so the two new entries land at the
  // same index: 3 and 1 entries become 3 and 3, then 4 and 4.
  chinese.resize(words.size());
  words.emplace_back();
  chinese.emplace_back();
  // Copied before setLines and written back after it, so the list ends up as built here.
  std::vector<int> targets = talk->m_toFrameIdx.get();
  targets.push_back(0);
  talk->setLines(std::move(words), std::move(chinese));
  talk->m_toFrameIdx.replace(std::move(targets));
  for (SharedList<int>* list : {&talk->m_requestGoodReputation, &talk->m_requestBadReputation}) {
    std::vector<int> grown = list->get();
    // An empty list becomes {0, 0}, one entry per line when a talk grows from one line to two; {4}
    // becomes {4, 0}.
    if (grown.empty()) grown = {0, 0};
    else grown.push_back(0);
    list->replace(std::move(grown));
  }
  // fillLines sets the row's new height, which layOutTalkRows then needs to move the rows below.
  fillLines(talkRow, f, t);
  layOutTalkRows();
}

// Removes the last line, whichever lines were edited, and does nothing when only one is left.
void FrameSettingPanel::removeLine(GameObject* talkRow, int f, int t) {
  TalkCopy* talk = talkAt(f, t);
  if (!talk || talk->m_content.size() < 2) return;
  // Takes its list by value, so the original is untouched, and leaves an empty list empty. Being
  // generic, it serves both texts and numbers.
  auto shortened = [](auto list) {
    if (!list.empty()) list.pop_back();
    return list;
  };
  std::vector<std::string> chinese = talk->m_contentZh.get();
  // Padded to the English length first, so the entry dropped is the one of the last line: with 3
  // and 1 entries, both end with 2.
  chinese.resize(talk->m_content.size());
  talk->setLines(shortened(talk->m_content.get()), shortened(chinese));
  talk->m_toFrameIdx.replace(shortened(talk->m_toFrameIdx.get()));
  talk->m_requestGoodReputation.replace(shortened(talk->m_requestGoodReputation.get()));
  talk->m_requestBadReputation.replace(shortened(talk->m_requestBadReputation.get()));
  fillLines(talkRow, f, t);
  layOutTalkRows();
}

// Remembers only the frame just left, so a second jump replaces the first one's way back. The old
// index must be saved before it is overwritten.
void FrameSettingPanel::jump(int target) {
  view().lastFranmeInde = view().curFrameIndex;
  view().curFrameIndex = target;
  refreshTaskList();
}

void FrameSettingPanel::ReturnFranme() {
  // -99 marks that there is nothing to return to. It is set again after a return, so a second call
  // does nothing.
  if (view().lastFranmeInde == -99) return;
  view().curFrameIndex = view().lastFranmeInde;
  refreshTaskList();
  view().lastFranmeInde = -99;
}

void FrameSettingPanel::reflect(engine::Fields<FrameSettingPanel>& f) {
  // m_view is left out because view() finds it at run time.
  f.add("m_frameSetPancel", &FrameSettingPanel::m_frameSetPancel)
      .add("m_frameSetting", &FrameSettingPanel::m_frameSetting)
      .add("m_taskPancel", &FrameSettingPanel::m_taskPancel)
      .add("m_taskItem", &FrameSettingPanel::m_taskItem)
      .add("m_taskItem_right", &FrameSettingPanel::m_taskItem_right)
      .add("m_talkListItem", &FrameSettingPanel::m_talkListItem);
}
