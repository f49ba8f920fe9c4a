// The game controller's object and the start of play: from a loaded slot to a running game, in
// four loading steps (player character, first map, companions, HUD), then the wiring of the
// HUD's controls.
#include "world/control/game_control.hpp"

#include <algorithm>
#include <filesystem>

#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/file_utils.hpp"
#include "framework/services/log_script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/min_map/min_map.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/map_names.hpp"
#include "world/control/template_loading.hpp"
#include "world/light/light_manager.hpp"
#include "world/loading/loading_view.hpp"
#include "world/maps/map_script.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

ENGINE_COMPONENT(GameControl)

using vorn::Global;
using vorn::Common::GameData;

namespace {

constexpr const char* kPlayerTemplate = "Prefabs/role";
constexpr const char* kLoadingTemplate = "Prefabs/LoadingView";
// The map paths serve twice: as templates to build and as the keys loadMap() asks PlayerData
// about, so a changed path changes both.
constexpr const char* kTutorialMap = "Prefabs/map/Tutorial";
constexpr const char* kBoatMap = "Prefabs/map/Boat";
constexpr const char* kBeachMap = "Prefabs/map/Seaside_01";
constexpr const char* kHomeMap = "Prefabs/map/CaveOut";
constexpr const char* kSecondHomeMap = "Prefabs/map/SafeRoom";
// The minimap opens once this task is done.
constexpr int kMinimapTask = 3;
// The Edit mode's kit: one each of the first weapons and armour, bullets and arrows.
constexpr int kEditKit[] = {33, 34, 35, 36, 37, 38, 39};
constexpr int kEditBullets = 40, kEditBulletCount = 30;
constexpr int kEditArrows = 9, kEditArrowCount = 20;

// A HUD listener that calls the controller or the player character only while it lives.
template <class T, class F>
auto whileAlive(T* target, F call) {
  // The listener holds an engine::Ref instead of the raw pointer, because the HUD may keep it
  // longer than the target lives; once the target is gone the call does nothing.
  return [ref = engine::Ref<T>(target), call](auto&&... args) {
    if (T* t = ref.get()) call(*t, args...);
  };
}

}  // namespace

void GameControl::reflect(engine::Fields<GameControl>& f) {
  f.add("m_needHiedWeatherMapName", &GameControl::m_needHiedWeatherMapName)
      .add("m_comsumeNaliByAtk", &GameControl::m_comsumeNaliByAtk)
      .add("m_naiLiHuifu", &GameControl::m_naiLiHuifu)
      .add("m_naiLiHuifuSpeed", &GameControl::m_naiLiHuifuSpeed)
      .add("m_naiLiRunSpeed", &GameControl::m_naiLiRunSpeed)
      .add("m_naiLiAtkSpeed", &GameControl::m_naiLiAtkSpeed)
      .add("m_minLoadTime", &GameControl::m_minLoadTime);
}

void GameControl::note(const std::string& line) {
  LogScript::Log(line);
  engine::log::info(line);
}

// ---- object ------------------------------------------------------------------------------------

void GameControl::awake() {
  Singleton::awake();
  // A second controller stops here, so it binds no delayed calls and cannot start the game again.
  if (s_Instance() != this) return;
  // The delayed calls by name.
  bindMethod("enableInput", [this] { enableInput(); });
  bindMethod("refreshTask", [this] { refreshTask(); });
  bindMethod("showSaveFail", [this] { showSaveFail(); });
  bindMethod("canShowHeadTip", [this] { canShowHeadTip(); });
  // Only the Edit mode starts play from the wake step; in the other modes this step leaves
  // InitGame() to be called separately.
  if (Global::m_runingMode == Game_RuningMode_Edit) InitGame();
}

void GameControl::start() {
  const std::string* names[] = {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_PlayerDataChanged,
                                &GameData::BROADCAST_taskChanged,   &GameData::BROADCAST_AttackEvent,
                                &GameData::BROADCAST_addDialg,      &GameData::BROADCAST_CameraShake};
  for (const std::string* name : names)
    vorn::BroadcastCenter::addListener(*name, vorn::listen(this, &GameControl::BroadcaseListener));
  const auto* camera = engine::Scene::current().findObjectOfType<MianCamera>();
  // The test index is the first task left open: with m_TestTaskIdx 4, tasks 1, 2 and 3 are marked
  // complete. An index of 1 or less, or a scene without the camera, marks none.
  for (int task = 1; camera && task < camera->m_TestTaskIdx; ++task) PlayerData::setCompleteTask(task);
}

void GameControl::onDestroy() {
  Singleton::onDestroy();
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, &GameControl::BroadcaseListener));
  // An id of 0 means onInitFinished() has not registered the cut-scene listener, so there is
  // nothing to remove.
  if (finishedListener_) ActionCinemaManager::removeFinishedCallBack(finishedListener_);
}

// ---- start of play -----------------------------------------------------------------------------

void GameControl::InitGame() {
  // The cached map states belong to the game played before in this process, if any: the slot
  // loaded now has its own files, named the same.
  MapScript::clearCachedMapData();
  // The Edit mode uses the map already standing in the scene and runs none of the loading steps.
  // It therefore has to set m_mapScript itself and call onInitFinished() directly.
  if (Global::m_runingMode == Game_RuningMode_Edit) {
    if (Global::mWritePath.empty()) vorn::Common::GameLoader::initData();
    Global::mCurSavePath = Global::mSavePath[0];
    PlayerData::loadFromFile();
    // The kit is added on top of whatever the first slot's file brought in, so it must come after
    // loadFromFile().
    for (int item : kEditKit) PlayerData::m_bagData.addMaterial(item, 1, nullptr);
    PlayerData::m_bagData.addMaterial(kEditBullets, kEditBulletCount, nullptr);
    PlayerData::m_bagData.addMaterial(kEditArrows, kEditArrowCount, nullptr);
    if (engine::GameObject* map = engine::Scene::current().findWithTag("Map")) {
      map->transform().setPosition({0, 0});
      m_mapScript = map->getComponent<MapScript>();
      if (m_mapScript && m_playerControl) m_mapScript->m_PlayerRole = m_playerControl->gameObject();
    }
    // Every lesson is marked done before onInitFinished(), which would otherwise hand the player
    // to the tutorial guide.
    for (int lesson = teachIdx_move; lesson < teachIdx_max; ++lesson)
      PlayerData::completeTeach(static_cast<teachIdx>(lesson));
    onInitFinished();
    return;
  }
  // The loading screen covers the start only once the prologue is over. Before that the tutorial
  // flag is raised instead, and the later steps read it to leave weather and game time alone.
  if (PlayerData::isMapUnlocked(PlayerData::kPrologueEndMap)) {
    showLoading();
  } else {
    Global::m_isInTeach = true;
  }
  m_gameState = Game_State_init;
  // Only the first step is started here. Each step starts the next one itself, in the order
  // player, map, companions, HUD, because the later ones use what the earlier ones set.
  startCoroutine("loadPlayer", loadPlayer());
}

engine::Routine GameControl::loadPlayer() {
  note("start load player");
  // Templates come off the disk on the frame after they were asked for, as an asynchronous
  // load would bring them.
  co_await engine::nextFrame();
  engine::GameObject* role = template_loading::instantiate(kPlayerTemplate);
  m_playerControl = role ? role->getComponent<PlayerLogic>() : nullptr;
  if (!m_playerControl) engine::log::error("start of play: no player character in \"", kPlayerTemplate, "\"");
  // The chain goes on even without a player character; placeMap() and the wiring check for null,
  // so the failure shows in the log and not as a crash here.
  startCoroutine("loadMap", loadMap());
  note("loadPlayer over");
  co_await engine::nextFrame();
}

engine::Routine GameControl::loadMap() {
  note("start load Map");
  std::string first;
  // The newest progress is tested first. After the prologue play starts at home, in SafeRoom if
  // that is unlocked and otherwise in CaveOut. With only the tutorial map unlocked it resumes at
  // the boat or the beach, and with neither it begins at the tutorial.
  if (PlayerData::isMapUnlocked(PlayerData::kPrologueEndMap)) {
    first = PlayerData::isMapUnlocked(kSecondHomeMap) ? kSecondHomeMap : kHomeMap;
    if (WeatherManager* weather = WeatherManager::_Instance()) weather->isShowWeather(false);
    LightManager::closeDarekEft();
  } else if (PlayerData::isMapUnlocked(kTutorialMap)) {
    // Read before the files are deleted and the record is saved, so neither step can influence
    // which map comes first.
    const bool boatUnlocked = PlayerData::isMapUnlocked(kBoatMap);
    deleteFilesInWriteRoot();
    // The deletion empties the write root, so the record held in memory is written back at once;
    // without this the slot would have no file until the next save.
    PlayerData::saveToFile();
    if (boatUnlocked) {
      // The tutorial flag is not set in this branch, but InitGame() has already raised it for
      // every start before the prologue's end.
      first = kBeachMap;
    } else {
      first = kBoatMap;
      Global::m_isInTeach = true;
    }
  } else {
    // A fresh start: nothing is written back after the deletion, unlike in the branch above.
    deleteFilesInWriteRoot();
    first = kTutorialMap;
    Global::m_isInTeach = true;
    if (m_playerControl) m_playerControl->disableBag();
  }
  co_await engine::nextFrame();
  // The player character must exist by now, since placeMap() hands it to the map and moves it to
  // entry 0.
  placeMap(first, 0);
  startCoroutine("loadTeamPlayer", loadTeamPlayer());
  note("loadMap over");
  co_await engine::nextFrame();
}

engine::Routine GameControl::loadTeamPlayer() {
  // A copy: recruiting while the companions load must not move the list under the loop.
  const std::vector<std::string> teammates = PlayerData::m_teammates;
  TeammateManager::clearRoster();
  for (const std::string& path : teammates) {
    TeammateManager::InstantiateTeammate(path);
    // One companion is made per frame, so three of them spread their loading over three frames
    // instead of holding up a single one.
    co_await engine::nextFrame();
  }
  note("TeamPlayer load over");
  if (!Global::m_isInTeach) WeatherUnit::WeatherInit();
  startCoroutine("loadUI", loadUI());
  co_await engine::nextFrame();
}

engine::Routine GameControl::loadUI() {
  // The view is named first and opened by the next call, so the two must stay in this order. The
  // HUD is then fetched as the current view.
  vorn::UI::UIManager::setNextView(vorn::UI::ui_view_game);
  vorn::UI::UIManager::loadView();
  engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
  m_gameView = top ? top->getComponent<GameView>() : nullptr;
  if (m_gameView) {
    m_gameView->updatePlayerAttribute();
  } else {
    engine::log::error("start of play: the HUD did not open");
  }
  if (!Global::m_isInTeach)
    if (TimeUnit* clock = TimeUnit::s_Instance()) clock->resumeGameTime();
  // Runs even when the HUD did not open, so the loading screen still goes away and the state still
  // becomes running; the HUD calls in there test m_gameView.
  onInitFinished();
  co_await engine::nextFrame();
}

void GameControl::onInitFinished() {
  if (m_loading) disLoading();
  m_gameState = Game_State_runing;
  // The id doubles as a flag, so running this method again does not register the cut-scene
  // listener twice.
  if (!finishedListener_)
    finishedListener_ = ActionCinemaManager::addFinishedCallBack(
        whileAlive(this, [](GameControl& gc, ActionCinema* ac) { gc.ActionCinemaFinished(ac); }));
  wireFirstControls();
  engine::GameObject* role = m_playerControl ? m_playerControl->gameObject() : nullptr;
  if (m_mapScript) {
    // On the loading path placeMap() has already done this. The Edit mode never calls placeMap(),
    // so the map learns its player and the player gets its entry point here.
    m_mapScript->m_PlayerRole = role;
    if (role) role->transform().setPosition(m_mapScript->entryPosition(0));
  }
  // The guide needs the player only while the movement lesson is open; once it is complete the
  // guide is left without one.
  if (!PlayerData::isTeachComplete(teachIdx_move))
    if (teachNPC* guide = teachNPC::s_Instance()) guide->m_role = role;
  wireRemainingControls();
  m_curMap = m_mapScript ? m_mapScript->mapName() : std::string();
  // Arriving at home and in the field differ: at home the bag button opens the storehouse, the
  // bag's contents are moved over and the companions are placed, while elsewhere the button shows
  // the bag.
  if (isInHome()) {
    if (m_gameView) m_gameView->setBagBtnShowStoreHouse();
    PlayerData::fillBagDataToStorehouse(true);
    setTeammatePosistionInHome();
  } else if (m_gameView) {
    m_gameView->setBagBtnShowBag();
  }
  LightManager::init();
  LightManager::closeDarekEft();
  if (m_gameView) m_gameView->updateTask();
}

void GameControl::wireFirstControls() {
  GameView* hud = m_gameView.get();
  PlayerLogic* player = m_playerControl.get();
  if (!hud) return;
  // The player's handlers are bound to the character present now, and a replacement would need
  // wiring of its own. Without a character the controller's own handlers are still added.
  if (player) {
    hud->addMoveStickOnActiveDelegate(whileAlive(player, [](PlayerLogic& p) { p.MoveStivkActive(); }));
  }
  // The first touch of the movement stick is what completes the movement lesson.
  hud->addMoveStickOnActiveDelegate(whileAlive(this, [](GameControl& gc) { gc.checkTeachFinish(); }));
  if (player) {
    hud->addMoveStickDisActiveDelegate(whileAlive(player, [](PlayerLogic& p) { p.MoveStivkDisActive(); }));
    hud->addMoveStickDragDelegate(whileAlive(player, [](PlayerLogic& p, engine::Vec2 d) { p.onStickDrag(d); }));
    hud->addAtkStickActiveDelegate(whileAlive(player, [](PlayerLogic& p) { p.AttackStickActive(); }));
    hud->addAtkStickCancelSelegate(whileAlive(player, [](PlayerLogic& p) { p.AttackCancel(); }));
    hud->addAtkStickDisActiveDelegate(whileAlive(player, [](PlayerLogic& p) { p.AcctackStickDisActive(); }));
    hud->addAtkStickDragDelegate(
        whileAlive(player, [](PlayerLogic& p, engine::Vec2 d) { p.onAttackStickDrag(d); }));
  }
  hud->addRunBtnDelegate(whileAlive(this, [](GameControl& gc) { gc.onChagePlayerMoveState(); }));
  hud->addCollectBtnDelegate(whileAlive(this, [](GameControl& gc) { gc.CollectBtnSelected(); }));
  hud->addOptiondelegate(whileAlive(this, [](GameControl& gc) { gc.showOption(); }));
  hud->addGiveClickListener(whileAlive(this, [](GameControl& gc) { gc.ShowStoreHouse(); }));
}

void GameControl::wireRemainingControls() {
  GameView* hud = m_gameView.get();
  if (!hud) return;
  // These come on top of the handlers from wireFirstControls(): the same stick event reaches both
  // the player character and the controller, for example an attack drag calls onAttackStickDrag()
  // and onSticksDrag().
  hud->addMoveStickOnActiveDelegate(whileAlive(this, [](GameControl& gc) { gc.onSticksActive(); }));
  hud->addAtkStickActiveDelegate(whileAlive(this, [](GameControl& gc) { gc.onSticksActive(); }));
  hud->addAtkStickDisActiveDelegate(whileAlive(this, [](GameControl& gc) { gc.onSticksDisActive(); }));
  hud->addMoveStickDragDelegate(whileAlive(this, [](GameControl& gc, engine::Vec2 d) { gc.onSticksDrag(d); }));
  hud->addAtkStickDragDelegate(whileAlive(this, [](GameControl& gc, engine::Vec2 d) { gc.onSticksDrag(d); }));
  hud->addChangeMapBtnClickListener(whileAlive(this, [](GameControl& gc) { gc.keyToNextMap(); }));
  hud->addMinMapShowTrigger(whileAlive(this, [](GameControl& gc) { gc.showMinMap(); }));
  hud->addTeammateClickDelegate(whileAlive(this, [](GameControl& gc) { gc.talkToTeammate(); }));
}

void GameControl::deleteFilesInWriteRoot() {
  // The path comes from the start-up settings; a slip there must not empty some other folder.
  namespace fs = std::filesystem;
  if (Global::mWritePath.empty()) {
    engine::log::error("start of play: no write path set; nothing deleted");
    return;
  }
  std::error_code ec;
  // weakly_canonical resolves links and ".." and accepts a path whose last parts do not exist yet,
  // so the comparison below works on real locations and not on spelling.
  const fs::path target = fs::weakly_canonical(Global::mWritePath, ec);
  const fs::path root = fs::weakly_canonical(engine::paths::dataDir(), ec);
  // Compares whole path components. With the root /data/game, the target /data/game/save matches
  // to the root's end, while /data/game2 stops at "game2", although a plain text prefix test would
  // accept it.
  const auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  // The second call resets ec, but a failed first call leaves target empty, and an empty path
  // cannot match a root that was resolved. Either failure therefore ends here. A target equal to
  // the root passes.
  if (ec || rootEnd != root.end()) {
    engine::log::error("start of play: the write path ", Global::mWritePath, " lies outside the data directory ",
                       engine::paths::dataDir().string(), "; nothing deleted");
    return;
  }
  FileUtils::DeleteFilesInDir(Global::mWritePath);
}

void GameControl::placeMap(const std::string& resourcePath, int entry) {
  engine::GameObject* root = template_loading::instantiate(resourcePath);
  // The map descriptions and the minimap find the map by this name.
  if (root) root->setName(map_names::mapName(resourcePath) + "(Clone)");
  // The current map is replaced even on failure: m_mapScript is then null, and its users have to
  // test for that.
  m_mapScript = root ? root->getComponent<MapScript>() : nullptr;
  if (!m_mapScript) {
    engine::log::error("map \"", resourcePath, "\" could not be loaded, or its root has no MapScript");
    return;
  }
  engine::GameObject* role = m_playerControl ? m_playerControl->gameObject() : nullptr;
  m_mapScript->m_PlayerRole = role;
  // A negative entry leaves the player where it stands, for callers that place it themselves.
  if (role && entry >= 0) role->transform().setPosition(m_mapScript->entryPosition(entry));
}

// ---- loading screen and input ------------------------------------------------------------------

void GameControl::showLoading() {
  // One cover at a time: a second journey asked for under it keeps the one that is up.
  if (m_loading) return;
  m_loading = engine::instantiate(kLoadingTemplate);
  if (!m_loading) engine::log::error("the loading screen \"", kLoadingTemplate, "\" could not be made");
}

void GameControl::disLoading() {
  if (!m_loading) return;
  if (auto* view = m_loading->getComponent<LoadingView>()) {
    // With a LoadingView the screen is left to take itself away; without one it is destroyed
    // directly.
    view->exitLoading();
  } else {
    engine::destroy(m_loading.get());
  }
  // The reference is dropped at once, so a new showLoading() is not refused because of a screen
  // that is already leaving.
  m_loading.reset();
}

void GameControl::disLoadingImmediate() {
  if (m_loading) engine::destroy(m_loading.get());
  m_loading.reset();
}

void GameControl::disableInput(float time) {
  if (m_gameView) m_gameView->setInputEnable(false);
  // The name must match the one bound in awake(). With a time of 0 or less nothing is scheduled,
  // and input stays off until enableInput() is called.
  if (time > 0) invoke("enableInput", time);
}

void GameControl::enableInput() {
  if (m_gameView) m_gameView->setInputEnable(true);
}

// ---- HUD handlers ------------------------------------------------------------------------------

void GameControl::checkTeachFinish() {
  // One touch handles one lesson at most. The first completes the movement lesson and removes its
  // panel; later touches, while the eating lesson is open, only remove the panel and leave that
  // lesson incomplete.
  if (!PlayerData::isTeachComplete(teachIdx_move)) {
    PlayerData::completeTeach(teachIdx_move);
    if (m_gameView) m_gameView->removeTeachPanel();
  } else if (!PlayerData::isTeachComplete(teachIdx_eat)) {
    if (m_gameView) m_gameView->removeTeachPanel();
  }
}

void GameControl::onChagePlayerMoveState() {
  if (!m_playerControl || !m_gameView) return;
  // The HUD's run button holds the state, and the player character is only brought in line with
  // it, so the two cannot drift apart here.
  m_playerControl->setPlayerMoveState(m_gameView->isCurrentMoveFlagISRun() ? PlayerMoveState_run
                                                                           : PlayerMoveState_walk);
}

void GameControl::showOption() {
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_dialg_optionView);
  vorn::UI::UIManager::LoadDialg();
}

void GameControl::showMinMap() {
  // Before task 3 is complete the request is dropped silently, as it is without a map or a player,
  // whose position and rotation the minimap needs.
  if (!PlayerData::isTaskComplete(kMinimapTask) || !m_mapScript || !m_playerControl) return;
  const engine::Transform& t = m_playerControl->transform();
  minMap::showMinMap(m_mapScript.get(), t.position(), t.rotation());
}

void GameControl::showAtkTeach() {
  if (m_gameView) m_gameView->showAtkTeach();
}

void GameControl::atkTeachCmpt() {
  if (m_gameView) m_gameView->AtkTeachEnd();
}

Monster* GameControl::getNearstMonsterTo(engine::Vec2 target, float maxDis) {
  // Without a current map the answer is null, so callers must test it.
  return m_mapScript ? m_mapScript->getNearestMonsterToTarget(target, maxDis) : nullptr;
}

void GameControl::cusDes(engine::GameObject* go) {
  if (!go) return;
  // The behaviour goes before the body it steers, and both at the end of the frame.
  if (auto* ai = go->getComponent<monsterAI>()) engine::destroy(ai);
  // Only the two components are removed; the scene object itself stays, along with its other
  // components.
  if (auto* monster = go->getComponent<Monster>()) engine::destroy(monster);
}
