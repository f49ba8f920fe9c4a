#pragma once
// Night and day by the game clock: at 18:00 the darkness fades in over m_changeTime seconds to
// NightAlpha / 255, at 06:00 it fades out again. A load or a new game in daytime clears it at
// once. The listeners it gives the clock go with it when it is destroyed (it may sit on a map,
// which comes and goes).
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class DayNightControl : public engine::Component {
 public:
  int m_inNightTime = 18;
  int m_inDayTime = 6;
  float m_changeTime = 100;
  int NightAlpha = 190;
  bool nightStart = false;
  bool dayStart = false;
  float m_timecount = 0;

  static void reflect(engine::Fields<DayNightControl>& f);

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void startNight();
  void startDay();
  void clearInDaytime();
  // One frame of a running fade: its alpha out of 255; the last frame ends it.
  float stepFade(bool& running, bool toNight);

  bool listening_ = false;
  int timeStartToken_ = 0;
};
