/*
 * Carries out single cut-scene commands: run picks the handler by the command's kind, and
 * movement, animation and camera work go on to CinemaMotion. The returned bool is the contract
 * with the manager: true means go on now and done is not needed, false means done will be called
 * later. Some kinds wait only when m_needWaite is set, while speech bubbles, map unlocks, map
 * saves and plain delays wait for m_time regardless. A dialog that fails to open counts as done,
 * so it cannot hold up the cut-scene.
 */
#include "story/cutscenes/action_cinema_steps.hpp"

#include <algorithm>

#include "combat/monsters/monster.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "story/cutscenes/speech_bubble.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/weather/weather_unit.hpp"

using engine::GameObject;
using vorn::Common::ActionCinemaData;
using vorn::Common::ActionCinemaParam;
using vorn::UI::BaseUI;
using vorn::UI::UIManager;

namespace {

// Shared by the text and the panel of the black tip, and by the plain wait that stands in when
// there is no panel.
constexpr float kTipFadeSeconds = 0.5f;
// Speech bubbles hang below their speaker; a new one replaces what the speaker was saying.
void say(GameObject* speaker, const std::string& text, float seconds) {
  for (TalkOverHead* old : speaker->getComponentsInChildren<TalkOverHead>(true)) engine::destroy(old->gameObject());
  speech_bubble::show(speaker, text, seconds);
}

// The player character says m_str and node i says m_strArr[i], all for the same m_time. The
// command ends when that time is over; a time of 0 or less lets the cut-scene go on at once.
bool showHeadOverMessage(const ActionCinemaParam& p, GameObject* role, ActionCinemaSteps::Done done) {
  if (p.m_withRole && role) {
    if (GameControl* control = GameControl::s_Instance()) control->desHeadTip();
    say(role, ActionCinemaManager::getStr(p.m_str), p.m_time);
  }
  // An empty node is passed over but keeps its index, so the texts of the nodes after it do not
  // shift.
  for (size_t i = 0; i < p.m_gameobjects.size(); ++i)
    if (GameObject* node = p.m_gameobjects[i].get()) say(node, ActionCinemaManager::getStr(p.m_strArr[i]), p.m_time);
  return CinemaMotion::after(p.m_time, std::move(done));
}

// The trigger's own map comes first and the current map is the fallback; null when there is
// neither.
GameObject* mapRootOf(const ActionCinema& ac) {
  if (MapScript* map = ac.m_mapLogic.get()) return map->gameObject();
  MapScript* map = world_links::currentMap();
  return map ? map->gameObject() : nullptr;
}

bool addGameObject(const ActionCinema& ac, const ActionCinemaParam& p) {
  GameObject* root = mapRootOf(ac);
  for (size_t i = 0; i < p.m_prefabs.size(); ++i) {
    // A skipped prefab still uses up its position: with an empty second entry, the third prefab
    // goes to m_posistion[2].
    if (!p.m_prefabs[i]) continue;
    if (GameObject* added = engine::instantiate(*p.m_prefabs[i], root)) {
      added->transform().setPosition(p.m_posistion[i]);
      // Set after the position, so that the object lies at depth 0 relative to its parent.
      added->transform().setLocalZ(0);
    }
  }
  return true;
}

// A monster shown by a cut-scene holds still until the cut-scene lets the map go on.
bool setActive(const ActionCinemaParam& p, bool active) {
  for (const auto& ref : p.m_gameobjects) {
    GameObject* node = ref.get();
    if (!node) continue;
    // In both branches the pause message is sent while the node is switched on: after showing it,
    // before hiding it.
    const bool monster = node->getComponent<Monster>() != nullptr;
    if (active) {
      node->setActive(true);
      if (monster) node->broadcastMessage("setPause", true);
    } else {
      if (monster) node->broadcastMessage("setPause", false);
      node->setActive(false);
    }
  }
  return true;
}

// A map that is already unlocked skips the tip, the records and the broadcast, but the wait still
// applies. Running the command twice therefore adds the map once.
bool openMap(const ActionCinemaParam& p, ActionCinemaSteps::Done done) {
  if (!PlayerData::isMapUnlocked(p.m_str)) {
    // Leaving out the first letter lets both "Room" and "room" match.
    if (p.m_str.find("oom") != std::string::npos)
      if (GameView* hud = world_links::hud()) {
        hud->showUnlockSafeTip();
        hud->isCanShowSafeRoomTip = true;
      }
    PlayerData::m_curUnlockMap.push_back(p.m_str);
    PlayerData::m_lastUnLockMap = p.m_str;
    // Sent after both records are updated, so listeners that read them find the new map.
    vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_MapOpen,
                                     vorn::DataBundle::getDefaultBundle()->setValue("mapname", p.m_str));
  }
  return CinemaMotion::after(p.m_time, std::move(done));
}

// m_str is shown only when the command waits, because closing the tip is what ends the wait. The
// tip appears even if there is no player character to move.
bool changeRolePos(const ActionCinemaParam& p, GameObject* role, ActionCinemaSteps::Done done) {
  if (role) {
    role->transform().setPosition(p.m_targetPosistion);
    role->transform().setRotation(p.m_rotate);
  }
  if (!p.m_needWaite) return true;
  // An open tip gives false, so the cut-scene waits for it to close. If the dialog did not open,
  // the null result turns into true and the cut-scene goes on.
  return !ActionCinemaSteps::showBlackTip(ActionCinemaManager::getStr(p.m_str), p.m_time, std::move(done));
}

bool toMap(const ActionCinemaParam& p) {
  // checkCommands does not require this text, so its presence is tested here.
  if (!p.m_strArr.empty() && !p.m_strArr[0].empty())
    ActionCinemaSteps::showBlackTip(ActionCinemaManager::getStr(p.m_strArr[0]), p.m_time);
  // The rest of the cut-scene goes on first; the map changes once it has run as far as it can.
  const std::string path = p.m_str;
  // Path and entry are copied because the work runs after this command has returned, when its
  // parameters may be gone.
  const int entry = p.m_intValue;
  // Called from inside a running command, this only queues the work. If the next command is a
  // wait, the map changes while that wait is still open.
  ActionCinemaManager::instance().afterSteps([path, entry] {
    if (GameControl* control = GameControl::s_Instance()) {
      control->setNextMap(path, entry, false, false);
      control->toNextMap();
    }
  });
  return true;
}

}  // namespace

// Clears the lock and nothing else; restoring the zoom is left to the release command. The manager
// calls this for each cut-scene that finishes.
void ActionCinemaSteps::releaseCameraLock() {
  if (MianCamera* camera = CinemaMotion::mainCamera()) camera->mLockCamera = false;
}

// Both delays count from the call, not from the end of the typing. With 2 seconds and the default
// typing time, the text is complete at 0.6, the fade starts at 2 and the tip closes at 2.5. If
// `seconds` is shorter than the typing time, the fade begins while letters still appear.
BaseUI* ActionCinemaSteps::showBlackTip(const std::string& text, float seconds, Done closed, float typeSeconds) {
  BaseUI* tip = UIManager::LoadDialg(vorn::UI::ui_view_dialog_blacktips, nullptr);
  if (!tip) {
    engine::log::error("cut-scene black tip: the dialog did not open");
    return nullptr;
  }
  GameObject* root = tip->gameObject();
  GameObject* textNode = BaseUI::Find(root, "Text", true);
  GameObject* panelNode = BaseUI::Find(root, "Panel", true);
  auto* label = textNode ? textNode->getComponent<engine::ui::Text>() : nullptr;
  auto* panel = panelNode ? panelNode->getComponent<engine::ui::Image>() : nullptr;
  if (label) {
    label->setText("");
    label->setSupportRichText(true);
    engine::tween::typeText(label, text, typeSeconds, true);
    engine::tween::fade(label, 0, kTipFadeSeconds).setDelay(seconds);
  }
  engine::Ref<BaseUI> ref(tip);
  auto close = [ref, closed] {
    // The tip closes itself, not whatever view happens to be on top by then.
    if (BaseUI* view = ref.get()) UIManager::DestoryView(view);
    // Runs even if the tip was already closed by something else, so a cut-scene waiting on it
    // still goes on.
    if (closed) closed();
  };
  if (panel)
    engine::tween::fade(panel, 0, kTipFadeSeconds).setDelay(seconds).onComplete(close);
  else
    engine::tween::wait(seconds + kTipFadeSeconds).onComplete(close);
  return tip;
}

BaseUI* ActionCinemaSteps::showBookStyleMessage(const std::string& text, float typeSeconds, Done closed) {
  BaseUI* book = UIManager::LoadDialg(vorn::UI::ui_view_dialog_bookstyleMessage, nullptr);
  if (!book) {
    engine::log::error("cut-scene book page: the dialog did not open");
    return nullptr;
  }
  std::string page = text;
  // Message texts spell a line break as a backslash followed by n. Each pair becomes one real line
  // break, so the search resumes one character further on.
  for (size_t at = page.find("\\n"); at != std::string::npos; at = page.find("\\n", at + 1)) page.replace(at, 2, "\n");
  GameObject* root = book->gameObject();
  if (GameObject* node = BaseUI::Find(root, "Text", true))
    if (auto* label = node->getComponent<engine::ui::Text>()) {
      // With a time of 0 or less the whole page is there from the start.
      if (typeSeconds > 0) {
        label->setText("");
        label->setSupportRichText(true);
        engine::tween::typeText(label, page, typeSeconds, true);
      } else {
        label->setText(page);
      }
    }
  if (GameObject* node = BaseUI::Find(root, "btnexit", true))
    if (auto* button = node->getComponent<engine::ui::Button>()) {
      engine::Ref<BaseUI> ref(book);
      button->onClick.addListener([ref, closed] {
        if (BaseUI* view = ref.get()) UIManager::DestoryView(view);
        if (closed) closed();
      });
    }
  return book;
}

bool ActionCinemaSteps::run(ActionCinema& ac, const ActionCinemaData& command, Done done) {
  // Gives the handlers a valid object to read when a command carries no parameters, as a camera
  // release may.
  static const ActionCinemaParam kNoParameters;
  const ActionCinemaParam& p = command.m_param ? *command.m_param : kNoParameters;
  // May be null; the handlers that use the player character test for it.
  GameObject* role = ActionCinemaManager::roleObject();
  switch (command.m_type) {
    case ActionCinema_Type_move: return CinemaMotion::move(p, role, std::move(done));
    case ActionCinema_Type_attack: return CinemaMotion::attack(p, role, std::move(done));
    case ActionCinema_Type_excuteAnimation: return CinemaMotion::excuteAnimation(p, role, std::move(done));
    case ActionCinema_Type_standby: return CinemaMotion::standby(p, role);
    case ActionCinema_Type_movecamera: return CinemaMotion::movecamera(p, std::move(done));
    case ActionCinema_Type_addGameObject: return addGameObject(ac, p);
    case ActionCinema_Type_destroyGameObject:
      for (const auto& ref : p.m_gameobjects)
        if (GameObject* node = ref.get()) engine::destroy(node);
      return true;
    case ActionCinema_Type_releasecamera: return CinemaMotion::releasecamera();
    case ActionCinema_Type_showHeadOverMessage: return showHeadOverMessage(p, role, std::move(done));
    case ActionCinema_Type_ActiveGameObjects: return setActive(p, true);
    case ActionCinema_Type_DisActiveGameObjects: return setActive(p, false);
    case ActionCinema_Type_OpenMap: return openMap(p, std::move(done));
    case ActionCinema_Type_SaveMapData:
      MapScript::saveMapData();
      return CinemaMotion::after(p.m_time, std::move(done));
    case ActionCinema_Type_changeRolePos: return changeRolePos(p, role, std::move(done));
    case ActionCinema_Type_toMap: return toMap(p);
    case ActionCinema_Type_changeWeather:
      WeatherUnit::setCurrenyWeather(static_cast<WeatherType>(p.m_intValue), p.m_time);
      return true;
    case ActionCinema_Type_showBookStyleMessage: {
      const bool wait = p.m_needWaite;
      // Without m_needWaite the page gets no callback, since the cut-scene has moved on by the
      // time it is closed.
      BaseUI* book = showBookStyleMessage(ActionCinemaManager::getStr(p.m_str), p.m_time, wait ? done : Done{});
      return !wait || !book;
    }
    // The tip gets no callback and stays up while the following commands run.
    case ActionCinema_Type_showblacktips:
      showBlackTip(ActionCinemaManager::getStr(p.m_str), p.m_time);
      return true;
    case ActionCinema_Type_lookat: return CinemaMotion::lookat(p, role);
    case ActionCinema_Type_delayToNext: return CinemaMotion::after(p.m_time, std::move(done));
    case ActionCinema_Type_lookatRole: return CinemaMotion::lookatRole(p, role);
    case ActionCinema_Type_playAudio:
      AudioManager::playAudio(p.m_str);
      return true;
    case ActionCinema_Type_CameraFoucsOn: return CinemaMotion::cameraFocusOn(p, std::move(done));
    default:
      // An unknown command would hold the cut-scene, the hidden HUD and the blocked input for ever.
      engine::log::error("cut-scene ", ac.m_uuid, ": unknown command kind ", static_cast<int>(command.m_type),
                         "; going on with the next");
      return true;
  }
}
