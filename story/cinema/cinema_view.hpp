#pragma once
// The dialogue view (dialog 4, "Prefabs/view/talkView"): plays one cinema of the cinema table
// frame by frame. A spoken line shows as a speech bubble in a scrolling list beside the
// speaker's portrait; a choice shows as numbered options, each gated by the opener's reputation
// checks and leading to its target frame. Entering a frame applies its reputation change with a
// floating "+n"/"-n"; a line may complete a task or hand out a side task. Four callback lists
// tell the opener when a frame is entered, a line advances, a frame raises an event and the
// cinema ends. Only the game controller opens it (GameControl::showCinema, ShowTeamTalk).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/cinema_data.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/custom_scroll_rect.hpp"
#include "story/cinema/i_check_frame.hpp"

class CinemaView : public vorn::UI::BaseUI {
 public:
  using CinameCallback = vorn::Event<int>;             // cinemaIdx: the cinema ended
  using FrameCallback = vorn::Event<int, int>;         // cinemaIdx, frameIdx: a frame was entered
  using TalkCallback = vorn::Event<int, int, int>;     // cinemaIdx, frameIdx, talkIdx: a line advanced
  using CinameEventback = vorn::Event<int, int>;       // cinemaIdx, eventId: the frame raises an event

  // Layout.
  engine::Ref<engine::GameObject> m_bsxRole;       // the player's portrait (an Image)
  engine::Ref<engine::GameObject> m_bxsNpc;        // the other speaker's portrait (an Image)
  // Templates (resource paths): the player's bubble (its root named "rolemsg"), the other
  // speaker's ("npcmsg"), the choice cell (child "Chooses" holds its first option row) and an
  // option row (children "idx" and "Text", a button) for the options after the first.
  std::string m_msgCellRole = "Prefabs/view/cinema/rolemsg";
  std::string m_msgCellNpc = "Prefabs/view/cinema/npcmsg";
  std::string m_chooseCell = "Prefabs/view/cinema/choose";
  std::string m_chooseRow = "Prefabs/view/cinema/chooseRow";
  engine::Ref<engine::ui::RectTransform> m_msgContent;  // the list's content; its parent scrolls it
  engine::Ref<engine::ui::Text> m_goodNum, m_badNum;    // the reputation totals
  engine::Ref<engine::GameObject> m_goodGm, m_badGm;    // the reputation icons
  engine::Ref<engine::GameObject> m_teachTarA, m_teachTarB;  // the reputation lesson's two targets
  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<engine::ui::Text> m_addGood, m_addBad;    // the floating reputation changes
  engine::Ref<engine::GameObject> m_panelButton;        // the full-screen button that advances
  engine::Ref<engine::GameObject> m_listButton;         // the list's own button, which advances too

  // The cinema being shown, -1 when none (the property CinemaIdx).
  static inline int m_cinemaIdx = -1;
  static int CinemaIdx() { return m_cinemaIdx; }
  static void CinemaIdx(int idx);
  // A dialogue view is open.
  static inline bool m_isActive = false;
  static bool isActive() { return m_isActive; }
  // The cinema this view plays, set by its opener (a second view may open over the first, so
  // each keeps its own); -1 takes the shown cinema when the view starts.
  int m_viewCinemaIdx = -1;

  int m_curFrameIdx = -1;
  int m_curMsgIdx = -1;
  CinameCallback m_cinemaCallback;
  FrameCallback m_frameCallback;
  TalkCallback m_talkCallback;
  CinameEventback m_cinemaEventCallback;
  // Asked before a choice that needs reputation (or, for the first option, a companion) is
  // enabled. The game controller, which outlives every view it opens.
  ICheckFrame* checkFrame = nullptr;
  engine::Ref<engine::GameObject> mTeachPanel;  // the reputation lesson's pointer overlay
  engine::Ref<CustomScrollRect> m_scrollRect;
  bool m_recodeSpd = false;
  bool isRecetPos = false;

  void addCinemaEndCallback(std::function<void(int cinemaIdx)> callback);
  // Called on entering every frame, the start frame included.
  void addFrameChooseCallback(std::function<void(int cinemaIdx, int frameIdx)> callback);
  // Called on every line after the first, and once more with the line count before the end.
  void addTalkCallback(std::function<void(int cinemaIdx, int frameIdx, int talkIdx)> callback);
  // Called on entering a frame whose event id is 0 or more.
  void addFrameEventCallBack(std::function<void(int cinemaIdx, int eventId)> callback);

  // Bound to the panel button and to the scroll view's position.
  void keyPanel();
  void OnValueChanged(engine::Vec2 v);

  void nextFrame(int frameIdx);
  void nextTalk();
  void CinemaComplete();
  // Sizes a bubble cell to its sentence.
  void suitCell(engine::GameObject* cell);
  void OnScrollEnd();
  // The two-step lesson on the reputation totals.
  void teachCollect();
  void updateTeachClip();
  void extiTeach();

  engine::Routine initViewFinish() override;
  void initView(std::shared_ptr<vorn::UI::uiParam> param) override;

  static void reflect(engine::Fields<CinemaView>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  const vorn::Common::CinemaData* cinema() const;
  const vorn::Common::CinemaFrame* currentFrame() const;
  const vorn::Common::TalkMsg* currentLine() const;
  void showBubble(const vorn::Common::TalkMsg& line);
  void showChoice(const vorn::Common::TalkMsg& line);
  void chooseOption(int option);
  void goToTarget(int target);
  void floatReputation(engine::ui::Text* label, int change, float seconds);
  void writeTotals();
  bool choiceHasReputationMeaning(const vorn::Common::CinemaFrame& frame) const;
  void appendCell(engine::GameObject* cell);
  void setMoveStickEnabled(bool enabled);
  // Whether a tap on the panel (or the list) goes on; off while a choice waits.
  void setAdvanceEnabled(bool enabled);

  bool m_contentWasEmpty = true;
  bool m_completed = false;
  engine::Ref<engine::GameObject> m_lastCell;
};
