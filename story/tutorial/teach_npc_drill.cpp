// The instructor's dodge drill and the eat step that follows it. The drill strikes twice, the
// second blow 0.667 s after the first; as long as a blow lands it strikes again a second later,
// and the first strike that misses shows the food. Meanwhile the second HP change of the drill
// opens the durability lesson.
#include "combat/monsters/monster.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"

namespace {

using vorn::Common::GameData;

constexpr const char* kFirstStrike = "Melee1Atk1";
constexpr const char* kSecondStrike = "Melee1Atk2";
constexpr float kKeepRotation = -100;
constexpr float kSecondStrikeDelay = 0.667f;
constexpr float kNextRound = 1;
constexpr int kDurabilityLessonAt = 2;
constexpr float kCameraSeconds = 1;
constexpr float kFoodAfter = 3, kBackAfter = 6;

GameView* hud() {
  GameControl* control = GameControl::s_Instance();
  return control ? control->m_gameView.get() : nullptr;
}

MianCamera* lockedCamera() {
  MianCamera* camera = CinemaMotion::mainCamera();
  if (camera) camera->mLockCamera = true;
  return camera;
}

void moveCamera(MianCamera* camera, engine::Vec2 to) {
  if (camera) engine::tween::move(&camera->transform(), to, kCameraSeconds);
}

// The second half of the eat step: the camera goes to the food, the controls come back, and the
// camera returns to the player.
engine::Routine showTheFood(engine::Ref<engine::GameObject> food) {
  engine::Ref<MianCamera> camera(lockedCamera());
  co_await engine::wait(kFoodAfter);
  if (camera && food) moveCamera(camera.get(), food->transform().position());
  co_await engine::wait(kCameraSeconds);
  if (GameView* view = hud()) view->showControlWidget();
  co_await engine::wait(kBackAfter - kFoodAfter - kCameraSeconds);
  GameControl* control = GameControl::s_Instance();
  if (camera && control && control->m_playerControl) moveCamera(camera.get(), control->m_playerControl->transform().position());
  co_await engine::wait(kCameraSeconds);
  if (camera) camera->mLockCamera = false;
}

}  // namespace

void teachNPC::startCheckAvoidAtk() { m_isTeachAvoidAtk = true; }

void teachNPC::excuteAttackedTeach() {
  m_isTeachAvoidAtk = true;
  if (Monster* monster = body()) monster->excuteAttackByCinema(kFirstStrike, 0, kKeepRotation);
  invoke("excuteAttackedTeach2", kSecondStrikeDelay);
}

void teachNPC::excuteAttackedTeach2() {
  if (Monster* monster = body()) monster->excuteAttackByCinema(kSecondStrike, 0, kKeepRotation);
}

void teachNPC::excuteAvoidAtk() {}

void teachNPC::animationCmpt(engine::TrackEntry& entry) {
  if (entry.animationName() != kSecondStrike) return;
  // Between two rounds the instructor stands ready instead of holding the end of the blow.
  if (Monster* monster = body()) monster->standbyWithCinema("", kKeepRotation);
  if (atksuccess) {
    invoke("excuteAttackedTeach", kNextRound);
  } else {
    if (m_foodobject) m_foodobject->setActive(true);
    invoke("showEatTeachMsg", kNextRound);
  }
  atksuccess = false;
}

void teachNPC::hpChanged(float) {
  if (++m_attackedCount != kDurabilityLessonAt) return;
  if (GameView* view = hud()) view->showNaiJiuDuTeach();
}

// The map wires the player's HP to the drill: what the drill's blows take reaches hpChanged.
void teachNPC::onPlayerDataChanged(const std::string&, vorn::DataBundle* bundle) {
  if (!bundle || !m_isTeachAvoidAtk) return;
  if (bundle->getValue("type", -1) == player_broadcasts::kHpChanged) hpChanged(PlayerData::m_curHp);
}

void teachNPC::showEatTeachMsg() {
  m_isTeachAvoidAtk = false;
  moveCamera(lockedCamera(), transform().position());
  if (GameView* view = hud()) view->hideControlWidget();
  invoke("showEatTeachMsg2", kFoodAfter);
}

void teachNPC::showEatTeachMsg2() {
  if (GameView* view = hud()) view->showTeachTarget(GameData::getMsgBykeyStr("key_teach_eatmsg"));
  if (m_foodobject) m_foodobject->setActive(true);
  if (GameControl* control = GameControl::s_Instance())
    control->showPlayerOverHeadMsg(GameData::getMsgBykeyStr("key_teach_eatnpc2"), kFoodAfter);
  startCoroutine("showTheFood", showTheFood(m_foodobject));
}
