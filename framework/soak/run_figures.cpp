/*
 * Takes a snapshot of process and game counters and formats it as one line of name=value pairs.
 * measureRun fills the struct and figuresLine prints only what it is given, so a snapshot can be
 * kept and written out later.
 */
#include "framework/soak/run_figures.hpp"

#include <cstdio>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/process_stats.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween_service.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/broadcast_center.hpp"

namespace vorn::soak {

RunFigures measureRun() {
  RunFigures f;
  f.frames = engine::Time::frameCount();
  // A figure the platform cannot give is recorded as 0, so 0 here can also mean unknown.
  f.residentKb = engine::process_stats::residentKilobytes().value_or(0);
  f.heapKb = engine::process_stats::heapKilobytes().value_or(0);
  f.openFiles = engine::process_stats::openFileCount().value_or(0);
  f.cpuSeconds = engine::process_stats::cpuSeconds();
  f.objects = engine::GameObject::liveCount();
  f.components = engine::Component::liveCount();
  if (engine::TweenService* tweens = engine::TweenService::currentOrNull()) f.tweens = tweens->activeCount();
  // Without a scene, tween service or clock, the figures they supply keep their default of 0.
  if (engine::Scene* scene = engine::Scene::currentOrNull()) {
    f.timers = scene->invokeCount() + scene->delayedDestroyCount();
    f.routines = scene->routineCount();
  }
  if (TimeUnit* clock = TimeUnit::s_Instance()) {
    // Adds to the scene's share, so it must follow the assignment above: 4 from the scene and 2
    // clock counters make 6.
    f.timers += clock->timeCountSize();
    f.clockListeners = clock->listenerCount();
  }
  f.listeners = BroadcastCenter::listenerCount();
  return f;
}

std::string figuresLine(std::string_view label, const RunFigures& f) {
  // The label is joined on outside this buffer, so a long one cannot cause snprintf to cut the
  // numbers off.
  char numbers[400];
  std::snprintf(numbers, sizeof numbers,
                " frames=%lld rss_kb=%zu heap_kb=%zu fds=%zu cpu_s=%.3f objects=%zu components=%zu tweens=%zu timers=%zu"
                " routines=%zu listeners=%zu clock_listeners=%zu",
                static_cast<long long>(f.frames), f.residentKb, f.heapKb, f.openFiles, f.cpuSeconds, f.objects, f.components,
                f.tweens, f.timers, f.routines, f.listeners, f.clockListeners);
  return "figures " + std::string(label) + numbers;
}

}  // namespace vorn::soak
