/*
 * Points the player record's outside calls at lambdas that count or answer from one static Calls,
 * read at call time, so a test may change the answers after reset().
 */
#include "tests/player/world_fakes.hpp"

#include "player/world_links.hpp"

namespace world_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

void reset() {
  calls() = Calls{};
  // Restored first, so that links not replaced below are back to their defaults.
  world_links::restoreLinks();
  world_links::Links& links = world_links::links();
  links.isInHome = [] { return calls().inHome; };
  links.clearCharacterDebuffs = [] { ++calls().debuffClears; };
  links.saveTeammates = [] {
    ++calls().teammateSaves;
    return calls().teammatesSaved;
  };
  links.startPlay = [] {
    ++calls().initGames;
    return true;
  };
  links.tellGuide = [](teachIdx tid) { calls().lessonsTold.push_back(tid); };
}

}  // namespace world_fakes
