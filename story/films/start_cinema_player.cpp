/*
 * Ties the life of this component's object to a skeleton: the first completed animation destroys
 * it.
 */
#include "story/films/start_cinema_player.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

void StartCinemaPlayer::reflect(engine::Fields<StartCinemaPlayer>& f) { f.add("m_skele", &StartCinemaPlayer::m_skele); }

void StartCinemaPlayer::start() {
  engine::SkeletonAnimation* skele = m_skele.get();
  if (!skele) skele = gameObject()->getComponent<engine::SkeletonAnimation>();
  if (!skele || !skele->valid()) return;
  // The object destroyed is this component's own, even when m_skele points to a skeleton
  // elsewhere.
  skele->state().onComplete.add([this](engine::TrackEntry&) { engine::destroy(gameObject()); });
}

ENGINE_COMPONENT(StartCinemaPlayer)
