#pragma once
// The name of an area, shown as a banner on the HUD the first time the player comes within
// m_distance of it during this visit of the map. It measures its own distance every frame, also
// while play is still loading; the banner itself waits until the HUD is there and no loading
// screen covers it, so a player who starts inside the area (or arrives in it) still sees it.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_with_flag_event.hpp"

class areaDes : public RoleDiatnceWithFlagEvent {
 public:
  static inline const std::string kBannerPrefab = "Prefabs/findAreaTip";

  std::string des_EN;  // the area's name in English
  std::string dec_CN;  // and in simplified Chinese
  int m_distance = 10;
  std::string isShow = "no";  // "yes" once the banner was shown

  void OnAtived() override;

  static void reflect(engine::Fields<areaDes>& f);

 protected:
  void start() override;
  void update() override;

 private:
  // Shows the banner once the HUD exists and no loading screen is up; false until then.
  bool showBanner();
  float distanceToPlayer();

  bool bannerWaiting_ = false;
};
