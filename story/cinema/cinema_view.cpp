/*
 * Plays one cinema as a chain of frames and lines. initViewFinish enters the start frame,
 * nextFrame applies its reputation change and raises the callbacks, and nextTalk steps to the next
 * line and hands it to showBubble or showChoice. A tap or a picked option takes a target frame
 * from the line to goToTarget, which steps on within the frame or enters another. The position is
 * held in m_curFrameIdx and m_curMsgIdx, and the table is looked up anew from them. Callbacks and
 * task hand-overs can end the cinema in the middle of a step, so the steppers test m_completed
 * again after them.
 */
#include "story/cinema/cinema_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cinema/utf8_width.hpp"
#include "world/control/game_control.hpp"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::GameData;
using vorn::Common::TalkMsg;

namespace {

constexpr float kGoodFloatSeconds = 1.2f;
constexpr float kBadFloatSeconds = 0.8f;
constexpr float kRowHeight = 34;
// Once the list moves no faster than this in either direction after a drag, update stops it and
// lets it snap.
constexpr float kSettleVelocity = 20;
constexpr float kScrollSettleSeconds = 0.1f;
// A bubble counts as read once its lower edge is more than this far above the viewport's lower
// edge.
constexpr float kReadEdge = 5;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kPlayerName = "zhujue";

// A substring test, so a name with something added around the template's name still matches. Cells
// with neither name are left out of the read marking.
bool isBubble(const GameObject* cell) {
  const std::string& name = cell->name();
  return name.find("npcmsg") != std::string::npos || name.find("rolemsg") != std::string::npos;
}

// Read bubbles are grey and a little smaller, the one being read white and full size.
void markRead(GameObject* cell, bool read) {
  if (GameObject* image = cell->findChild("Image"))
    if (auto* img = image->getComponent<Image>()) img->setColor(read ? kGrey : engine::Color::white());
  cell->transform().setLocalScale(read ? engine::Vec2{0.9f, 0.9f} : engine::Vec2{1, 1});
}

Text* textAt(GameObject* root, std::string_view path) {
  GameObject* node = root ? root->find(path) : nullptr;
  return node ? node->getComponent<Text>() : nullptr;
}

// Takes the lowest of all four corners, so the result does not depend on the order in which they
// are delivered.
float lowerEdge(const RectTransform& rect) {
  engine::Vec2 corners[4];
  rect.worldCorners(corners);
  return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

// Only the plus has to be added, since to_string writes the minus itself: 3 gives "+3", -2 gives
// "-2" and 0 gives "0".
std::string signedText(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

}  // namespace

void CinemaView::CinemaIdx(int idx) {
  if (m_cinemaIdx != idx || m_cinemaIdx == -1) m_cinemaIdx = idx;
}

void CinemaView::addCinemaEndCallback(std::function<void(int)> callback) { m_cinemaCallback.add(std::move(callback)); }
void CinemaView::addFrameChooseCallback(std::function<void(int, int)> callback) {
  m_frameCallback.add(std::move(callback));
}
void CinemaView::addTalkCallback(std::function<void(int, int, int)> callback) { m_talkCallback.add(std::move(callback)); }
void CinemaView::addFrameEventCallBack(std::function<void(int, int)> callback) {
  m_cinemaEventCallback.add(std::move(callback));
}

void CinemaView::setMoveStickEnabled(bool enabled) {
  if (GameView* hud = world_links::hud())
    if (engine::Component* stick = hud->m_moveStick.get()) stick->setEnabled(enabled);
}

void CinemaView::awake() {
  BaseUI::awake();
  // Pairs with onDisable, which turns the stick on again.
  setMoveStickEnabled(false);
}

void CinemaView::onDisable() {
  setMoveStickEnabled(true);
  BaseUI::onDisable();
}

void CinemaView::initView(std::shared_ptr<vorn::UI::uiParam>) {}

void CinemaView::start() {
  m_isActive = true;
  if (m_viewCinemaIdx < 0) m_viewCinemaIdx = m_cinemaIdx;
  BaseUI::start();
  writeTotals();
  // The scroll view is expected on the content's direct parent. Without it m_scrollRect stays
  // empty, and the drag, snap and read-marking steps do nothing.
  if (m_msgContent && m_msgContent->gameObject()->parent())
    m_scrollRect = m_msgContent->gameObject()->parent()->getComponent<CustomScrollRect>();
  if (CustomScrollRect* scroll = m_scrollRect.get()) {
    engine::Ref<CinemaView> self(this);
    // The release only arms the snap. The list may still be gliding, so update waits for it to
    // slow down before OnScrollEnd picks a resting place.
    scroll->OnEndDragHandler.addListener([self](float, float) {
      if (self) self->m_recodeSpd = true;
    });
    scroll->OnStartDragHandler.addListener([self](float, float) {
      if (!self) return;
      // A new drag cancels a snap that is still waiting and kills one already running, which would
      // otherwise pull the content against the drag.
      self->m_recodeSpd = false;
      if (self->m_msgContent) engine::tween::kill(&self->m_msgContent->transform());
    });
    scroll->onValueChanged.addListener([self](engine::Vec2 v) {
      if (self) self->OnValueChanged(v);
    });
  }
  for (GameObject* advance : {m_panelButton.get(), m_listButton.get()})
    if (auto* button = advance ? advance->getComponent<Button>() : nullptr) {
      // The listener holds a Ref and tests it, so a click arriving after the view has gone does
      // nothing.
      engine::Ref<CinemaView> self(this);
      button->onClick.addListener([self] {
        if (self) self->keyPanel();
      });
    }
}

void CinemaView::setAdvanceEnabled(bool enabled) {
  for (GameObject* advance : {m_panelButton.get(), m_listButton.get()})
    if (auto* button = advance ? advance->getComponent<Button>() : nullptr) button->setInteractable(enabled);
}

void CinemaView::writeTotals() {
  if (m_badNum) m_badNum->setText(std::to_string(PlayerData::getBadReputation()));
  if (m_goodNum) m_goodNum->setText(std::to_string(PlayerData::getReputation()));
}

const CinemaData* CinemaView::cinema() const {
  // Looked up on each call instead of being kept, so no pointer into the table has to survive a
  // callback or a reload.
  const auto* found = GameData::m_cinemaData.find(m_viewCinemaIdx);
  return found ? found->get() : nullptr;
}

const CinemaFrame* CinemaView::currentFrame() const {
  const CinemaData* c = cinema();
  if (!c || m_curFrameIdx < 0 || static_cast<size_t>(m_curFrameIdx) >= c->m_frames.size()) return nullptr;
  return &c->m_frames[static_cast<size_t>(m_curFrameIdx)];
}

const TalkMsg* CinemaView::currentLine() const {
  const CinemaFrame* f = currentFrame();
  // The index is -1 between entering a frame and its first line, and equals the line count once
  // the lines are used up. Both give null, which makes keyPanel and chooseOption ignore the input.
  if (!f || m_curMsgIdx < 0 || static_cast<size_t>(m_curMsgIdx) >= f->m_talks.size()) return nullptr;
  return &f->m_talks[static_cast<size_t>(m_curMsgIdx)];
}

engine::Routine CinemaView::initViewFinish() {
  co_await engine::nextFrame();
  // The content starts as high as the viewport, so the first cell can lie on the lower edge with
  // room above it. appendCell counts on this and does not grow the content for the first cell.
  if (m_msgContent && m_scrollRect)
    if (RectTransform* viewport = m_scrollRect->viewport())
      m_msgContent->setSizeWithCurrentAnchors(engine::ui::Axis::Vertical, viewport->height());
  const CinemaData* c = cinema();
  if (!c) {
    // The opener checked the id; a table reloaded since may have lost it. Nothing may wait for ever.
    engine::log::error("CinemaView: no cinema ", m_viewCinemaIdx, " in the cinema table");
    CinemaComplete();
    co_return;
  }
  m_curFrameIdx = c->m_startFrame;
  m_curMsgIdx = -1;
  nextFrame(c->m_startFrame);
}

// Grows the label from nothing to full size, then hides it and rewrites the totals. Until then the
// old totals stay on screen. When both changes float, the shorter one ends after 0.8 seconds and
// already writes both new totals.
void CinemaView::floatReputation(Text* label, int change, float seconds) {
  if (!label || change == 0) return;
  label->setText(signedText(change));
  label->transform().setLocalScale({0, 0});
  label->gameObject()->setActive(true);
  engine::Ref<CinemaView> self(this);
  engine::Ref<Text> ref(label);
  engine::tween::scale(&label->transform(), 1.0f, seconds).onComplete([self, ref] {
    if (ref) ref->gameObject()->setActive(false);
    if (self) self->writeTotals();
  });
}

void CinemaView::nextFrame(int frameIdx) {
  if (m_completed) return;
  const CinemaData* c = cinema();
  // A target outside the table ends the cinema, so the end callbacks still run and the opener is
  // not left waiting.
  if (!c || frameIdx < 0 || static_cast<size_t>(frameIdx) >= c->m_frames.size()) {
    engine::log::error("CinemaView: cinema ", m_viewCinemaIdx, " has no frame ", frameIdx);
    CinemaComplete();
    return;
  }
  m_curFrameIdx = frameIdx;
  m_curMsgIdx = -1;
  const CinemaFrame& frame = c->m_frames[static_cast<size_t>(frameIdx)];
  // The change is added on every entry, so a frame that is reached twice counts twice.
  PlayerData::setReputation(PlayerData::getReputation() + frame.m_Goodreputation);
  PlayerData::setBadReputation(PlayerData::getBadReputation() + frame.m_Badreputation);
  floatReputation(m_addGood.get(), frame.m_Goodreputation, kGoodFloatSeconds);
  floatReputation(m_addBad.get(), frame.m_Badreputation, kBadFloatSeconds);
  // Copied before the first callback, so the event call does not read the frame reference after a
  // handler has run.
  const int cinemaIdx = m_viewCinemaIdx;
  const int eventId = frame.m_eventId;
  m_frameCallback.invoke(cinemaIdx, frameIdx);
  if (eventId >= 0) m_cinemaEventCallback.invoke(cinemaIdx, eventId);
  // A callback may have ended the view (a frame handler that closes the dialogue).
  if (m_completed) return;
  nextTalk();
}

void CinemaView::nextTalk() {
  if (m_completed) return;
  AudioManager::playAudio("au_Click");
  // Undoes the lock that showChoice puts on the advance buttons; reaching a new line means the
  // choice has been answered.
  setAdvanceEnabled(true);
  ++m_curMsgIdx;
  // In a frame with two lines, index 0 raises nothing, index 1 reports the second line, and index
  // 2 is reported just before the cinema ends.
  if (m_curMsgIdx >= 1) m_talkCallback.invoke(m_viewCinemaIdx, m_curFrameIdx, m_curMsgIdx);
  if (m_completed) return;
  // Fetched after the talk callback, since a handler may have moved the view to another position.
  const CinemaFrame* frame = currentFrame();
  if (!frame || static_cast<size_t>(m_curMsgIdx) >= frame->m_talks.size()) {
    CinemaComplete();
    return;
  }
  // Needs no null test: currentFrame returned a frame, so the cinema was found.
  const CinemaData* c = cinema();
  // With a single portrait place the other speaker is hidden before each line; showBubble shows
  // the portrait again if that speaker has the line.
  if (c->m_talkPeopleNum == 1 && m_bxsNpc) m_bxsNpc->setActive(false);
  // m_lastCell is still the previous line's cell here, because appendCell replaces it only further
  // down. A choice cell is not a bubble and keeps its look.
  if (m_lastCell && isBubble(m_lastCell.get())) markRead(m_lastCell.get(), true);
  // Copied before the task hand-overs below: they may open a cinema and reload nothing, but the
  // line must not be read through a frame pointer that a callback could invalidate.
  const TalkMsg line = frame->m_talks[static_cast<size_t>(m_curMsgIdx)];
  // A negative task index means the line completes or hands out nothing.
  if (line.m_compeletTaskIdx >= 0)
    if (GameControl* control = GameControl::s_Instance()) control->completeTask(line.m_compeletTaskIdx);
  if (line.receiveTaskIdx >= 0) {
    const auto* task = GameData::m_taskData.find(line.receiveTaskIdx);
    const auto& side = PlayerData::m_curActivedNormalTaskIdx;
    // Given covers both a finished task and one in the list of active side tasks, so replaying a
    // cinema does not hand the task out again.
    const bool given = PlayerData::isTaskComplete(line.receiveTaskIdx) ||
                       std::find(side.begin(), side.end(), line.receiveTaskIdx) != side.end();
    // A main task is not handed out by a line; a side task already given is not given twice.
    if (task && !(*task)->isMianTask() && !given) {
      PlayerData::setTask(false, line.receiveTaskIdx);
      if (GameView* hud = world_links::hud()) {
        hud->updateTask();
        hud->flashStartMissionView(line.receiveTaskIdx, 0);
      }
    }
  }
  // Completing or handing out a task may have ended this view, and then no further cell may be
  // added.
  if (m_completed) return;
  // The number of texts decides the form: one is a spoken line, several are the options of a
  // choice.
  if (line.m_content.size() == 1)
    showBubble(line);
  else
    showChoice(line);
}

void CinemaView::appendCell(GameObject* cell) {
  if (!cell || !m_msgContent) return;
  cell->setParent(m_msgContent->gameObject(), false);
  cell->transform().setLocalScale({1, 1});
  RectTransform* cellRect = engine::ui::rectOf(cell);
  // Needs the cell's final height, so callers size the cell first. With a viewport of 600, a first
  // cell of 70 leaves the content at 600, and a second of 100 makes it 700.
  if (!m_contentWasEmpty && cellRect)
    m_msgContent->setSizeWithCurrentAnchors(engine::ui::Axis::Vertical, m_msgContent->height() + cellRect->height());
  m_contentWasEmpty = false;
  m_lastCell = cell;
  // The newest line sits on the content's lower edge, the older ones above it.
  GameObject* content = m_msgContent->gameObject();
  // The content's lower edge measured from its pivot. At height 600 and pivot 1 this is -600 and
  // the middle is -300, so a cell 70 high lands at -600 + 35 + 300 = -265. Its lower edge is then
  // 300 below the middle, on the content's edge.
  float bottom = -m_msgContent->height() * m_msgContent->pivot().y;
  // Runs from the last child, the newest, back to the first, stacking upwards. Every cell is
  // placed again because the content's height may have changed.
  for (size_t i = content->childCount(); i-- > 0;) {
    RectTransform* r = engine::ui::rectOf(content->child(i));
    if (!r) continue;
    r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->setPivot({0.5f, 0.5f});
    // The anchors are in the middle of the content, so positions count from there and not from the
    // pivot; subtracting the middle converts one into the other.
    const float contentMid = m_msgContent->height() * (0.5f - m_msgContent->pivot().y);
    r->setAnchoredPosition({0, bottom + r->height() * 0.5f - contentMid});
    bottom += r->height();
  }
}

void CinemaView::showBubble(const TalkMsg& line) {
  const CinemaData* c = cinema();
  const bool player = line.m_name == kPlayerName;
  const bool onePortrait = c && c->m_talkPeopleNum == 1;
  GameObject* portrait = player ? m_bsxRole.get() : m_bxsNpc.get();
  GameObject* other = player ? m_bxsNpc.get() : m_bsxRole.get();
  // Only a cinema with one portrait place hides the other speaker; otherwise both portraits stay
  // visible.
  if (onePortrait && other) other->setActive(false);
  GameObject* cell = engine::instantiate(player ? m_msgCellRole : m_msgCellNpc);
  if (portrait) {
    portrait->setActive(true);
    if (auto* image = portrait->getComponent<Image>()) {
      image->setSprite(line.m_icon);
      if (!player) {
        image->setNativeSize();
        // Placed by its lower-right corner: the portrait's size is the sprite's own.
        if (!isRecetPos) {
          // Done once per view, because the shift is added to the current position and would push
          // the portrait further with every line. A sprite of 300 by 500 moves 150 left and 250
          // up.
          isRecetPos = true;
          if (RectTransform* r = image->rectTransform())
            r->setAnchoredPosition(r->anchoredPosition() + engine::Vec2{-r->width() * 0.5f, r->height() * 0.5f});
        }
      }
    }
  }
  if (!cell) {
    engine::log::error("CinemaView: no bubble template ", player ? m_msgCellRole : m_msgCellNpc);
    return;
  }
  if (Text* text = textAt(cell, "Image/Text")) text->setText(line.m_content[0]);
  // The order matters: suitCell measures the text just set, and appendCell stacks by the height
  // that suitCell gives the cell.
  suitCell(cell);
  appendCell(cell);
}

// Short sentences get a centred single row as wide as the text, longer ones a fixed width of 390
// with more rows. The cell is 30 higher than its image.
void CinemaView::suitCell(GameObject* cell) {
  Text* text = textAt(cell, "Image/Text");
  GameObject* imageNode = cell ? cell->findChild("Image") : nullptr;
  if (!text || !imageNode) return;
  const int w = story_text::bubbleWidth(text->text());
  float width = 390, height = 0;
  // Ten ASCII characters measure 140, giving an image of 150 by 40 and a cell of 70. The floor of
  // 60 keeps a very short text at least 70 wide.
  if (w < 380) {
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    width = static_cast<float>(std::max(w, 60) + 10);
    height = 40;
  } else {
    // The integer division counts the full rows before the last. Twenty Chinese characters measure
    // 420, so 420 / 380 is 1 and the height is 54; forty measure 820 and give 81.
    height = static_cast<float>((w / 380) * 27 + 27);
  }
  if (RectTransform* image = engine::ui::rectOf(imageNode)) image->setSizeDelta({width, height});
  if (RectTransform* r = engine::ui::rectOf(cell)) r->setSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height + 30);
}

bool CinemaView::choiceHasReputationMeaning(const CinemaFrame& frame) const {
  // The whole cinema is searched, so the icons also appear at a choice whose own frame changes
  // nothing, as long as some frame does.
  if (const CinemaData* c = cinema())
    for (const CinemaFrame& f : c->m_frames)
      if (f.m_Goodreputation != 0 || f.m_Badreputation != 0) return true;
  for (const TalkMsg& t : frame.m_talks) {
    // Otherwise a line of this frame decides by the first entry of its request lists, and it
    // counts only when both lists have one.
    if (t.m_requestGoodReputation.empty() || t.m_requestBadReputation.empty()) continue;
    if (t.m_requestGoodReputation[0] != 0 || t.m_requestBadReputation[0] != 0) return true;
  }
  return false;
}

void CinemaView::showChoice(const TalkMsg& line) {
  const CinemaFrame* frame = currentFrame();
  if (!frame) return;
  if (choiceHasReputationMeaning(*frame)) {
    if (m_goodGm) m_goodGm->setActive(true);
    if (m_badGm) m_badGm->setActive(true);
    if (!PlayerData::isTeachComplete(teachIdx_goodOrBad)) teachCollect();
  }
  GameObject* cell = engine::instantiate(m_chooseCell);
  if (!cell) {
    engine::log::error("CinemaView: no choice template ", m_chooseCell);
    return;
  }
  // Locked only once the choice cell exists. If its template is missing, a tap can still go on
  // through the line's first target.
  setAdvanceEnabled(false);
  GameObject* rows = cell->findChild("Chooses");
  if (!rows) return;
  for (size_t i = 0; i < line.m_content.size(); ++i) {
    // The template brings its own first row, so rows are created only for the options beyond those
    // already there.
    if (rows->childCount() < i + 1) {
      GameObject* row = engine::instantiate(m_chooseRow, rows);
      if (!row) break;
      if (auto* button = row->getComponent<Button>()) button->setInteractable(true);
    }
    GameObject* row = rows->child(i);
    // Rows go downwards from 0 in steps of 34: the third option sits at -68.
    if (RectTransform* r = engine::ui::rectOf(row))
      r->setAnchoredPosition({r->anchoredPosition().x, -static_cast<float>(i) * kRowHeight});
    if (Text* idx = textAt(row, "idx")) idx->setText(std::to_string(i + 1));
    if (Text* text = textAt(row, "Text")) text->setText(line.m_content[i]);
    auto* button = row->getComponent<Button>();
    if (!button) continue;
    // The requests only switch the check on; its threshold is the frame's own change.
    const int good = i < line.m_requestGoodReputation.size() ? line.m_requestGoodReputation[i] : 0;
    const int bad = i < line.m_requestBadReputation.size() ? line.m_requestBadReputation[i] : 0;
    if (checkFrame) {
      // A good-reputation request takes precedence; the bad one is looked at only when the good
      // one is 0. The checks only turn a row off, so a refusal here is not undone by the companion
      // check below.
      if (good != 0) {
        if (!checkFrame->GoodRepEnable(*frame)) button->setInteractable(false);
      } else if (bad != 0) {
        if (!checkFrame->BadRepEnable(*frame)) button->setInteractable(false);
      }
      if (i == 0 && !checkFrame->teammateEnable(m_viewCinemaIdx)) button->setInteractable(false);
    }
    engine::Ref<CinemaView> self(this);
    const int option = static_cast<int>(i);
    button->onClick.addListener([self, option] {
      if (self) self->chooseOption(option);
    });
  }
  // The template's height already covers one row, so three rows add 68. This has to come before
  // appendCell, which reads the height.
  if (RectTransform* r = engine::ui::rectOf(cell))
    r->setSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                 r->height() + kRowHeight * static_cast<float>(rows->childCount() - 1));
  appendCell(cell);
}

void CinemaView::chooseOption(int option) {
  const TalkMsg* line = currentLine();
  if (!line || m_completed) return;
  if (m_lastCell)
    if (GameObject* rows = m_lastCell->findChild("Chooses"))
      for (size_t i = 0; i < rows->childCount(); ++i) {
        auto* button = rows->child(i)->getComponent<Button>();
        if (!button) continue;
        // Every row is locked, not just the picked one, so a choice can be answered only once.
        button->setInteractable(false);
        if (static_cast<int>(i) == option)
          if (auto* image = rows->child(i)->getComponent<Image>()) image->setColor(button->colors.highlightedColor);
      }
  if (GameObject* panel = m_panelButton.get())
    if (auto* image = panel->getComponent<Image>()) image->setRaycastTarget(true);
  // The table guarantees a target per option; a short list goes on with the first one.
  const size_t at = static_cast<size_t>(option) < line->m_toFrameIdx.size() ? static_cast<size_t>(option) : 0;
  goToTarget(line->m_toFrameIdx.empty() ? 0 : line->m_toFrameIdx[at]);
}

// A line that targets its own frame means "go on with the next line". Going through nextFrame
// instead would apply the frame's reputation again and restart it at its first line.
void CinemaView::goToTarget(int target) {
  if (target == m_curFrameIdx)
    nextTalk();
  else
    nextFrame(target);
}

// A tap follows the line's first target, or frame 0 when the line lists none. While a choice
// waits, the buttons leading here are not interactable.
void CinemaView::keyPanel() {
  const TalkMsg* line = currentLine();
  if (!line || m_completed) return;
  goToTarget(line->m_toFrameIdx.empty() ? 0 : line->m_toFrameIdx[0]);
}

void CinemaView::CinemaComplete() {
  if (m_completed) return;
  // Set before anything else, so a callback or the closing itself that leads back here returns at
  // once and the end is reported a single time.
  m_completed = true;
  // This view closes, whatever lies over it (a dialogue a line opened stays where it is).
  vorn::UI::UIManager::DestoryView(this);
  const int cid = m_viewCinemaIdx;
  // Cleared only if it still names this view's cinema, since another view may have set its own. It
  // happens before the callbacks, so a cinema opened by one of them is not wiped afterwards.
  if (m_cinemaIdx == cid) m_cinemaIdx = -1;
  m_cinemaCallback.invoke(cid);
  // Saved after the end callbacks, so that what they changed in the player's data is included.
  if (world_links::isInHome()) PlayerData::saveToFile();
}

void CinemaView::update() {
  BaseUI::update();
  if (!m_recodeSpd || !m_scrollRect) return;
  const float vy = m_scrollRect->velocity().y;
  if (vy < -kSettleVelocity || vy > kSettleVelocity) return;
  // Cleared first, so each released drag leads to one snap.
  m_recodeSpd = false;
  m_scrollRect->stopMovement();
  OnScrollEnd();
}

// Finds the cell whose lower edge is nearest the viewport's lower edge, above or below it, and
// moves the content so that the two meet.
void CinemaView::OnScrollEnd() {
  if (!m_msgContent || !m_scrollRect || !m_scrollRect->viewport()) return;
  const float viewportEdge = lowerEdge(*m_scrollRect->viewport());
  GameObject* content = m_msgContent->gameObject();
  float best = std::numeric_limits<float>::max();
  bool found = false;
  for (size_t i = 0; i < content->childCount(); ++i) {
    RectTransform* r = engine::ui::rectOf(content->child(i));
    if (!r) continue;
    const float distance = lowerEdge(*r) - viewportEdge;
    if (!found || std::fabs(distance) < std::fabs(best)) best = distance;
    found = true;
  }
  if (!found) return;
  // The move is relative and opposite to the distance: with cells at 30, -12 and -82 the nearest
  // is -12, so the content rises by 12.
  engine::tween::localMove(&m_msgContent->transform(), {0, -best}, kScrollSettleSeconds).setRelative();
}

void CinemaView::OnValueChanged(engine::Vec2 v) {
  // At a vertical position of 0 or less the marks stay as nextTalk left them.
  if (v.y <= 0 || !m_msgContent || !m_scrollRect || !m_scrollRect->viewport()) return;
  const float viewportEdge = lowerEdge(*m_scrollRect->viewport());
  GameObject* content = m_msgContent->gameObject();
  for (size_t i = 0; i < content->childCount(); ++i) {
    GameObject* cell = content->child(i);
    RectTransform* r = engine::ui::rectOf(cell);
    if (!r || !isBubble(cell)) continue;
    // Works both ways: a bubble scrolled back down to the edge turns white again.
    markRead(cell, lowerEdge(*r) - viewportEdge > kReadEdge);
  }
}

void CinemaView::onDestroy() {
  if (GameView* hud = world_links::hud()) hud->showUnlockSafeTip();
  m_isActive = false;
  // A view taken down without its end (a full-screen view replaced the stack) must not keep
  // its cinema marked as shown, or that cinema could never be shown again.
  if (!m_completed && m_cinemaIdx == m_viewCinemaIdx) m_cinemaIdx = -1;
  BaseUI::onDestroy();
}

// Lists the layout references and template paths. The cinema id, the callbacks and checkFrame are
// not among them and are set from code.
void CinemaView::reflect(engine::Fields<CinemaView>& f) {
  f.inherit<vorn::UI::BaseUI>()
      .add("m_bsxRole", &CinemaView::m_bsxRole)
      .add("m_bxsNpc", &CinemaView::m_bxsNpc)
      .add("m_msgCellRole", &CinemaView::m_msgCellRole)
      .add("m_msgCellNpc", &CinemaView::m_msgCellNpc)
      .add("m_chooseCell", &CinemaView::m_chooseCell)
      .add("m_chooseRow", &CinemaView::m_chooseRow)
      .add("m_msgContent", &CinemaView::m_msgContent)
      .add("m_goodNum", &CinemaView::m_goodNum)
      .add("m_badNum", &CinemaView::m_badNum)
      .add("m_goodGm", &CinemaView::m_goodGm)
      .add("m_badGm", &CinemaView::m_badGm)
      .add("m_teachTarA", &CinemaView::m_teachTarA)
      .add("m_teachTarB", &CinemaView::m_teachTarB)
      .add("m_canvas", &CinemaView::m_canvas)
      .add("m_addGood", &CinemaView::m_addGood)
      .add("m_addBad", &CinemaView::m_addBad)
      .add("m_panelButton", &CinemaView::m_panelButton)
      .add("m_listButton", &CinemaView::m_listButton);
}

ENGINE_COMPONENT(CinemaView)
