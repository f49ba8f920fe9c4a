// The game controller's story hand-offs: what a story step does to the game. It opens dialogue
// cinemas and answers the dialogue view's choice checks, gives and takes a frame's items,
// completes tasks with their tips, rewards and follow-ups, hands tasks in and out at task
// triggers, reacts to the end of particular cinemas and action cut-scenes, and shows the short
// tips over the player's head.
#include <algorithm>
#include <set>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "screens/inventory/storehouse/store_house.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cinema/cinema_view.hpp"
#include "story/cutscenes/speech_bubble.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/story/task_trigger.hpp"

using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::GameData;
using vorn::Common::OrderedMap;
using vorn::Common::TaskData;
using vorn::Common::TaskTipData;

namespace {

// Ties story data to the running game through dialogue and task completion, which can each start
// the other. showCinema opens a dialogue and routes its end and its choices to CinemaEnd and
// FrameChoose, which hand out or complete tasks and move items. completeTask marks a task, queues
// its tip, may open its finishing cinema and goes on to active tasks whose goals are now met.
// executeTaskTrigger enters both flows from the map, while companion talk answers through its own
// event callback. Such calls can destroy what the caller was using, so references are tested again
// after them.
constexpr int kFirstWeapon = 33;
constexpr int kBoatBagTask = 111;
constexpr const char* kSecondOpeningFilm = "Prefabs/view/StartCinemaView2";
constexpr float kGiftToastDelay = 0.35f;
constexpr int kEventGift = 1;
constexpr int kEventState = 2;

const TaskData* taskOf(int id) {
  const auto* found = GameData::m_taskData.find(id);
  return found ? found->get() : nullptr;
}

const CinemaData* cinemaOf(int id) {
  const auto* found = GameData::m_cinemaData.find(id);
  return found ? found->get() : nullptr;
}

bool isActiveTask(int id) {
  const auto& side = PlayerData::m_curActivedNormalTaskIdx;
  return id == PlayerData::curActivedMainTaskIdx || std::find(side.begin(), side.end(), id) != side.end();
}

// A completion cascade (a task completed, then every task whose goal that meets, and so on)
// completes each task once: data whose tasks keep meeting each other cannot loop.
struct Cascade {
  // Points at the set of the outermost Cascade, or is null when no completion runs. A completeTask
  // reached from inside another shares that set, and only the object with top set clears the
  // pointer, so an inner one going out of scope leaves the outer run intact.
  static inline std::set<int>* s_visited = nullptr;
  std::set<int> own;
  bool top = false;
  Cascade() {
    if (!s_visited) {
      s_visited = &own;
      top = true;
    }
  }
  ~Cascade() {
    if (top) s_visited = nullptr;
  }
  Cascade(const Cascade&) = delete;
  Cascade& operator=(const Cascade&) = delete;
  bool visit(int id) { return s_visited->insert(id).second; }
  bool seen(int id) const { return s_visited->count(id) != 0; }
};

// The task's rewards together with those of its children that are complete; a reward item
// given by several of them is given once with the counts added.
OrderedMap<int, int> rewardsOf(const TaskData& task) {
  // A task giving 2 of item 10, with a finished child giving 3 of item 10 and 1 of item 11, yields
  // 5 of item 10 and 1 of item 11.
  OrderedMap<int, int> rewards = task.getAllRewards();
  if (!task.m_childTaskIdxs) return rewards;
  for (int childId : *task.m_childTaskIdxs) {
    const TaskData* child = taskOf(childId);
    if (!child) continue;
    // A child of the collect-or-product type is tested through checkTaskComplete and needs no
    // completion mark; children of other types must already be marked complete.
    const bool done = child->m_type == vorn::taskTarget_Type_collectOrProduct ? PlayerData::checkTaskComplete(childId)
                                                                               : PlayerData::isTaskComplete(childId);
    if (!done) continue;
    for (const auto& [item, count] : child->getAllRewards()) {
      if (int* have = rewards.find(item))
        *have += count;
      else
        rewards.tryAdd(item, count);
    }
  }
  return rewards;
}

}  // namespace

// Refuses the cinema that is already current, an id not in the table and a view that fails to
// open; each gives null and registers no callback. Otherwise the shared index and the view's own
// are set, and the caller's callbacks are added before the controller's.
CinemaView* GameControl::showCinema(int idx, std::function<void(int)> endcallback,
                                    std::function<void(int, int)> choosecallback) {
  if (idx == CinemaView::CinemaIdx()) {
    engine::log::error("不能显示同一个剧情:", idx);
    return nullptr;
  }
  if (!cinemaOf(idx)) {
    engine::log::error("showCinema: no cinema ", idx, " in the cinema table");
    return nullptr;
  }
  auto* view = dynamic_cast<CinemaView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_talkView, nullptr));
  if (!view) {
    engine::log::error("showCinema: the dialogue view did not open for cinema ", idx);
    return nullptr;
  }
  CinemaView::CinemaIdx(idx);
  view->m_viewCinemaIdx = idx;
  view->checkFrame = this;
  if (endcallback) view->addCinemaEndCallback(std::move(endcallback));
  if (choosecallback) view->addFrameChooseCallback(std::move(choosecallback));
  // The view may hold these callbacks after the controller is gone, so they keep a reference they
  // can test and not a bare pointer.
  engine::Ref<GameControl> self(this);
  view->addCinemaEndCallback([self](int cid) {
    if (self) self->CinemaEnd(cid);
  });
  view->addFrameChooseCallback([self](int cid, int fid) {
    if (self) self->FrameChoose(cid, fid);
  });
  return view;
}

void GameControl::CinemaEnd(int cid) {
  const CinemaData* cinema = cinemaOf(cid);
  if (!cinema) return;
  const int completed = cinema->m_compeletTarkIdx;
  const int received = cinema->m_receiveTaskIdx;
  GameView* hud = m_gameView.get();
  // The finished task is settled before a new one is handed out, so the tests below see the task
  // state it leaves behind.
  if (completed >= 0) completeTask(completed);
  if (received >= 0) {
    const TaskData* task = taskOf(received);
    // A side task is accepted neither while it is active nor after it has been completed, so
    // replaying the cinema does not restart it.
    if (task && !task->isMianTask() && !isActiveTask(received) && !PlayerData::isTaskComplete(received)) {
      PlayerData::setTask(false, received);
      if (hud) {
        hud->updateTask();
        hud->flashStartMissionView(received, 0);
      }
      // The goal of the new task may be met already; without this check it would stay open until
      // something else asked.
      completeTask(PlayerData::checkTaskComplete());
    }
  }
  if (PlayerData::curActivedMainTaskIdx == -1 && completed == -1 && received >= 0) {
    PlayerData::setTask(true, received);
    if (hud) {
      hud->updateTask();
      hud->flashStartMissionView(received, 0);
    }
  }
  switch (cid) {
    case 0:
      if (hud && PlayerData::getUsedWeapon(0) != -1) hud->keyChangeWP(0);
      break;
    case 4:
      if (hud) hud->addChangeWeaponTip();
      break;
    case 13:
      if (hud) hud->showTeachMap();
      break;
    case 14:
      vorn::Global::needSaveDailySign = true;
      PlayerData::m_isNewPlayer = false;
      PlayerData::saveToFile();
      if (hud && !vorn::Global::getDailyReward) hud->startCoroutine(hud->openDailyPanel());
      break;
    case 146: {
      if (PlayerLogic* player = m_playerControl.get()) player->showBag();
      if (hud && hud->m_btnBag) hud->m_btnBag->setActive(true);
      // The weapon goes through the bag because wearWeaponFromBag puts it on from there, into slot
      // 0. A null result means it did not fit, and the slot stays as it was.
      MaterialRef weapon = PlayerData::m_bagData.addMaterial(kFirstWeapon, 1, nullptr);
      if (!weapon) {
        engine::log::error("cinema 146: the first weapon does not fit into the bag");
        break;
      }
      PlayerData::wearWeaponFromBag(0, weapon, true);
      if (hud) {
        hud->updateWeaponUI();
        hud->showStateTech();
      }
      break;
    }
    case 196:
      engine::instantiate(kSecondOpeningFilm);
      if (hud) hud->showControlWidget();
      break;
    case 199:
      if (hud) hud->showChangeWepon();
      break;
    default:
      break;
  }
}

// The sign of the count gives the direction: -2 takes two of the item from the bag, 3 adds three.
// A frame with item -1 or count 0 moves nothing, and an fid outside the frames is ignored.
void GameControl::FrameChoose(int cid, int fid) {
  const CinemaData* cinema = cinemaOf(cid);
  if (!cinema || fid < 0 || static_cast<size_t>(fid) >= cinema->m_frames.size()) return;
  const CinemaFrame& frame = cinema->m_frames[static_cast<size_t>(fid)];
  const int item = frame.m_removeItemIdx;
  const int count = frame.m_removeItemNum;
  if (item == -1 || count == 0) return;
  if (count < 0) {
    PlayerData::m_bagData.removeMaterial(item, -count, true);
    return;
  }
  int left = 0;
  PlayerData::m_bagData.addMaterial(item, count, nullptr, &left);
  // A gift never vanishes: what the bag cannot take waits in the storehouse.
  if (left > 0) {
    engine::log::info("cinema ", cid, " frame ", fid, ": ", left, " of item ", item, " go to the storehouse (the bag is full)");
    playerMaterialManager::AddMaterial(item, left);
  }
}

namespace {

// A positive need asks for more than it, a negative one for less than it; 0 never passes.
bool reputationPasses(int need, int have) {
  // Both limits are strict: a need of 10 fails at 10 and passes at 11, and a need of -5 fails at
  // -5 and passes at -6.
  if (need > 0) return have > need;
  if (need < 0) return have < need;
  return false;
}

}  // namespace

bool GameControl::GoodRepEnable(const CinemaFrame& cf) { return reputationPasses(cf.m_Goodreputation, PlayerData::getReputation()); }

bool GameControl::BadRepEnable(const CinemaFrame& cf) {
  return reputationPasses(cf.m_Badreputation, PlayerData::getBadReputation());
}

bool GameControl::ItemEnable(const CinemaFrame& cf) {
  const int n = cf.m_removeItemNum;
  if (n > 0) return PlayerData::m_bagData.CanFillNumOfMaterialDataId(cf.m_removeItemIdx) > n;
  // A price of -2 needs at least 2 in the bag, the same number FrameChoose then removes.
  if (n < 0) return PlayerData::m_bagData.numOfMaterial(cf.m_removeItemIdx) >= -n;
  return false;
}

bool GameControl::teammateEnable(int) { return true; }

bool GameControl::frameOnclick(int, int) { return true; }

namespace {

// One task completed with its tip, its follow-up tip and its finishing cinema. Both forms of
// completeTask pay a parent task the rewards of its finished children only.
void completeOne(GameControl& control, int idx) {
  const TaskData* task = taskOf(idx);
  if (!task) {
    engine::log::error("completeTask: no task ", idx, " in the task table");
    return;
  }
  // Completing a task twice would pay its rewards twice.
  if (PlayerData::isTaskComplete(idx)) return;
  // Marked before the tip and the cinema, so a completeTask that comes back for this id ends at
  // the test above.
  PlayerData::setCompleteTask(idx);
  // A child task ends here with just its mark: it shows no tip, and rewardsOf gathers its rewards
  // when the parent is completed.
  if (task->isChildTask()) return;
  GameView* hud = control.m_gameView.get();
  OrderedMap<int, int> rewards = rewardsOf(*task);
  TaskTipData tip;
  tip.m_isComplete = true;
  tip.m_taskId = idx;
  if (!rewards.empty()) tip.m_reward = std::move(rewards);
  if (hud) hud->addTaskTipData(std::move(tip));
  if (task->isMianTask() && hud) {
    if (task->m_nextTask >= 0) hud->flashStartMissionView(task->m_nextTask, 0);
    hud->updateTask();
  }
  if (task->m_finishedCinemaIdx != -1) control.showCinema(task->m_finishedCinemaIdx);
}

// Completes, round after round, every active task whose goal is met, each at most once.
void cascade(GameControl& control, Cascade& visited) {
  // Completing one round may meet further goals, so the list is asked for again until nothing
  // unseen is left. Filtering by visited ends the loop even if a handled task is still reported as
  // met.
  for (;;) {
    std::optional<std::vector<int>> met = PlayerData::checkTaskComplete();
    if (!met) return;
    std::vector<int> next;
    for (int id : *met)
      if (!visited.seen(id)) next.push_back(id);
    if (next.empty()) return;
    // Each id is tested again here because completing an earlier one may have handled it already
    // through a nested call.
    for (int id : next)
      if (visited.visit(id)) completeOne(control, id);
  }
}

}  // namespace

// If task 4 meets the goal of task 6 and task 6 that of task 4, this completes 4, then 6 in the
// first round, and the next round finds both visited and stops. A child task or an unknown id
// starts no rounds.
void GameControl::completeTask(int idx) {
  Cascade visited;
  if (!visited.visit(idx)) return;
  const TaskData* task = taskOf(idx);
  completeOne(*this, idx);
  if (!task || task->isChildTask()) return;
  cascade(*this, visited);
}

void GameControl::completeTask(const std::optional<std::vector<int>>& idxs) {
  if (!idxs) return;
  Cascade visited;
  for (int id : *idxs)
    if (visited.visit(id)) completeOne(*this, id);
  cascade(*this, visited);
}

void GameControl::executeTaskTrigger(TaskTrigger* trigger, bool displyrightnow) {
  if (!trigger) return;
  GameView* hud = m_gameView.get();
  if (hud) hud->disCinemaBtn();
  int showId = -1;
  bool showNow = displyrightnow;
  // These references and the copied id list are needed because completeTask can destroy the
  // trigger in the middle of the loop below; the loop can then notice it and stop without reading
  // freed data.
  engine::Ref<TaskTrigger> ref(trigger);
  engine::Ref<TeammateData> companion(trigger->gameObject()->getComponent<TeammateData>());
  const std::vector<int> received = trigger->m_receivedTaskId;
  for (size_t i = 0; i < received.size(); ++i) {
    const int id = received[i];
    if (!PlayerData::checkTaskCanDeliver(id)) continue;
    completeTask(id);
    if (!ref) return;  // the hand-in took the trigger's map away
    if (companion) companion->addLikabilityLevel();
    if (const TaskData* task = taskOf(id)) showId = task->m_finishedCinemaIdx;
    // m_influenceObj runs parallel to m_receivedTaskId, so handing in task i switches on object i;
    // the list may be shorter.
    if (i < trigger->m_influenceObj.size())
      if (engine::GameObject* influenced = trigger->m_influenceObj[i].get()) influenced->setActive(true);
    showNow = true;
  }
  // The first entry whose task is not complete decides, and the break ends the search even if that
  // entry cannot trigger yet. With the first of three done, just the second is looked at, and its
  // cinema replaces one chosen by a hand-in.
  for (const TaskTriggerData& entry : trigger->m_taskDatas) {
    if (PlayerData::isTaskComplete(entry.m_taskId)) continue;
    if (entry.cantrigger()) {
      showId = entry.m_cinemaId;
      if (!isActiveTask(entry.m_taskId)) {
        PlayerData::setTask(false, entry.m_taskId);
        if (hud) hud->flashStartMissionView(entry.m_taskId, 0);
      }
    }
    break;
  }
  // The default cinema stands in when nothing above chose one, and only then does the companion
  // hear the choices made in it.
  FrameListener choose;
  if (showId == -1) {
    showId = trigger->m_defaultCinemaId;
    if (companion)
      choose = [companion](int cid, int fid) {
        if (companion) companion->OnFrameChoose(cid, fid);
      };
  }
  if (showId == -1) return;
  // A hand-in or displyrightnow opens the cinema at once; otherwise it waits for a click in the
  // HUD, by which time the controller may be gone, hence the tested reference.
  if (showNow) {
    showCinema(showId, {}, choose);
  } else if (hud) {
    engine::Ref<GameControl> self(this);
    hud->addCinemaClickListener([self, showId, choose] {
      if (self) self->showCinema(showId, {}, choose);
    });
  }
}

namespace {

TeammateData* companionOf(const engine::Ref<engine::GameObject>& chat) {
  return chat ? chat->getComponent<TeammateData>() : nullptr;
}

}  // namespace

void GameControl::talkToTeammate() {
  AudioManager::playAudio("au_Click");
  TeammateData* companion = companionOf(m_CurrChatTeamer);
  if (!companion) return;
  // The on-task talk is the starting value and remains between the completion of
  // m_beginTalkByTaskId and that of m_endTalkByTaskId. A due gift goes before both other talks:
  // with the last gift on day 3, day 4 gives a difference of 1 and day 5 a difference of 2, so the
  // gift talk returns on day 5.
  int cinema = companion->m_onTaskChatCinemaId;
  if (TimeUnit::getSurviverDay() - companion->getLastGetRewaedDay() > 1)
    cinema = companion->m_RewardChatCinemaId;
  else if (!PlayerData::isTaskComplete(companion->m_beginTalkByTaskId) ||
           PlayerData::isTaskComplete(companion->m_endTalkByTaskId))
    cinema = companion->m_noRewardChatCinemaId;
  engine::Ref<GameControl> self(this);
  ShowTeamTalk(cinema, [self](int cid, int id) {
    if (self) self->excuteTeamEvent(cid, id);
  });
}

void GameControl::excuteTeamEvent(int, int id) {
  TeammateData* companion = companionOf(m_CurrChatTeamer);
  GameView* hud = m_gameView.get();
  if (!companion) return;
  if (id == kEventState) {
    const int hp = companion->getCurHp();
    // Hurt means below a tenth of m_baseHp: with a base of 100, 9 gives 90 and counts as hurt,
    // while 10 gives 100 and does not.
    const bool hurt = hp * 10 < companion->m_baseHp;
    if (hurt || companion->getCurPower() <= 0) {
      if (hud) hud->showTeamerState(hurt);
    } else if (hud) {
      hud->showDefaultToast("teammates carry successfully");
    }
    return;
  }
  if (id != kEventGift || companion->m_rewardItem.empty()) return;
  const auto& gift = companion->m_rewardItem[static_cast<size_t>(
      engine::random::range(0, static_cast<int>(companion->m_rewardItem.size()) - 1))];
  playerMaterialManager::AddMaterial(gift.rewardMatIdx, gift.rewardMatNum);
  const auto* record = GameData::m_materialData.find(gift.rewardMatIdx);
  const std::string name = record ? (*record)->m_Name : std::to_string(gift.rewardMatIdx);
  const std::string text = "\n获得" + name + "X" + std::to_string(gift.rewardMatNum) + "\n";
  // The toast comes 0.35 seconds later, when the view may be gone, so the lambda holds a tested
  // reference and its own copy of the text.
  engine::Ref<GameView> view(hud);
  engine::tween::wait(kGiftToastDelay).onComplete([view, text] {
    if (view) view->showDefaultToastHeightWithText(text, 0);
  });
  // Stamps the day that talkToTeammate compares with, so the gift talk stays away on the following
  // day.
  companion->setLastGetRewardDay(TimeUnit::getSurviverDay());
}

void GameControl::ShowStoreHouse() {
  auto* store = dynamic_cast<StoreHouse*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_storehouse, nullptr));
  if (store) {
    store->m_isRole = false;
    store->m_teamData = companionOf(m_CurrChatTeamer);
  }
  if (GameView* hud = m_gameView.get()) hud->CloseTeamerPancel();
}

// Unlike showCinema this makes no test against the current cinema and attaches neither CinemaEnd
// nor FrameChoose; the talk reports to the given event callback instead.
CinemaView* GameControl::ShowTeamTalk(int id, std::function<void(int, int)> eventcallback) {
  if (!cinemaOf(id)) {
    engine::log::error("ShowTeamTalk: no cinema ", id, " in the cinema table");
    return nullptr;
  }
  auto* view = dynamic_cast<CinemaView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_talkView, nullptr));
  if (!view) return nullptr;
  CinemaView::CinemaIdx(id);
  view->m_viewCinemaIdx = id;
  view->checkFrame = this;
  if (eventcallback) view->addFrameEventCallBack(std::move(eventcallback));
  return view;
}

void GameControl::ActionCinemaFinished(ActionCinema* ac) {
  if (MapScript* map = m_mapScript.get()) map->gameObject()->broadcastMessage("setPause", false);
  GameView* hud = m_gameView.get();
  if (hud) hud->setInputEnable(true);
  if (ac) ac->Complete();
  bool reopened = false;
  // The controls return if no other view is open and the cinema manager allows it; the companions
  // are told at the end in that case alone.
  if (hud && !hud->isUIShow() && ActionCinemaManager::canOpenUI()) {
    hud->showControlWidget();
    reopened = true;
  }
  // Looked up again because Complete, called above, may have changed the map.
  MapScript* map = m_mapScript.get();
  const bool onBoat = map && map->gameObject()->name().find("Boat") != std::string::npos;
  // At most one follow-up runs, in tutorial order: movement until it is done, then the bag on a
  // map whose object name contains Boat, and otherwise the guide's ending if this was its cinema.
  if (vorn::Global::m_isInTeach && !PlayerData::isTeachComplete(teachIdx_move)) {
    if (hud) hud->showMoveTeach();
  } else if (vorn::Global::m_isInTeach && !PlayerData::isTeachComplete(teachIdx_bag) && onBoat) {
    PlayerData::completeTeach(teachIdx_bag);
    PlayerData::setTask(false, kBoatBagTask);
    if (hud) {
      if (engine::ui::Text* side = hud->m_childTaskText.get())
        if (engine::GameObject* holder = side->gameObject()->parent(); holder && holder->parent())
          holder->parent()->setActive(true);
      if (hud->m_btnBag) hud->m_btnBag->setActive(false);
      hud->flashStartMissionView(kBoatBagTask, 0);
      hud->updateTask();
    }
  } else if (teachNPC* guide = teachNPC::s_Instance(); guide && ac && guide->mEndCinema.get() == ac) {
    guide->openTeachEndCinema();
  }
  if (reopened) TeammateManager::onActionCinemaEnd();
}

void GameControl::showPlayerOverHeadMsg(const std::string& msg, float time) {
  // A new tip needs both the flag raised again after the last one and no bubble still held in
  // m_headTip; otherwise the message is dropped, not queued.
  if (!m_isShowHeadTip || m_headTip) return;
  PlayerLogic* player = m_playerControl.get();
  TalkOverHead* talk = speech_bubble::show(player ? player->gameObject() : nullptr, msg, time);
  if (!talk) return;
  m_headTip = talk->gameObject();
  m_isShowHeadTip = false;
  bindMethod("canShowHeadTip", [this] { canShowHeadTip(); });
  invoke("canShowHeadTip", time);
}

void GameControl::canShowHeadTip() { m_isShowHeadTip = true; }

// Removing a tip early also raises the flag, so the next message need not wait for the delayed
// canShowHeadTip.
void GameControl::desHeadTip() {
  if (!m_headTip) return;
  engine::destroy(m_headTip.get());
  m_headTip.reset();
  m_isShowHeadTip = true;
}

void GameControl::showGameViewTeammateBtn() {
  if (GameView* hud = m_gameView.get(); hud && hud->m_btnTeamMate) hud->m_btnTeamMate->setActive(true);
}

void GameControl::hideGameViewTeammateBtn() {
  if (GameView* hud = m_gameView.get(); hud && hud->m_btnTeamMate) hud->m_btnTeamMate->setActive(false);
}
