/*
 * Keeps a list of the tagged objects touching the zone's collider and passes its attack record on
 * to them. Physics callbacks add and remove entries, while messages from the owner set the
 * attacker and the record and decide when hits happen. There are two ways to hit: a named call
 * strikes whatever is listed at that moment, and a contact window strikes what is already listed
 * and then each newcomer until it is released. Both end in strike(), so attacker and record must
 * be set before either begins.
 */
#include "combat/attack/attack_box.hpp"

#include <algorithm>
#include <any>

#include "combat/attack/attack_shoot_item.hpp"
#include "combat/living/attack_interface.hpp"
#include "engine/core/component_registry.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "player/weapon.hpp"
#include "world/control/game_control.hpp"

namespace {

// An object queued for destruction can still be reached through its reference, so both are
// checked.
bool alive(const engine::Ref<engine::GameObject>& r) { return static_cast<bool>(r) && !r->isDestroyQueued(); }

}  // namespace

// The pointer form of any_cast gives null on a type mismatch, so a message with the wrong payload
// is ignored instead of throwing. The type must match exactly: a zone name has to arrive as
// std::string, not as a character pointer.
attackBox::attackBox() {
  bindMessage("setAttacker", [this](const std::any& a) {
    if (auto* go = std::any_cast<engine::GameObject*>(&a)) setAttacker(*go);
  });
  bindMessage("setBoxDamage", [this](const std::any& a) {
    if (auto* attr = std::any_cast<AttackAttribute>(&a)) setBoxDamage(*attr);
  });
  bindMessage("excuteDamageBox", [this](const std::any& a) {
    if (auto* name = std::any_cast<std::string>(&a)) excuteDamageBox(*name);
  });
  bindMessage("setDamageByCollisionInCollider", [this](const std::any&) { setDamageByCollisionInCollider(); });
  bindMessage("setDamageByCollisionInTrigger", [this](const std::any&) { setDamageByCollisionInTrigger(); });
  bindMessage("releaseCollisionDamage", [this](const std::any&) { releaseCollisionDamage(); });
}

void attackBox::start() {
  if (!m_collider) m_collider = gameObject()->getComponent<engine::Collider2D>();
  m_ofShot = gameObject()->getComponentInParent<AttackShootItem>() != nullptr;
}

bool attackBox::isTargetInCollision(engine::GameObject* obj) const {
  return std::any_of(m_target.begin(), m_target.end(), [obj](const auto& r) { return r.get() == obj; });
}

void attackBox::setAttacker(engine::GameObject* attacker) { m_atacker = attacker; }
void attackBox::setBoxDamage(const AttackAttribute& attr) { m_atkAttr = attr; }

// Filters out callbacks about other colliders. The lookup covers calls that come before start()
// has filled m_collider.
bool attackBox::ownCollider(const engine::Collider2D* c) const {
  const engine::Collider2D* mine = m_collider ? m_collider.get() : gameObject()->getComponent<engine::Collider2D>();
  return c == mine;
}

// A zone without a collider counts as not solid.
bool attackBox::isSolid() const {
  const engine::Collider2D* mine = m_collider ? m_collider.get() : gameObject()->getComponent<engine::Collider2D>();
  return mine && !mine->isTrigger();
}

bool attackBox::isTargetTag(const engine::GameObject& obj) const {
  return std::find(m_targetTag.begin(), m_targetTag.end(), obj.tag()) != m_targetTag.end();
}

engine::GameObject* attackBox::shooterOfShot() const {
  if (!m_ofShot) return nullptr;
  auto* shot = gameObject()->getComponentInParent<AttackShootItem>();
  return shot ? shot->getAttacker() : nullptr;
}

// The victim takes the hit before the broadcast, so listeners hear of it afterwards.
bool attackBox::strike(engine::GameObject* obj, const AttackAttribute& attr, engine::GameObject* attacker) {
  AttackInterface* victim = hitInterfaceOf(obj);
  if (!victim) return false;
  victim->Attacked(attr);
  auto* bundle = vorn::DataBundle::getDefaultBundle();
  bundle->setValue("attacker", attacker);
  bundle->setValue("hurter", obj);
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_AttackEvent, bundle);
  return true;
}

// Does nothing for zones that are not the player's, with no weapon in hand, or for arrow-type
// weapons. Callers use it once after a whole round of hits, so striking three targets wears the
// weapon once.
void attackBox::wearWeapon() const {
  if (!isRole) return;
  std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  if (!weapon) return;
  auto data = weapon->getMaterialData<vorn::Common::WeaponData>();
  if (data && data->m_atkType == vorn::attack_typ_arrow) return;
  if (GameControl* control = GameControl::s_Instance()) control->deleDurial();
}

// There is no check for duplicates: a target with two colliders is listed twice, and as leave()
// removes one entry at a time, it stays listed until both are out.
bool attackBox::admit(engine::GameObject* obj) {
  if (!obj || !isTargetTag(*obj)) return false;
  m_target.emplace_back(obj);
  return true;
}

void attackBox::onOwnTriggerEnter2D(engine::Collider2D& self, engine::Collider2D& other) {
  if (!ownCollider(&self)) return;
  engine::GameObject* obj = other.gameObject();
  if (!admit(obj)) return;
  if (m_excuteDamageByCollision && hitInterfaceOf(obj)) {
    // A projectile starts at its shooter, who must not be hit by it on contact; the shooter is
    // still listed and announced.
    const bool isShooter = m_ofShot && obj == shooterOfShot();
    if (!isShooter && hit(obj)) wearWeapon();
  }
  m_inBoxHandler.invoke(obj);
}

void attackBox::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!ownCollider(collision.otherCollider)) return;
  engine::GameObject* obj = collision.gameObject;
  if (!admit(obj)) return;
  if (m_excuteDamageByCollision) {
    // A body that bounces against a solid zone enters again and again; m_havaAttack lets it be hit
    // this way once per window. The return also skips the announcement.
    if (std::any_of(m_havaAttack.begin(), m_havaAttack.end(), [obj](const auto& r) { return r.get() == obj; })) return;
    m_havaAttack.emplace_back(obj);
    if (hit(obj)) wearWeapon();
  }
  m_inBoxHandler.invoke(obj);
}

// Looks for the object itself, not its tag, so one whose tag changed inside the zone is still
// removed. Objects that were never admitted leave without an announcement.
void attackBox::leave(engine::GameObject* obj) {
  auto it = std::find_if(m_target.begin(), m_target.end(), [obj](const auto& r) { return r.get() == obj; });
  if (it == m_target.end()) return;
  m_target.erase(it);
  m_outBoxHandler.invoke(obj);
}

void attackBox::onOwnTriggerExit2D(engine::Collider2D& self, engine::Collider2D& other) {
  if (ownCollider(&self)) leave(other.gameObject());
}

void attackBox::onCollisionExit2D(const engine::Collision2D& collision) {
  if (ownCollider(collision.otherCollider)) leave(collision.gameObject);
}

void attackBox::excuteDamageBox(const std::string& name) {
  // While contact damage is on, touching does the hitting, so a named call must not strike the
  // same targets again.
  if (m_excuteDamageByCollision) return;
  // A part of the name is enough: "hand" reaches a zone called "hand_left", and an empty name
  // reaches every zone.
  if (gameObject()->name().find(name) == std::string::npos) return;
  bool anyHit = false;
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = m_target.size(); i-- > 0;) {
    if (!alive(m_target[i]) || !m_target[i]->activeInHierarchy()) {
      m_target.erase(m_target.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // hit() stands first: the other way round, the || would skip the remaining targets after the
    // first success.
    anyHit = hit(m_target[i].get()) || anyHit;
  }
  if (anyHit) wearWeapon();
}

// The owner's message reaches all its zones, and only those of the asked kind respond. Opening a
// window forgets who was hit in the last one, then strikes the targets already inside, since no
// enter callback will come for them.
void attackBox::contactHit(bool solidZones) {
  if (isSolid() != solidZones) return;
  m_havaAttack.clear();
  m_excuteDamageByCollision = true;
  for (size_t i = m_target.size(); i-- > 0;) {
    if (!alive(m_target[i])) {
      m_target.erase(m_target.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    hit(m_target[i].get());
  }
  if (!m_target.empty()) wearWeapon();
}

void attackBox::setDamageByCollisionInCollider() { contactHit(true); }
void attackBox::setDamageByCollisionInTrigger() { contactHit(false); }
// m_havaAttack stays as it is here; the next contactHit() clears it.
void attackBox::releaseCollisionDamage() { m_excuteDamageByCollision = false; }

void attackBox::reflect(engine::Fields<attackBox>& f) {
  f.add("m_targetTag", &attackBox::m_targetTag)
      .add("m_atkAttr", &attackBox::m_atkAttr)
      .add("m_excuteDamageByCollision", &attackBox::m_excuteDamageByCollision)
      .add("m_collider", &attackBox::m_collider)
      .add("isRole", &attackBox::isRole);
}

ENGINE_COMPONENT(attackBox)
