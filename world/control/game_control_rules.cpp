// The rules that follow time rather than events, once a frame: the Escape pause, stamina,
// the fatigue and refreshed flags of the player record, and the catch-up of the two timed
// production orders (they advance with the game clock while the player is away from home).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "combat/player/player_logic.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/ui/modal_pause.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace {

constexpr int64_t kFatigueAfter = 2 * 86400;  // game seconds since the last rest
constexpr int64_t kRefreshedFor = 2 * 3600;

// Finished items of one order, brought up to the game time. The remainder of the division is
// not carried over: each step restarts the item under way.
void catchUp(int& lastFinTime, int& finished, int ordered, int timePerItem) {
  const int now = TimeUnit::GameTime.AllTime;
  const int n = timePerItem == 0 ? 0 : (now - lastFinTime) / timePerItem;
  if (n <= 0) return;
  lastFinTime = now;
  if (finished < ordered) finished = std::min(ordered, finished + n);
}

}  // namespace

void GameControl::update() {
  // A panel that stops play itself (the died panel, a confirmation) keeps it stopped: Escape
  // waits until the panel is answered.
  if (engine::input::getKeyDown(engine::Key::Escape) && !vorn::ModalPause::isHeld())
    engine::Time::setTimeScale(engine::Time::timeScale() < std::numeric_limits<float>::min() ? 1.0f : 0.0f);
  refreshComposeData();
  const float dt = engine::Time::deltaTime();
  if (GameView* hud = m_gameView.get()) {
    m_nailiTimer += dt;
    if (hud->m_naiLiIcon) hud->m_naiLiIcon->setFillAmount(m_naili / 100);
    PlayerLogic* player = m_playerControl.get();
    if (player && player->isMoveStateRun()) {
      m_nailiTimer = 0;
      m_naili = std::max(0.0f, m_naili - dt * static_cast<float>(m_naiLiRunSpeed));
      if (m_naili == 0) hud->showDefaultToast(vorn::Common::byLanguage("Insufficient STA!", "耐力不足!"));
    }
    if (player && player->isInAttack() && m_isInAttacking && !player->isMoveStateAttack()) {
      m_nailiTimer = 0;
      m_naili = std::max(0.0f, m_naili - dt * static_cast<float>(m_naiLiAtkSpeed));
    }
    // The toggle itself goes back to walk before its change is announced: the listener reads
    // the mode from the toggle, and one still on run would keep the player running on nothing.
    if (m_naili <= 0 && hud->isCurrentMoveFlagISRun()) hud->keyWalk();
  }
  if (m_nailiTimer > static_cast<float>(m_naiLiHuifu))
    m_naili = std::min(100.0f, m_naili + dt * static_cast<float>(m_naiLiHuifuSpeed));
}

void GameControl::comsumeNaliByAttack() {
  m_naili = std::max(0.0f, m_naili - static_cast<float>(m_comsumeNaliByAtk));
  m_nailiTimer = 0;
}

void GameControl::refreshComposeData() {
  const int64_t d = static_cast<int64_t>(TimeUnit::GameTime.AllTime) - PlayerData::m_lastSleepTime;
  if (!PlayerData::m_isPiLao && d > kFatigueAfter) PlayerData::m_isPiLao = true;
  else if (PlayerData::m_isPiLao && d < kFatigueAfter) PlayerData::m_isPiLao = false;
  if (PlayerData::m_isHealth && d > kRefreshedFor) PlayerData::m_isHealth = false;
  if (GameView* hud = m_gameView.get()) {
    if (!PlayerData::m_isPiLao && !PlayerData::m_isHealth) hud->showHealthBut(true, false);
    if (PlayerData::m_isPiLao) hud->showHealthBut(false, false);
    if (PlayerData::m_isHealth) hud->showHealthBut(false, true);
  }
  refreshFood_zaotai();
  refreshFood_gongzuo();
}

void GameControl::refreshFood_zaotai() {
  if (PlayerData::m_foodId_zaotai == -1 || PlayerData::m_mainFoodNum_zaotai <= 0) return;
  catchUp(PlayerData::m_lastFinTime_zaotai, PlayerData::m_finFoodNum_zaotai, PlayerData::m_mainFoodNum_zaotai,
          PlayerData::m_curMakeFoodTime_zaotai);
}

void GameControl::refreshFood_gongzuo() {
  // An order of no items still moves its clock on (and finishes nothing).
  if (PlayerData::m_foodId_gongzuo == -1) return;
  catchUp(PlayerData::m_lastFinTime_gongzuo, PlayerData::m_finFoodNum_gongzuo, PlayerData::m_mainFoodNum_gongzuo,
          PlayerData::m_curMakeFoodTime_gongzuo);
}
