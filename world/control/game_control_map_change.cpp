// Travelling between maps behind the loading screen, and the home rules: what changes on
// arriving home or leaving it, and the save on arrival.
#include <algorithm>
#include <exception>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/control/map_names.hpp"
#include "world/light/light_manager.hpp"
#include "world/maps/map_script.hpp"
#include "world/weather/weather_manager.hpp"

using vorn::Global;

namespace {

// Moves the player between maps in two stages. setNextMap records the target and entrance;
// toNextMap then checks the request, raises the cover, sets light, weather and companions for the
// destination and destroys the old map. The loadDynicMap coroutine places the new map, updates
// m_curMap and calls arrive before it lowers the cover. mapChangeUnderWay_ stays set from the
// teardown until the cover is gone, and isInHome keeps answering for the old map until m_curMap
// changes.
constexpr const char* kHomeMap = "Prefabs/map/CaveOut";
constexpr const char* kHomeCampfire = "frie";  // the light of the second home's fire
constexpr const char* kCompanionPlace = "teammate_p";
constexpr float kRefreshTaskDelay = 0.1f;
constexpr float kSavedToastDelay = 3.5f;

void showWeather(bool show) {
  if (WeatherManager* weather = WeatherManager::_Instance()) weather->isShowWeather(show);
}

}  // namespace

bool GameControl::isInHome() { return map_names::isHome(m_curMap, m_homeMap, m_homeMapTwo); }

// The pick-up flag is cleared on each call and raised only at home, so one left from an earlier
// target cannot hold up this journey.
void GameControl::setNextMap(const std::string& str, int posIdx, bool showswitch, bool isShowPick) {
  m_nextMap = str;
  pickItemView = false;
  m_showEntranceSwitch = showswitch;
  m_nextMapPos = posIdx;
  if (isShowPick && isInHome()) pickItemView = true;
}

void GameControl::keyToNextMap() {
  if (m_nextMap.empty() || !m_showEntranceSwitch) return toNextMap();
  if (!m_gameView) return;
  // Either object may be gone by the time the player answers, so each callback tests its reference
  // first.
  m_gameView->showMapEntanceSwitch(
      m_nextMapName, [ref = engine::Ref<GameControl>(this)] {
        if (ref) ref->toNextMap();
      },
      [hud = m_gameView] {
        if (hud) hud->showBigMap();
      });
}

void GameControl::toNextMap() {
  GameView* hud = m_gameView.get();
  if (Global::m_isInTeach && !PlayerData::isTeachComplete(teachIdx_changemap) && hud) hud->changeMapTeachEnd();
  AudioManager::isCloseAudio(true);
  if (!PlayerData::isMapUnlocked(m_nextMap)) return;
  if (m_nextMap.empty()) {
    if (hud) hud->showBigMap();
    return;
  }
  // The pick-up view takes the place of this one call: the flag is spent but m_nextMap stays, so
  // the next call can travel.
  if (isInHome() && pickItemView) {
    if (hud) hud->showPickUpView();
    pickItemView = false;
    return;
  }
  if (mapChangeUnderWay_) {
    // A second journey asked for while one loads would leave two maps in the world.
    engine::log::warning("toNextMap: a map is still loading; ", m_nextMap, " waits for it");
    return;
  }
  if (m_curMap == m_homeMapTwo) LightManager::removeLighPoingById(kHomeCampfire);
  showLoading();
  if (hud) hud->setCollectHandVisiable(false, false);
  const auto& dark = m_needHiedWeatherMapName;
  if (std::find(dark.begin(), dark.end(), m_nextMap) != dark.end()) {
    LightManager::closeDarekEft();
  } else {
    LightManager::resumeDarkEft();
  }
  // Judged from the destination, because m_curMap still names the map being left and isInHome
  // would give the old answer here.
  const bool toField = !map_names::isHome(map_names::mapName(m_nextMap), m_homeMap, m_homeMapTwo);
  if (hud && hud->m_returnHomeBut) hud->m_returnHomeBut->setActive(toField && PlayerData::isMapUnlocked(kHomeMap));
  showWeather(toField);
  TeammateManager::Instance().isHideTeamer(toField);
  if (m_mapScript) engine::destroy(m_mapScript->gameObject());
  m_mapScript.reset();
  // Set before the coroutine starts, so the guard above already holds whatever the coroutine does
  // first.
  mapChangeUnderWay_ = true;
  startCoroutine("loadDynicMap", loadDynicMap(m_nextMap));
  invoke("refreshTask", kRefreshTaskDelay);
}

// The argument goes unused: target and entrance are read from m_nextMap and m_nextMapPos after a
// frame has passed, and are cleared once placeMap has used them.
engine::Routine GameControl::loadDynicMap(std::string) {
  loadtime = static_cast<float>(engine::Time::time());
  note("loadtime:" + std::to_string(loadtime));
  co_await engine::nextFrame();
  placeMap(m_nextMap, m_nextMapPos);
  m_nextMapPos = 0;
  m_nextMap.clear();
  if (m_gameView) m_gameView->changeMapBtnVisiable(false, false);
  m_curMap = m_mapScript ? m_mapScript->mapName() : std::string();
  bool saved = true;
  try {
    saved = arrive();
  } catch (const std::exception& e) {
    // Whatever broke on the way in, the player must not stay behind the cover.
    engine::log::error("arriving on ", m_curMap, ": ", e.what());
    saved = false;
  }
  if (!saved) showSaveFailed();
  if (m_gameView) m_gameView->flushQuickUseBtn(isInHome());
  // A slow load has used up the least time already: the cover goes in the same frame.
  auto longEnough = [this] { return engine::Time::time() - loadtime >= m_minLoadTime - 1e-4; };
  // With m_minLoadTime at 2 and loadtime at 10, a load done at 11.5 waits until 12, while one done
  // at 12.3 does not wait. The small tolerance absorbs the rounding of loadtime to float.
  if (!longEnough()) co_await engine::waitUntil(longEnough);
  disLoading();
  mapChangeUnderWay_ = false;
}

bool GameControl::arrive() {
  GameView* hud = m_gameView.get();
  if (!isInHome()) {
    TeammateManager::onMapChanged(m_mapScript ? m_mapScript->m_savedFileName : std::string());
    if (hud) hud->setBagBtnShowBag();
    checkWeapon();
    return true;
  }
  Global::m_isInTeach = false;
  if (hud && hud->m_btnTeamMate) hud->m_btnTeamMate->setActive(false);
  if (hud) hud->setBagBtnShowStoreHouse();
  PlayerData::fillBagDataToStorehouse(true);
  setTeammatePosistionInHome();
  // Both saves run before either result is tested, so a failure of the first does not keep the
  // player record from being written.
  const bool mapsSaved = MapScript::saveMapData();
  const bool playerSaved = PlayerData::saveToFile();
  if (!mapsSaved || !playerSaved) return false;
  invoke("showSaveFail", kSavedToastDelay);
  return true;
}

// Position i belongs to companion i, so the search stops at the first missing place instead of
// skipping it: with places 0 and 2 present, just place 0 is passed on.
void GameControl::setTeammatePosistionInHome() {
  std::vector<engine::Vec2> places;
  engine::GameObject* root = m_mapScript ? m_mapScript->gameObject() : nullptr;
  for (size_t i = 0; i < PlayerData::m_teammates.size(); ++i) {
    const std::string name = kCompanionPlace + std::to_string(i);
    engine::GameObject* place = root ? root->findDeep(name) : nullptr;
    if (!place) {
      engine::log::error("home map ", m_curMap, " has no companion place ", name);
      break;
    }
    places.push_back(place->transform().position());
  }
  TeammateManager::Instance().resetHomeTeammatePos(places);
}

void GameControl::refreshTask() {
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_taskChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("cmptidx", -1));
}

// Despite its name this announces success; arrive schedules it by this very string once both saves
// have worked.
void GameControl::showSaveFail() {
  if (m_gameView) m_gameView->showDefaultToast(Global::chinese() ? "当前游戏已保存!" : "Progress saved!");
}

void GameControl::showSaveFailed() {
  if (m_gameView) m_gameView->showDefaultToast(Global::chinese() ? "保存失败!" : "Save failed!");
}
