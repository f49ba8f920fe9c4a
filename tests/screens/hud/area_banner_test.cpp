// The area banners over the real HUD: resting, alone or two stacked as two areas come together,
// they cover none of its controls and their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "screens/hud/bubble_place.hpp"
#include "tests/screens/hud/hud_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/objects/area_des.hpp"

namespace hud_test {
namespace {

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class AreaBannerTest : public HudFixture {};

TEST_F(AreaBannerTest, RestingBannersCoverNoControlOfTheHud) {
  openHud();
  // The HUD's panels and controls as they stand before any banner comes.
  const std::vector<engine::Rect> controls = bubble_place::hudRects();
  ASSERT_GT(controls.size(), 5u);
  engine::GameObject* role = control()->m_playerControl->gameObject();
  auto* map = engine::createGameObject("Jungle_03")->addComponent<MapScript>();
  map->m_PlayerRole = role;
  for (const char* name : {"Sunlit Clearing", "Forest Pond"}) {
    auto* area = engine::createGameObject(name, map->gameObject())->addComponent<areaDes>();
    area->des_EN = name;
    area->m_mapLogic = map;
  }
  frames(1);
  step(1.1f);  // slid in: resting
  engine::GameObject* canvas = hud->gameObject()->child(0);
  int banners = 0;
  for (size_t i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject* banner = canvas->child(i);
    if (banner->name().find("findAreaTip") == std::string::npos) continue;
    ++banners;
    const engine::Rect b = bubble_place::screenRectOf(banner);
    for (const engine::Rect& r : controls)
      EXPECT_FALSE(overlaps(b, r)) << "banner " << banners << " at " << b.x << "," << b.y << " covers " << r.x << ","
                                   << r.y << " " << r.w << "x" << r.h;
  }
  EXPECT_EQ(banners, 2);
}

}  // namespace
}  // namespace hud_test
