// What the game controller hears: the map triggers ("DistanceEvent", one handler per kind), the
// changes of the player record and of task progress, and requests to shake the camera. The
// triggers only announce; what happens is decided here.
#include <algorithm>
#include <cmath>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cinema/cinema_view.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"
#include "world/light/light_point_2d.hpp"
#include "world/maps/map_script.hpp"
#include "world/npc/npc_script.hpp"
#include "world/story/task_check.hpp"
#include "world/triggers/cinema_trigger.hpp"
#include "world/triggers/head_over_msg_trigger.hpp"
#include "world/triggers/teammate_trigger.hpp"

using vorn::DataBundle;
using vorn::Global;
using vorn::Common::GameData;

namespace {

constexpr const char* kBubbleTemplate = "Prefabs/talkOverHead";
constexpr float kBubbleTime = 3;
constexpr float kLowShare = 0.3f;  // below this share of HP or power the player says so
// Used when a shake request carries no strength of its own.
constexpr float kDefaultShake = 2.5f;
// Indexed by bench number 0 to 3, so the order of the keys must match ControlBench_type.
constexpr const char* kBenchBuiltKeys[] = {"workbenck_build_mechanic", "workbenck_build_sewing",
                                           "workbenck_build_chemistry", "workbenck_build_cook"};

// An empty list counts as complete, so a trigger that names no tasks is open from the start.
bool allComplete(const std::vector<int>& tasks) {
  return std::all_of(tasks.begin(), tasks.end(), [](int task) { return PlayerData::isTaskComplete(task); });
}

// References whose object is gone are skipped.
void setAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (o) o->setActive(active);
}

// False for an unknown task, one of another type or one whose data is of the wrong kind, so
// callers may pass task ids unchecked. Reaching the target is enough: with a target of 50, power
// 50 meets it and 49.9 does not.
bool powerTaskMet(int taskId) {
  const auto* task = GameData::m_taskData.find(taskId);
  if (!task || !*task || (*task)->m_type != vorn::taskTarget_Type_addpower) return false;
  const auto power = std::dynamic_pointer_cast<vorn::Common::taskPowerData>((*task)->m_data);
  return power && PlayerData::getCurPower() >= static_cast<float>(power->m_targetPower);
}

}  // namespace

TalkOverHead* GameControl::showSpeechBubble(engine::GameObject* speaker, const std::string& msg, float showtime,
                                            bool isDestory) {
  // The bubble is made as a child of the speaker, which is how the bench message below finds old
  // ones. Null comes back if there is no speaker or the prefab yields no TalkOverHead.
  if (!speaker) return nullptr;
  engine::GameObject* bubble = engine::instantiate(kBubbleTemplate, speaker);
  auto* talk = bubble ? bubble->getComponent<TalkOverHead>() : nullptr;
  if (!talk) {
    engine::log::error("the speech bubble \"", kBubbleTemplate, "\" could not be made");
    return nullptr;
  }
  talk->showText(msg, showtime, isDestory);
  return talk;
}

void GameControl::BroadcaseListener(const std::string& broadcastName, DataBundle* bundle) {
  // Broadcasts that arrive before the game is set up are dropped, not kept for later, because the
  // handlers rely on the map, HUD and player.
  if (m_gameState == Game_State_none || m_gameState == Game_State_init) {
    engine::log::info("游戏还未初始化完毕");
    return;
  }
  if (!bundle) return;
  if (broadcastName == GameData::BROADCAST_DistanceEvent) return excuteRoleDistanceEvent(bundle);
  if (broadcastName == GameData::BROADCAST_CameraShake) {
    // The strength travels under the key "type", which for the other broadcasts handled here holds
    // the kind of event. Without a camera in the scene the request is ignored.
    if (auto* camera = engine::Scene::current().findObjectOfType<MianCamera>())
      camera->gameObject()->sendMessage("shake", bundle->getValue("type", kDefaultShake));
    return;
  }
  if (broadcastName == GameData::BROADCAST_taskChanged) {
    if (m_gameView) m_gameView->updateTask();
    return;
  }
  if (broadcastName != GameData::BROADCAST_PlayerDataChanged) return;  // attack and dialog broadcasts

  GameView* hud = m_gameView.get();
  // A bundle without a type reads as -1 and falls through to the default.
  switch (bundle->getValue("type", -1)) {
    case PlayerEvent_Trigger_equipChange:
      if (hud) hud->updatePlayerAttribute();
      // startFishing sets removeBullet when it spends bait: the HUD's figures are refreshed, but
      // the player's equipment is not set up again.
      if (!bundle->getValue("removeBullet", false) && m_playerControl) m_playerControl->equipChanged();
      break;
    case PlayerEvent_Trigger_taskMateriaGet:
      showCinema(bundle->getValue("cinemaId", -1));
      break;
    case PlayerEvent_Trigger_workBenchComplete: {
      // The range test below has to precede both the cast to the bench type and the lookup in the
      // four-entry key table; a missing bench reads as -1 and is refused.
      const int bench = bundle->getValue("bench", -1);
      // Only a bench just built (level 0) has a word to say; upgrades pass in silence.
      if (bench < 0 || bench > 3 || PlayerData::getWorkBenchLevel(static_cast<ControlBench_type>(bench)) != 0) break;
      engine::GameObject* player = m_playerControl ? m_playerControl->gameObject() : nullptr;
      if (!player) break;
      // Old bubbles are cleared so that two texts do not overlap. The search includes hidden ones,
      // but only direct children of the player are destroyed; bubbles belonging to deeper objects
      // stay.
      for (TalkOverHead* old : player->getComponentsInChildren<TalkOverHead>(true))
        if (old->gameObject()->parent() == player) engine::destroy(old->gameObject());
      desHeadTip();
      showSpeechBubble(player, GameData::getMsgBykeyStr(kBenchBuiltKeys[bench]), kBubbleTime, true);
      break;
    }
    case PlayerEvent_Trigger_power:
    case PlayerEvent_Trigger_hp: {
      if (hud) hud->updatePlayerAttribute();
      // One warning at a time, with HP first: at 20 of 100 HP and 10 of 100 power only the HP line
      // is shown. The comparison is strict, so exactly 30 of 100 gives no warning.
      if (PlayerData::getCurHp() / PlayerData::getMaxHp() < kLowShare) {
        showPlayerOverHeadMsg(GameData::getMsgByKey(TextKey::key_hplow_tips), kBubbleTime);
      } else if (PlayerData::getCurPower() / PlayerData::getMaxPower() < kLowShare) {
        showPlayerOverHeadMsg(GameData::getMsgByKey(TextKey::key_hungry_tips), kBubbleTime);
      }
      // Power tasks are checked here because a change of power is what can fulfil them. A negative
      // index means no main task is active.
      if (PlayerData::curActivedMainTaskIdx >= 0 && powerTaskMet(PlayerData::curActivedMainTaskIdx))
        completeTask(PlayerData::curActivedMainTaskIdx);
      // A copy: completing a task changes the list.
      const std::vector<int> sideTasks = PlayerData::m_curActivedNormalTaskIdx;
      for (int task : sideTasks)
        if (powerTaskMet(task)) completeTask(task);
      break;
    }
    case PlayerEvent_Trigger_MateriaGet:
      // Food also has to reach the quick-use bar; the task check below runs for whatever was
      // gained.
      if (bundle->getValue("isFood", false) && hud) hud->updateQuickUseView();
      completeTask(PlayerData::checkTaskComplete());
      break;
    case PlayerEvent_Trigger_animalKill:
      completeTask(PlayerData::checkTaskComplete());
      break;
    case PlayerEvent_Trigger_costDurability:
      if (hud) hud->updateWeaponUI();
      break;
    default:
      break;
  }
}

void GameControl::excuteRoleDistanceEvent(DataBundle* bundle) {
  GameView* hud = m_gameView.get();
  // True when the player comes into a trigger's reach, false on leaving; a bundle without the key
  // counts as leaving. Some kinds act on both, others only on entering.
  const bool active = bundle->getValue("active", false);
  switch (bundle->getValue("type", 0)) {
    case GameEvent_Trigger_workbench: {
      const int bench = bundle->getValue("benchidx", -1);
      if (!hud) break;
      if (active) {
        hud->WorckBenchActiveChanged(bench, true, bundle->getValue("icon", std::string()));
      } else {
        // Leaving sends no icon; the bench number tells the HUD which bench is meant.
        hud->WorckBenchActiveChanged(bench, false, std::string());
      }
      break;
    }
    case GameEvent_Trigger_mapEntrance:
      // Called on entering and on leaving alike; mapEntrance takes the button's state from the
      // bundle's own "visiable" value.
      mapEntrance(*bundle);
      break;
    case GameEvent_Trigger_cinema:
      if (active) {
        cinemaTriggerEntered(*bundle);
      } else if (hud) {
        // Walking away withdraws the button that would have opened the cinema, the same as for a
        // task trigger.
        hud->disCinemaBtn();
      }
      break;
    case GameEvent_Trigger_task:
      if (active) {
        executeTaskTrigger(bundle->getValue<TaskTrigger*>("TaskTrigger", nullptr), false);
      } else if (hud) {
        hud->disCinemaBtn();
      }
      break;
    case GameEvent_Trigger_ActionCinema:
      if (active) actionCinemaEntered(bundle->getValue<ActionCinema*>("ActionCinema", nullptr));
      break;
    case GameEvent_Trigger_Collect: {
      // The point may be null; both handlers cope with that, though entering still drops a target
      // already collected.
      auto* area = bundle->getValue<CollectArea*>("CollectArea", nullptr);
      if (active) {
        collectAreaEntered(area);
      } else {
        collectAreaLeft(area);
      }
      break;
    }
    case GameEvent_Trigger_overHeadMsg:
      if (active) speechTriggerEntered(*bundle);
      break;
    case GameEvent_Trigger_teammate:
      companionTrigger(*bundle);
      break;
    case GameEvent_Trigger_lihgt:
      lightPoint(*bundle, active);
      break;
    case GameEvent_Trigger_UINodeEnable: {
      // Leaving reverses what entering did: with active_enable false the node is switched off on
      // entering and on again on leaving.
      const bool enable = bundle->getValue("active_enable", true);
      if (hud) hud->setUINodeEnable(bundle->getValue("name", ""), active ? enable : !enable);
      break;
    }
    case GameEvent_Trigger_teammateTalk:
      // Taken from the bundle in both directions, while the team house button is shown only near
      // the companion and only at home.
      m_CurrChatTeamer = bundle->getValue<engine::GameObject*>("gameobject", nullptr);
      if (hud && hud->m_btnTeamHouse) hud->m_btnTeamHouse->setActive(active && isInHome());
      break;
    case GameEvent_Trigger_TaskCheck:
      if (active) taskCheckEntered(*bundle);
      break;
    case GameEvent_Trigger_Collected:
      // Separate from the enter and leave events above: a point can be used up while the player
      // still stands in it, and the queue has to move on then.
      collectAreaCollected(bundle->getValue<CollectArea*>("CollectArea", nullptr));
      break;
    default:  // saveMapData and the object switches act by themselves
      break;
  }
}

void GameControl::mapEntrance(const DataBundle& bundle) {
  // A bundle without a name leads to "CaveOut", while a name that is present but empty still
  // reaches setNextMap and then stops before the HUD button.
  const std::string mapname = bundle.getValue("mapname", "CaveOut");
  m_nextMapName = bundle.getValue("mapstrname", "");
  setNextMap(mapname, bundle.getValue("pos", 0), bundle.getValue("switch", false), true);
  if (mapname.empty()) return;
  GameView* hud = m_gameView.get();
  // The second argument tells the HUD that the destination is still locked.
  if (hud) hud->changeMapBtnVisiable(bundle.getValue("visiable", false), !PlayerData::isMapUnlocked(mapname));
  // The lesson waits for main task 3 and shows until it is completed. The lesson flag is set
  // before the HUD builds it, and the player's stick movement is ended.
  if (!PlayerData::isTeachComplete(teachIdx_changemap) && PlayerData::curActivedMainTaskIdx >= 3) {
    Global::m_isInTeach = true;
    if (hud) hud->showChangemapTeach();
    if (m_playerControl) m_playerControl->MoveStivkDisActive();
  }
}

void GameControl::actionCinemaEntered(ActionCinema* ac) {
  if (!ac) return;
  // Walking into the trigger again while its cut-scene runs must not start it a second time.
  const auto running = ActionCinemaManager::getCurrentActiveActionCinema();
  if (std::find(running.begin(), running.end(), ac) != running.end()) return;
  // A cut-scene of one over-head line only speaks: the player keeps control and the map runs on.
  const bool speechOnly =
      ac->m_actionDatas.size() == 1 && ac->m_actionDatas[0].m_type == ActionCinema_Type_showHeadOverMessage;
  if (!speechOnly) {
    // Input and the map are stopped before the cut-scene begins, so that nothing on the map moves
    // on during its first action.
    if (m_gameView) m_gameView->setInputEnable(false);
    if (m_mapScript) m_mapScript->gameObject()->broadcastMessage("setPause", true);
  }
  // Hiding the controls does not depend on the pause above: a cut-scene of a single spoken line
  // can ask for it too.
  if (ac->m_needHideUI) {
    if (m_gameView) m_gameView->hideControlWidget();
    TeammateManager::onActionCinemaStart();
  }
  // The role object is set before the start, so the actions have their actor from the first one
  // on; without a player it is null.
  ActionCinemaManager::setRoleObject(m_playerControl ? m_playerControl->gameObject() : nullptr);
  ActionCinemaManager::StartActionCinema(ac);
}

void GameControl::cinemaTriggerEntered(const DataBundle& bundle) {
  auto* trigger = bundle.getValue<CinemaTrigger*>("CinemaTrigger", nullptr);
  if (!trigger) return;
  const int cinema = bundle.getValue("cinema", 0);
  NpcScript* trader = trigger->gameObject()->getComponent<NpcScript>();
  // The trader learns its cinema now, not when the button is pressed.
  if (trader) trader->m_triggerCinemaIdx = cinema;
  // The cinema may open long after this delivery (through the HUD's button), and the trigger
  // goes once it is used: everything below holds them by reference and checks they live.
  auto open = [self = engine::Ref<GameControl>(this), trigger = engine::Ref<CinemaTrigger>(trigger),
               trader = engine::Ref<NpcScript>(trader), cinema] {
    if (!self) return;
    // Without a trader this stays empty, and showCinema gets no listener for chosen frames.
    FrameListener choose;
    if (trader)
      choose = [trader](int cid, int fid) {
        if (trader) trader->CinemaFrameSelectedListener(cid, fid);
      };
    // The view is opened first and the trigger marked as used afterwards, since the trigger may
    // disappear with that call. The shop listener needs both a view and a trader still alive.
    CinemaView* view = self->showCinema(cinema, {}, choose);
    if (trigger) trigger->CinemaIsTrigged();
    if (view && trader)
      view->addFrameEventCallBack([trader](int cid, int eventId) {
        if (trader) trader->CinemaShopEventListener(cid, eventId);
      });
  };
  // Either plays at once or waits for a press on the HUD's button; both ways run the same closure.
  if (trigger->m_directDisplay) {
    open();
  } else if (m_gameView) {
    m_gameView->addCinemaClickListener(open);
  }
}

void GameControl::speechTriggerEntered(const DataBundle& bundle) {
  auto* trigger = bundle.getValue<headOverMsgTrigger*>("Trigger", nullptr);
  if (!trigger) return;
  // The trigger's own m_parent speaks if set, otherwise the player. With neither, the speaker is
  // null and showSpeechBubble makes no bubble.
  engine::GameObject* speaker = trigger->m_parent ? trigger->m_parent.get()
                                : m_playerControl ? m_playerControl->gameObject()
                                                  : nullptr;
  desHeadTip();
  showSpeechBubble(speaker, trigger->m_msg, kBubbleTime, true);
}

void GameControl::companionTrigger(const DataBundle& bundle) {
  auto* trigger = bundle.getValue<TeammateTrigger*>("obj", nullptr);
  if (!trigger) return;
  const std::string& prefab = trigger->m_teammatePrefab;
  const auto& recruited = PlayerData::m_teammates;
  // A trigger without a prefab has no name to look up, so it is never taken for one already
  // recruited.
  const bool already = !prefab.empty() && std::find(recruited.begin(), recruited.end(), prefab) != recruited.end();
  // Whether it announces its start or the player's approach: a companion recruited already is
  // never recruited again, and its trigger goes.
  if (already) return trigger->removeTrigger();
  // This comes after the removal above, so a start announcement can clear away the trigger of a
  // recruited companion but cannot recruit a new one.
  if (bundle.getValue("fun", "") == "start") return;
  if (!allComplete(trigger->m_cmptTaskidx)) return;
  if (trigger->m_cinemaIdx >= 0) showCinema(trigger->m_cinemaIdx);
  engine::GameObject* player = m_playerControl ? m_playerControl->gameObject() : nullptr;
  // Here the companion already stands in the map on the trigger's own object. Only the trigger
  // component is destroyed; the object lives on and follows the player.
  if (prefab.empty()) {
    auto* companion = trigger->gameObject()->getComponent<TeammateLogic>();
    if (!companion) return;
    engine::destroy(trigger);
    TeammateManager::addDynamicTeammate(companion, m_mapScript ? m_mapScript->m_savedFileName : std::string());
    companion->m_follower = player;
    companion->m_active = true;
    return;
  }
  // The name is added to the list that the test above searches, so meeting the same companion
  // again recruits nobody. It must happen before the place at home is worked out from the list's
  // size.
  PlayerData::m_teammates.push_back(prefab);
  TeammateLogic* companion = TeammateManager::InstantiateTeammate(prefab);
  trigger->removeTrigger();
  if (!companion) return;
  if (!isInHome()) {
    // Met out in the field: the recruit stands where it was met and walks home with the player,
    // fighting beside him on the way, as the follower (home then gives it its place).
    companion->transform().setPosition(trigger->transform().position());
    TeammateManager::Instance().currentUsedTeammate(companion);
    return;
  }
  // Places count from 0 in order of recruiting: the first recruit gets teammate_p0, the third
  // teammate_p2. The - 1 is needed because the new name is already in the list.
  const std::string placeName = "teammate_p" + std::to_string(PlayerData::m_teammates.size() - 1);
  engine::GameObject* place = m_mapScript ? m_mapScript->gameObject()->findDeep(placeName) : nullptr;
  if (place) {
    companion->transform().setPosition(place->transform().position());
    // The place is kept as the home position as well as used for standing there now; a map without
    // it logs an error and the companion stays where it was made.
    companion->m_homePos = place->transform().position();
  } else {
    engine::log::error("home map ", m_curMap, " has no companion place ", placeName);
  }
  // Reached only when recruiting at home; the way through the field has returned above without
  // saving.
  if (!PlayerData::saveToFile()) showSaveFailed();
}

// Lights are added and removed by their game object, so leaving must name the same light that
// entering announced.
void GameControl::lightPoint(const DataBundle& bundle, bool active) {
  auto* light = bundle.getValue<LightPoint2D*>("LightPoint", nullptr);
  if (!light) return;
  if (active) {
    // Range in hundredths of a world unit, the fraction dropped.
    LightManager::addLightPoing(light->gameObject(), static_cast<int>(light->m_lightRange * 100));
  } else {
    LightManager::removeLightPoing(light->gameObject());
  }
}

void GameControl::taskCheckEntered(const DataBundle& bundle) {
  auto* check = bundle.getValue<TaskCheck*>("TaskCheck", nullptr);
  if (!check) return;
  // The outcome is decided anew on each entry. Neither branch undoes the other: an object switched
  // on through the third list stays on after the tasks are done unless the second list names it
  // too.
  if (allComplete(check->m_cmptTasks)) {
    setAllActive(check->m_targetObject1, true);
    setAllActive(check->m_targetObject2, false);
  } else {
    setAllActive(check->m_targetObject3, true);
    setAllActive(check->m_targetObject4, false);
  }
}
