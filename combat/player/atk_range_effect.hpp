#pragma once
// The indicator under the character while it charges: for close combat a sector that grows out
// to the reach, for ranged weapons an aiming sector that narrows with the charge, matching the
// spread of the shots.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/sector_renderer.hpp"

class atkRangeEffect : public engine::Component {
 public:
  enum Animate_type {
    Animate_type_none = -1,
    Animate_type_dis = 0,    // reach sector
    Animate_type_angle = 1,  // aiming sector
    Animate_type_max = 2,
  };

  engine::Ref<engine::GameObject> m_rangRed;      // the red sector
  engine::Ref<engine::GameObject> m_maxRangFlag;  // four range marks, one per size class
  engine::Ref<engine::GameObject> m_lineL;        // edge line variants
  engine::Ref<engine::GameObject> m_lineR;
  float m_RangAngle = 0;
  float m_rang = 0;
  Animate_type m_animateType = Animate_type_none;
  float m_animateTime = 1;
  float m_minAngle = 10;
  float m_defalutDistance = 1;
  float m_scale = 0;
  engine::Ref<engine::SectorRenderer> m_rendeRangeRed;
  engine::Ref<engine::SectorRenderer> m_rendeRangFlag;
  float m_animateTimeCount = 0;
  int m_curRangeIdx = -1;

  void setDistanceEft(float dis, float angle, float delta);
  void setAngleEft(float dis, float maxAngle, float minAngle, float delta);
  void startEft();

  static void reflect(engine::Fields<atkRangeEffect>& f);

 protected:
  void awake() override;
  void update() override;

 private:
  // The four rotations and the two gaps for an opening of a degrees.
  void applyAngle(float a);
};
