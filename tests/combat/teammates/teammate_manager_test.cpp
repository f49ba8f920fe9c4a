// The roster: follow spots in their order and wrapping after eight, temporary companions kept
// only on the map they joined on, home places, the companion nearest to a monster, one companion
// per template path, and a fresh roster for each start of play.
#include <gtest/gtest.h>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/scene.hpp"
#include "tests/combat/teammates/teammate_fixture.hpp"

namespace teammates_test {
namespace {

using Spots = std::vector<engine::Vec2>;

class Roster : public TeammateTest {
 protected:
  // Makes n temporary companions in a row along x, without a template path. Each has run one frame
  // before it joins, and the join order decides its follow spot.
  std::vector<TeammateLogic*> joined(int n, const std::string& mapName) {
    std::vector<TeammateLogic*> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(spawnMate({static_cast<float>(i), 0}, ""));
      TeammateManager::addDynamicTeammate(out.back(), mapName);
    }
    return out;
  }
  static Spots spots(const std::vector<TeammateLogic*>& tls) {
    Spots out;
    for (TeammateLogic* tl : tls) out.push_back(tl->OffsetToFollower());
    return out;
  }
};

TEST_F(Roster, FollowSpotsGoInOrderAfterTheFollowerAndWrapAfterEight) {
  spawnPlayer({0, 0});
  const auto three = joined(3, "Forest.dat");
  EXPECT_EQ(spots(three), (Spots{{-1, -1}, {-1, 1}, {-1, 0}}));
  TeammateLogic* brawler = recruit({5, 5});
  // The companion in use takes the first spot, so once the offsets are flushed the three temporary
  // ones each move back by one: the first goes from {-1, -1} to {-1, 1}, and the third reaches {0,
  // 1}.
  TeammateManager::Instance().currentUsedTeammate(brawler);
  TeammateManager::flushOffsetPos();
  EXPECT_EQ(brawler->OffsetToFollower(), (engine::Vec2{-1, -1}));
  EXPECT_EQ(brawler->m_follower.get(), player->gameObject());
  EXPECT_EQ(spots(three), (Spots{{-1, 1}, {-1, 0}, {0, 1}}));
  TeammateManager::Instance().currentUsedTeammate(nullptr);
  EXPECT_FALSE(brawler->m_follower);

  const auto six = joined(6, "Forest.dat");
  // The brawler no longer follows, so three earlier and six new companions make nine. The last has
  // index 8, and 8 modulo 8 is 0.
  EXPECT_EQ(six.back()->OffsetToFollower(), (engine::Vec2{-1, -1}));  // the ninth takes spot 0 again
}

TEST_F(Roster, TemporaryCompanionsStayOnlyOnTheMapTheyJoinedOn) {
  spawnPlayer({0, 0});
  const auto onA = joined(2, "A.dat");
  const auto onB = joined(1, "B.dat");
  // The map change destroys companions, which would leave the raw pointers dangling. These
  // references turn false instead, so they can still be tested afterwards.
  engine::Ref<TeammateLogic> a0(onA[0]), a1(onA[1]), b0(onB[0]);
  TeammateManager::onMapChanged("B.dat");
  frames(1);
  EXPECT_FALSE(a0);
  EXPECT_FALSE(a1);
  ASSERT_TRUE(b0);
  // It joined third, behind the two from the other map; with those gone it moves up to the first
  // spot.
  EXPECT_EQ(b0->OffsetToFollower(), (engine::Vec2{-1, -1}));
  EXPECT_EQ(TeammateManager::getNearestTeammateToTaregt({9, 9}), b0->gameObject());
  TeammateManager::teammateLeave(b0.get());  // defeated: hidden, and no monster's target any more
  EXPECT_EQ(TeammateManager::getNearestTeammateToTaregt({9, 9}), nullptr);
}

TEST_F(Roster, HomePlacesGoToRecruitsInOrderAndEveryMapChangeHidesThem) {
  TeammateLogic* first = recruit({0, 0}, "Prefabs/teammates/Brawler");
  TeammateLogic* second = recruit({1, 0}, "Prefabs/teammates/Scout");
  TeammateManager::Instance().isHideTeamer(true);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  // One place for two recruits: the first in roster order moves to {4, 2} and takes it as its
  // home, while the second is shown again but keeps its position of {1, 0}.
  TeammateManager::Instance().resetHomeTeammatePos({{4, 2}});
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(first->position(), (engine::Vec2{4, 2}));
  EXPECT_EQ(first->m_homePos, (engine::Vec2{4, 2}));
  EXPECT_EQ(second->position(), (engine::Vec2{1, 0}));
  // Recruited companions wait at home: monsters never pick them.
  EXPECT_EQ(TeammateManager::getNearestTeammateToTaregt({0, 0}), nullptr);
}

TEST_F(Roster, OneCompanionPerTemplatePathAndAFreshRosterAtEachStartOfPlay) {
  TeammateLogic* first = recruit({0, 0});
  EXPECT_EQ(TeammateManager::GetTeammate(kBrawler), first);
  engine::Ref<TeammateLogic> old(first);
  // Recruiting under a path already in the roster replaces the earlier companion: the old object
  // is destroyed, which the frame below lets finish, and only the new one remains listed.
  TeammateLogic* repeat = recruit({1, 0});
  frames(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(TeammateManager::Instance().recruited(), (std::vector<TeammateLogic*>{repeat}));
  // A path without a template yields null and a logged error, so callers have to check the result.
  EXPECT_EQ(TeammateManager::InstantiateTeammate("Prefabs/teammates/Nobody"), nullptr);
  EXPECT_TRUE(logged("companion Prefabs/teammates/Nobody: its template cannot be made"));

  TeammateManager::clearRoster();
  EXPECT_TRUE(TeammateManager::Instance().recruited().empty());
  EXPECT_FALSE(TeammateManager::Instance().currentUsedTeammate());
}

}  // namespace
}  // namespace teammates_test
