/*
 * Connects an object's transform to a PathFollower: setDestination() asks the current surface's
 * mesh for a path and hands it over, and update() moves the object by one frame's step.
 */
#include "engine/nav/nav_agent.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_surface.hpp"

namespace engine {

void NavAgent::reflect(Fields<NavAgent>& f) {
  f.add("maxSpeed", &NavAgent::maxSpeed)
      .add("slowingDistance", &NavAgent::slowingDistance)
      .add("stoppingDistance", &NavAgent::stoppingDistance);
}

bool NavAgent::setDestination(Vec2 goal, Callback callback) {
  NavSurface* surface = NavSurface::current();
  NavMeshPtr mesh = surface ? surface->mesh() : nullptr;
  NavPath path = mesh ? mesh->findPath(transform().position(), goal) : NavPath{};
  // A missing surface or mesh leaves an empty path, so it ends here just as a failed search does.
  if (!path.found()) {
    follower_.fail(std::move(callback));
    return false;
  }
  // A partial path is walked too; the flag tells the follower whether its end is the real goal.
  follower_.follow(std::move(path.points), path.status == NavPath::Status::Complete, std::move(callback));
  return true;
}

void NavAgent::stop() { follower_.stop(); }

float NavAgent::remainingDistance() const { return follower_.remainingDistance(transform().position()); }

void NavAgent::update() {
  // Copying the public fields every frame lets a change take effect during a walk.
  follower_.maxSpeed = maxSpeed;
  follower_.slowingDistance = slowingDistance;
  follower_.arriveDistance = stoppingDistance;
  Vec2 from = transform().position();
  Vec2 to = follower_.step(from, Time::deltaTime());
  if (to != from) transform().setPosition(to);
}

// A walker switched off keeps no half-done walk to finish later from the wrong place.
void NavAgent::onDisable() { follower_.stop(); }

ENGINE_COMPONENT(NavAgent)

}  // namespace engine
