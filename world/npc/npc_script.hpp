#pragma once
// A character standing or wandering on a map, with a floating name label. It turns to the
// player who comes close when asked to, and a trader holds a list of offers whose stock falls
// with each sale; the stock is not saved, so every load of the map starts from the template's
// offers. The trader screen opens from frame event 0 of the trader's dialogue cinema.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_listener.hpp"
#include "framework/scripts/base_script.hpp"
#include "world/npc/npc_materia.hpp"

namespace engine {
class SkeletonAnimation;
}

class NpcScript : public BaseScript, public engine::PhysicsListener {
 public:
  std::string m_icon;  // sprite path of the portrait on the trader screen; "" for none
  std::string m_name;  // text key of the name; its text after wake
  int m_triggerCinemaIdx = -1;  // the cinema whose frame event 0 opens the shop
  bool isShop = false;
  std::vector<NpcMateriaRef> m_npcMaterias;     // the offers as on the template
  std::vector<NpcMateriaRef> m_npcCurMaterias;  // the offers the trader screen shows and trades
  std::string m_describ;                        // text key of the description; its text after wake
  bool m_isCanWalk = false;
  float m_moveArea = 0.5f;  // half the side of the square of wander targets around the start
  engine::Vec3 m_walkTarget{0, 0, 0};  // the zero vector: no target
  float m_moveTimer = 0;
  engine::Vec3 m_starPos{0, 0, 0};
  bool isInStarPos = true;
  engine::Ref<engine::GameObject> m_nickName;
  float m_nickNameQua = 0;  // the world rotation kept for the name label
  bool isAllowMove = true;
  float m_moveSpeed = 0.64f;
  bool isNeedLookAtRole = false;
  std::string m_walkName;
  std::string m_standbyName;
  engine::Ref<engine::GameObject> go;  // the name label made at start

  void addName();
  // Floats the label 0.35 above the character, upright whatever the character's rotation.
  void RotateName(engine::GameObject* label);
  void flushNpcMateria();
  // Lowers the stock of the first current offer of item idx by num.
  void buyItem(int idx, int num);
  // The first current offer of the item, or null.
  NpcMateria* getMateria(int dataidx);
  NpcMateriaRef getMateriaRef(int dataidx);

  // The cinema's choice callback; a trader has nothing to do with the choice.
  void CinemaFrameSelectedListener(int cinemaidx, int cinemaFrameIdx);
  // The cinema's frame-event callback: event 0 of the trader's cinema opens the shop.
  void CinemaShopEventListener(int cid, int eventid);
  // Opens the trader screen on this trader through "BROADCAST_addDialg".
  void invokeShopTwo();
  // Opens the trader screen through the view stack and binds it to this trader.
  void invokeShop();

  // The trigger zone: walls stop a walk, the player holds a character that faces him.
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  static void reflect(engine::Fields<NpcScript>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::SkeletonAnimation* skeleton() const;
  void playLooping(const std::string& animation, bool loop);
  void walkTowards(engine::Vec2 target);
};
