/*
 * Draws a sector with edge lines and animates its opening angle. setDistanceEft and setAngleEft
 * store the reach, angles and duration, then call startEft, which picks the marks for the size and
 * restarts the tweens. From then on update moves the angle from m_RangAngle to m_minAngle and
 * passes it to applyAngle until the time is up.
 */
#include "combat/player/atk_range_effect.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"

namespace {

// Turns on the first count children and turns off the rest; a count of 0 hides them all.
void showChildren(engine::GameObject* holder, size_t count) {
  if (!holder) return;
  for (size_t i = 0; i < holder->childCount(); ++i) holder->child(i)->setActive(i < count);
}

}  // namespace

void atkRangeEffect::awake() {
  if (m_rangRed) m_rendeRangeRed = m_rangRed->getComponent<engine::SectorRenderer>();
  if (m_maxRangFlag) m_rendeRangFlag = m_maxRangFlag->getComponent<engine::SectorRenderer>();
  // The reach of the indicator at scale 1: half the width of the holder's own picture.
  if (m_rendeRangFlag) m_defalutDistance = m_rendeRangFlag->radius;
  // startEft divides by this, so it must stay positive.
  if (m_defalutDistance <= 0) m_defalutDistance = 1;
}

void atkRangeEffect::setDistanceEft(float dis, float angle, float delta) {
  m_RangAngle = angle;
  m_rang = dis;
  m_animateType = Animate_type_dis;
  m_animateTime = delta;
  startEft();
}

void atkRangeEffect::setAngleEft(float dis, float maxAngle, float minAngle, float delta) {
  m_RangAngle = maxAngle;
  m_rang = dis;
  m_animateTime = delta;
  m_minAngle = minAngle;
  m_animateType = Animate_type_angle;
  startEft();
}

void atkRangeEffect::startEft() {
  m_animateTimeCount = 0;
  // With a default distance of 2, a reach of 5 gives scale 2.5, so mark 2 and two edge lines are
  // shown.
  m_scale = m_rang / m_defalutDistance;
  showChildren(m_maxRangFlag.get(), 0);
  int lines = 1;
  if (m_scale <= 1) {
    m_curRangeIdx = 0;
  } else if (m_scale <= 2) {
    m_curRangeIdx = 1;
  } else if (m_scale <= 3) {
    m_curRangeIdx = 2;
    lines = 2;
  } else {
    m_curRangeIdx = 3;
    lines = 3;
  }
  if (m_maxRangFlag) {
    if (engine::GameObject* mark = m_maxRangFlag->child(static_cast<size_t>(m_curRangeIdx))) {
      mark->setActive(true);
      // applyAngle must draw its gap on the mark now visible, so the renderer follows the chosen
      // child.
      m_rendeRangFlag = mark->getComponent<engine::SectorRenderer>();
    }
  }
  showChildren(m_lineL.get(), static_cast<size_t>(lines));
  showChildren(m_lineR.get(), static_cast<size_t>(lines));
  if (m_rangRed) {
    // Both tweens below carry this object as target, so one kill stops a previous run from
    // fighting the new one.
    engine::tween::kill(m_rangRed.get());
    if (m_animateType == Animate_type_angle) {
      m_rangRed->transform().setLocalScale({m_scale, m_scale});
    } else {
      m_rangRed->transform().setLocalScale({0, 0});
      engine::tween::scale(&m_rangRed->transform(), engine::Vec2{m_scale, m_scale}, m_animateTime).setTarget(m_rangRed.get());
      // In this mode the sector opens: m_minAngle becomes the end angle, not the smaller one. An
      // angle of 90 runs from 76 to 90.
      m_minAngle = m_RangAngle;
      m_RangAngle -= 14;
    }
  }
  applyAngle(m_RangAngle);
  if (m_rendeRangeRed) {
    // The tween functions capture this copy, not the component, and test it at each call.
    engine::Ref<engine::SectorRenderer> red = m_rendeRangeRed;
    red->color.a = 0;
    engine::tween::to([red] { return red ? red->color.a : 1.0f; },
                      [red](const float& a) {
                        if (red) red->color.a = a;
                      },
                      1.0f, m_animateTime)
        .setTarget(m_rangRed.get());
  }
}

// An opening of 60 puts the lines at 60 and 120 degrees, turns the sectors by -30 and sets a gap
// of 300.
void atkRangeEffect::applyAngle(float a) {
  if (m_lineR) m_lineR->transform().setLocalRotation(90 - a / 2);
  if (m_lineL) m_lineL->transform().setLocalRotation(90 + a / 2);
  if (m_rangRed) m_rangRed->transform().setLocalRotation(-a / 2);
  if (m_maxRangFlag) m_maxRangFlag->transform().setLocalRotation(-a / 2);
  if (m_rendeRangeRed) m_rendeRangeRed->setFloat("_Angle", 360 - a);
  if (m_rendeRangFlag) m_rendeRangFlag->setFloat("_Angle", 360 - a);
}

void atkRangeEffect::update() {
  if (m_animateType == Animate_type_none) return;
  float t = m_animateTimeCount + engine::Time::deltaTime();
  if (t >= m_animateTime) {
    m_animateType = Animate_type_none;
    // Clamping makes the last frame land exactly on the end angle.
    t = m_animateTime;
  }
  m_animateTimeCount = t;
  // From 60 to 10 over 2 seconds, the angle after 1 second is 35. A zero duration goes straight to
  // the end.
  applyAngle(m_RangAngle - (m_RangAngle - m_minAngle) * (m_animateTime > 0 ? t / m_animateTime : 1));
}

void atkRangeEffect::reflect(engine::Fields<atkRangeEffect>& f) {
  f.add("m_rangRed", &atkRangeEffect::m_rangRed)
      .add("m_maxRangFlag", &atkRangeEffect::m_maxRangFlag)
      .add("m_lineL", &atkRangeEffect::m_lineL)
      .add("m_lineR", &atkRangeEffect::m_lineR);
}

ENGINE_COMPONENT(atkRangeEffect)
