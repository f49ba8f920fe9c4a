#pragma once
// The director of the prologue: the one instance lives on the instructor, a monster-type
// character of the prologue's deck, from the map's load to the end of the second film. It hears
// of every finished lesson before the player record marks it (teachCmp) and links the lessons:
// the move lesson names the next goal, the collect lesson equips the found gun, a weapon chosen
// during the attack lesson (or the instructor arriving beside the player) opens the attack
// dialog, the dodge drill leads to the food, and the eaten food to the closing cut-scene, whose
// end plays the second film and wakes the player, stripped of everything, on the beach.
//
// The map reaches its scene operations by name: its triggers send them as messages
// ("excuteAtkTeachDelay", "excuteAttackedTeach", ...; see bindSceneOperations), the
// instructor's skeleton reports each finished animation to animationCmpt, and while the drill
// runs the player's HP changes reach hpChanged. Callers elsewhere ask whether it exists.
#include <string>
#include <vector>

#include "combat/attack/attack_box.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/track_entry.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/singleton.hpp"
#include "player/teach_idx.hpp"

class ActionCinema;
class GameView;
class Monster;
class StartCinemaView;

namespace vorn {
class DataBundle;
}

class teachNPC : public vorn::Singleton<teachNPC> {
 public:
  // Set on the map.
  engine::Ref<engine::GameObject> m_role;                // the player; set at map start while the move lesson is open
  engine::Ref<engine::GameObject> m_moveToCollectArrow;  // shown towards the first collect point
  engine::Ref<engine::GameObject> m_CollectObject;       // the collect point the camera shows
  engine::Ref<engine::GameObject> m_foodobject;          // the food the camera shows in the eat step
  engine::Ref<engine::GameObject> m_endActionCinema;     // the closing cut-scene's trigger, off until the food is eaten
  engine::Ref<engine::GameObject> m_roleBackPos;         // a place on the map, for the scene's own use
  int m_finishedCinemaIdx = -1;                          // a dialogue after the second film, -1 none
  engine::Ref<attackBox> m_atkbox;                       // the instructor's hit zone
  engine::Ref<ActionCinema> mEndCinema;                  // the closing cut-scene
  std::vector<engine::Ref<engine::GameObject>> destroyObjAtColletcCmpt;  // switched off when the collect lesson ends
  std::vector<engine::Ref<engine::GameObject>> activeObjAtColletcCmpt;   // switched on then

  // State.
  bool m_movetoRole = false;       // walking to the player; on arrival the attack lesson opens
  bool m_torest = false;           // no longer turns towards the player
  int m_attackedCount = 0;         // calls of hpChanged
  bool m_isTeachAvoidAtk = false;  // the dodge drill runs
  bool atksuccess = false;         // a strike of the drill hit the player

  // Told of a finished lesson before the player record marks it.
  void teachCmp(teachIdx tid);
  // The bag's gun goes into the first free weapon slot, loaded, and the equip lesson ends.
  void showEquipWpteach();
  // The camera shows the first collect point and comes back.
  void showToCollect();
  // Turns the player to the instructor and opens the attack lesson; nothing without a weapon
  // in hand or while the instructor walks up.
  void excuteAtkTeach();
  void excuteAtkTeachDelay();
  // The player was hit while the prologue runs.
  void attackedPlaySuccess();
  void showAtkTips();

  // The dodge drill.
  void setRole(engine::GameObject* role);
  void startCheckAvoidAtk();
  void excuteAttackedTeach();
  void excuteAttackedTeach2();
  void excuteAvoidAtk();
  void animationCmpt(engine::TrackEntry& entry);
  void hpChanged(float hp);

  // The eat step.
  void showEatTeachMsg();
  void showEatTeachMsg2();

  // The end of the prologue.
  void endTeach1();
  void actionCinemaEnd(ActionCinema* ac);
  void openTeachEndCinema();
  void endTeach2();
  // Whether endTeach2 has run.
  bool ended() const { return m_ended; }

  static void reflect(engine::Fields<teachNPC>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void bindSceneOperations();
  void holdHeadButton();
  void faceRole();
  void onPlayerDataChanged(const std::string& broadcastName, vorn::DataBundle* bundle);
  Monster* body() const;
  void onSecondFilmEnd();
  void wakeOnTheBeach();

  engine::Ref<StartCinemaView> m_secondFilm;
  int m_finishedListener = 0;
  int m_skeletonListener = 0;
  bool m_listensToHp = false;
  bool m_headButHeld = false;  // the HUD's head button no longer takes presses
  bool m_ended = false;
  engine::Tween m_cameraTween;
};
