#pragma once
// One beat of the prologue's staging. With none of its switches set it is an idle monster that
// lunges now and then and mutters a line over its head; with switches set, it acts once when its
// object comes on, in this order: clears the sky and hides the HUD (isChangSceneCtl), brings the
// storm's lightning and the sound of the waves (isWeatherCtl), shows the run hint
// (isShowTechImage), lifts a black veil (isShowImageHide), flashes it (isShowImageHideTwo) and
// shakes the camera (isShakeCamera).
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class teachChat : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> m_monster;
  float m_animTimer = 0;
  float m_animTarTimer = 4;
  engine::Ref<engine::GameObject> m_chatTxtCh;
  engine::Ref<engine::GameObject> m_chatTxtEn;
  engine::Ref<engine::GameObject> m_chatTxt;  // the one of the language in use
  float m_txtTimer = 0;
  float m_txtTarTimer = 4;
  bool isChangSceneCtl = false;
  bool isWeatherCtl = false;
  bool isShowTechImage = false;
  bool isShwoWpImage = false;
  bool isShowImageHide = false;
  bool isShowImageHideTwo = false;
  bool isShakeCamera = false;
  float m_hideImgeVal = 2.5f;

  static constexpr const char* kVeil = "Prefabs/view/teachMaskImg";
  static constexpr float kChatSeconds = 3;
  static constexpr float kShakeSeconds = 3, kShakeStrength = 2;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90;

  void hideDes();

  static void reflect(engine::Fields<teachChat>& f);

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  bool anySwitch() const;
  void idleMonster();
  void idleChat();
};
