/*
 * Runs a map character that can wander around the spot where it woke, face the player and sell
 * from a list of offers. Waking turns text keys into texts and notes the spot; starting builds the
 * name label, fills the trading list and picks the animations. After that update alternates
 * between waiting and walking, steered by m_moveTimer, m_walkTarget and isAllowMove, which the
 * trigger callbacks also write. Trading runs apart from this: a cinema event opens the trader
 * screen, and sales change the offers held here.
 */
#include "world/npc/npc_script.hpp"

#include <cmath>
#include <memory>

#include "engine/core/component_registry.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_calls.hpp"
#include "engine/world/text_mesh.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "screens/inventory/shop_view.hpp"

using vorn::Common::GameData;

namespace {

constexpr float kWaitSeconds = 5;
constexpr float kArrived = 0.05f;
constexpr float kLabelHeight = 0.35f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kShopDelay = 0.05f;

bool isZero(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

void NpcScript::reflect(engine::Fields<NpcScript>& f) {
  f.inherit<BaseScript>()
      .add("m_icon", &NpcScript::m_icon)
      .add("m_name", &NpcScript::m_name)
      .add("isShop", &NpcScript::isShop)
      .setter<std::vector<NpcMateria>>("m_npcMaterias",
                                       [](NpcScript& npc, const std::vector<NpcMateria>& offers) {
                                         // The loaded offers replace the old list, and each is
                                         // copied into an object of its own, so sales leave the
                                         // stock in the source vector untouched.
                                         npc.m_npcMaterias.clear();
                                         for (const NpcMateria& offer : offers)
                                           npc.m_npcMaterias.push_back(std::make_shared<NpcMateria>(offer));
                                       })
      .add("m_describ", &NpcScript::m_describ)
      .add("m_isCanWalk", &NpcScript::m_isCanWalk)
      .add("m_moveArea", &NpcScript::m_moveArea)
      .add("m_moveSpeed", &NpcScript::m_moveSpeed)
      .add("isNeedLookAtRole", &NpcScript::isNeedLookAtRole);
}

void NpcScript::awake() {
  const engine::Vec2 at = transform().position();
  m_starPos = {at.x, at.y, 0};
  // The key is overwritten by its text, so this has to run once and before addName puts m_name on
  // the label; a second run would look the text up as if it were a key.
  m_name = GameData::getMsgBykeyStr(m_name);
  m_describ = GameData::getMsgBykeyStr(m_describ);
  bindMethod("invokeShopTwo", [this] { invokeShopTwo(); });
}

void NpcScript::start() {
  addName();
  flushNpcMateria();
  if (!m_isCanWalk) return;
  engine::SkeletonAnimation* body = skeleton();
  for (const char* name : {"walk", "Melee1Walk", "NormalWalk"})
    if (engine::skeleton_calls::has(body, name)) {
      m_walkName = name;
      break;
    }
  for (const char* name : {"Melee1Standby", "standby"})
    if (engine::skeleton_calls::has(body, name)) {
      m_standbyName = name;
      break;
    }
  // One of the two is enough to wander, as playLooping ignores an empty name; with neither the
  // character stays put.
  if (m_walkName.empty() && m_standbyName.empty()) {
    m_isCanWalk = false;
    return;
  }
  if (!gameObject()->getComponent<engine::Rigidbody2D>())
    gameObject()->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
  if (!gameObject()->getComponent<engine::BoxCollider2D>()) {
    auto* zone = gameObject()->addComponent<engine::BoxCollider2D>();
    zone->setSize({1, 1});
    zone->setIsTrigger(true);
  }
}

void NpcScript::addName() {
  engine::GameObject* label = engine::createGameObject("name");
  // A text mesh: a character size of 0.008 at font size 200 is a label about a sixth of a unit
  // tall, small over the trader's head.
  auto* text = label->addComponent<engine::TextMesh>();
  text->setText(m_name);
  text->setFontSize(200);
  text->setCharacterSize(0.008f);
  text->sortingLayer = "top";
  text->color = {183.0f / 255, 155.0f / 255, 73.0f / 255, 1};
  go = label;
  RotateName(label);
}

void NpcScript::RotateName(engine::GameObject* label) {
  if (!label) return;
  engine::Transform& self = transform();
  const float saved = self.localRotation();
  // With the rotation at 0 for a moment, the local offset (0, 0.35) points straight up; the world
  // position read then is put back after the real rotation returns. Otherwise a character turned
  // by 90 degrees would carry its label at its side.
  self.setLocalRotation(0);
  label->setParent(gameObject(), false);
  label->transform().setLocalPosition({0, kLabelHeight});
  label->transform().setLocalRotation(0);
  const engine::Vec2 at = label->transform().position();
  self.setLocalRotation(saved);
  label->transform().setRotation(0);
  label->transform().setPosition(at);
  m_nickName = label;
  m_nickNameQua = label->transform().rotation();
}

void NpcScript::flushNpcMateria() {
  // Copies the references, not the offers: both lists point at the same objects, so a sale lowers
  // the stock seen through either. An empty template leaves the current list as it is.
  if (!m_npcMaterias.empty()) m_npcCurMaterias = m_npcMaterias;
}

void NpcScript::buyItem(int idx, int num) {
  auto offer = std::find_if(m_npcCurMaterias.begin(), m_npcCurMaterias.end(),
                            [idx](const NpcMateriaRef& o) { return o->m_owned.m_MateriaIdx == idx; });
  if (offer == m_npcCurMaterias.end()) return;
  NpcMateriaRef sold = *offer;
  sold->m_owned.m_MateriaNum -= static_cast<float>(num);
  // With a stock of 3, selling 2 leaves 1 and the offer stays; selling 2 more gives -1, and the
  // offer is then removed or, without m_willRemve, kept with its stock set to 0.
  if (sold->m_owned.m_MateriaNum > 0) return;
  if (!sold->m_owned.m_willRemve) {
    sold->m_owned.m_MateriaNum = 0;
    return;
  }
  m_npcCurMaterias.erase(offer);
  // The template loses it too, or the next flushNpcMateria would bring the sold-out offer back.
  auto onTemplate = std::find_if(m_npcMaterias.begin(), m_npcMaterias.end(),
                                 [idx](const NpcMateriaRef& o) { return o->m_owned.m_MateriaIdx == idx; });
  if (onTemplate != m_npcMaterias.end()) m_npcMaterias.erase(onTemplate);
}

NpcMateriaRef NpcScript::getMateriaRef(int dataidx) {
  // The first offer, the same one a sale lowers.
  for (const NpcMateriaRef& offer : m_npcCurMaterias)
    if (offer->m_owned.m_MateriaIdx == dataidx) return offer;
  return nullptr;
}

NpcMateria* NpcScript::getMateria(int dataidx) { return getMateriaRef(dataidx).get(); }

void NpcScript::CinemaFrameSelectedListener(int, int) {}

void NpcScript::CinemaShopEventListener(int cid, int eventid) {
  // The string has to match the name bound in awake.
  if (eventid == 0 && cid == m_triggerCinemaIdx) invoke("invokeShopTwo", kShopDelay);
}

void NpcScript::invokeShopTwo() {
  auto param = std::make_shared<vorn::UI::uiParam>();
  param->PutObjectValue("NpcScript", engine::Ref<NpcScript>(this));
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_addDialg,
                                   vorn::DataBundle::getDefaultBundle()
                                       ->setValue("type", static_cast<int>(vorn::UI::ui_view_dialg_shopView))
                                       ->setValue("param", param));
}

void NpcScript::invokeShop() {
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_dialg_shopView);
  if (auto* view = dynamic_cast<ShopView*>(vorn::UI::UIManager::LoadDialg())) view->setNpcItem(this);
}

// ---- wandering -------------------------------------------------------------------------------

engine::SkeletonAnimation* NpcScript::skeleton() const { return engine::skeleton_calls::find(gameObject()); }

void NpcScript::playLooping(const std::string& animation, bool loop) {
  engine::SkeletonAnimation* body = skeleton();
  // update comes here frame after frame, so an animation already current on track 0 is left
  // running instead of starting over.
  if (animation.empty() || engine::skeleton_calls::current(body, 0) == animation) return;
  engine::skeleton_calls::play(body, 0, animation, loop, loop);
}

void NpcScript::update() {
  BaseScript::update();
  // While the player holds the character, timer and target stay as they are, so a walk cut short
  // goes on to the same target after he leaves.
  if (!m_isCanWalk || !isAllowMove) {
    if (m_nickName) m_nickName->transform().setRotation(m_nickNameQua);
    if (m_isCanWalk) playLooping(m_standbyName, false);
    return;
  }
  m_moveTimer += engine::Time::deltaTime();
  // The timer is reset on arrival or at a wall, not when a walk begins, so it stays above 5 for
  // the whole walk.
  if (m_moveTimer <= kWaitSeconds) return;
  if (isZero(m_walkTarget)) {
    // Legs alternate: the flag starts true, so the first leads outwards and the next home. With
    // m_moveArea 0.5 and a start at (3, 2), an outward target has x between 2.5 and 3.5 and y
    // between 1.5 and 2.5.
    isInStarPos = !isInStarPos;
    if (!isInStarPos) {
      m_walkTarget = {m_starPos.x + engine::random::range(-m_moveArea, m_moveArea),
                      m_starPos.y + engine::random::range(-m_moveArea, m_moveArea), 0};
    } else {
      m_walkTarget = m_starPos;
    }
    return;
  }
  const engine::Vec2 at = transform().position();
  if (std::abs(at.x - m_walkTarget.x) <= kArrived && std::abs(at.y - m_walkTarget.y) <= kArrived) {
    playLooping(m_standbyName, false);
    m_moveTimer = 0;
    m_walkTarget = {0, 0, 0};
    return;
  }
  walkTowards({m_walkTarget.x, m_walkTarget.y});
}

void NpcScript::walkTowards(engine::Vec2 target) {
  playLooping(m_walkName, true);
  RotateName(m_nickName.get());
  LookAt(target, kTurnSeconds);
  if (m_nickName) m_nickName->transform().setRotation(m_nickNameQua);
  const engine::Vec2 at = transform().position();
  const engine::Vec2 d = target - at;
  const float left = std::sqrt(d.x * d.x + d.y * d.y);
  const float step = m_moveSpeed * engine::Time::deltaTime();
  // The last step lands on the target instead of passing it: at speed 0.64 a frame of 0.1 s allows
  // 0.064, so with 0.06 left the target itself is taken. This also keeps a distance of 0 out of
  // the division.
  transform().setPosition(step >= left ? target : at + d * (step / left));
}

void NpcScript::onTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* body = other.gameObject();
  if (!body) return;
  if (body->compareTag("Map")) {
    // isInStarPos is left alone, so after the new wait a walk blocked on its way out turns home,
    // and one blocked on its way home gets a random target.
    m_moveTimer = 0;
    m_walkTarget = {0, 0, 0};
    playLooping(m_standbyName, false);
    return;
  }
  if (!body->compareTag("Player") || !isNeedLookAtRole) return;
  LookAt(body->transform().position(), kTurnSeconds);
  RotateName(m_nickName.get());
  if (m_nickName) m_nickName->transform().setRotation(0);
  isAllowMove = false;
}

void NpcScript::onTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject* body = other.gameObject();
  if (body && body->compareTag("Player") && isNeedLookAtRole) isAllowMove = true;
}

ENGINE_COMPONENT(NpcScript)
