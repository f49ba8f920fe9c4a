#include "world/objects/area_des.hpp"

#include <functional>
#include <limits>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/global.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

ENGINE_COMPONENT(areaDes)

namespace {

// Banners come in from the right edge of the HUD's banner container, rest, and leave again;
// banners shown together stack downwards.
constexpr float kEnterX = 585, kRestX = 350, kLeaveX = 690;
constexpr float kTopY = 65, kStackStep = 30;
constexpr float kSlide = 1, kRest = 2;

// Moves the banner along its row; then runs next (not when the banner went first).
void slide(const engine::Ref<engine::GameObject>& banner, float x, float duration, std::function<void()> next) {
  engine::GameObject* b = banner.get();
  if (!b) return;
  engine::Transform* t = &b->transform();
  engine::tween::localMove(t, {x, t->localPosition().y}, duration).onComplete(std::move(next));
}

void bannerGone(const engine::Ref<engine::GameObject>& banner) {
  if (GameControl* control = GameControl::s_Instance()) --control->m_curTipNum;
  if (engine::GameObject* b = banner.get()) engine::destroy(b);
}

}  // namespace

void areaDes::reflect(engine::Fields<areaDes>& f) {
  f.inherit<RoleDiatnceWithFlagEvent>()
      .add("des_EN", &areaDes::des_EN)
      .add("dec_CN", &areaDes::dec_CN)
      .add("m_distance", &areaDes::m_distance);
}

void areaDes::start() { isShow = "no"; }

float areaDes::distanceToPlayer() {
  if (!m_mapLogic) m_mapLogic = BaseScript::s_sceneMap;
  const MapScript* map = m_mapLogic.get();
  // No map, or no player on it yet: far away.
  return map ? map->getDistanceToRole(transform().position()) : std::numeric_limits<float>::max();
}

void areaDes::update() {
  // The banner was earned before the HUD was there: it shows as soon as the HUD is.
  if (bannerWaiting_ && showBanner()) bannerWaiting_ = false;
  const float d = distanceToPlayer();
  const float radius = static_cast<float>(m_distance);
  if (m_isActive && d > radius) {
    m_isActive = false;
    OnDisActive();
  } else if (!m_isActive && d <= radius) {
    m_isActive = true;
    OnAtived();
  }
}

void areaDes::OnAtived() {
  RoleDiatnceWithFlagEvent::OnAtived();
  if (isShow != "no") return;
  isShow = "yes";
  bannerWaiting_ = !showBanner();
}

bool areaDes::showBanner() {
  GameControl* control = GameControl::s_Instance();
  GameView* hud = control ? control->m_gameView.get() : nullptr;
  // Behind the loading screen of a map change the banner would come and go unseen.
  const engine::GameObject* loading = control ? control->m_loading.get() : nullptr;
  if (!hud || (loading && loading->activeInHierarchy())) return false;
  engine::GameObject* container = hud->gameObject()->child(0);
  if (!container) {
    engine::log::error("areaDes: the HUD has no banner container; the banner of ", des_EN, " is not shown");
    return true;
  }
  engine::GameObject* banner = engine::instantiate(kBannerPrefab, container);
  if (!banner) return true;  // the load has said why
  const float y = kTopY - kStackStep * static_cast<float>(control->m_curTipNum);
  banner->transform().setLocalScale({1, 1});
  banner->transform().setLocalPosition({kEnterX, y});
  engine::GameObject* name = banner->findChild("name");
  auto* text = name ? name->getComponent<engine::ui::Text>() : nullptr;
  if (text)
    text->setText(vorn::Global::m_curLanguage == vorn::res_Location_ch ? dec_CN : des_EN);
  else
    engine::log::error(kBannerPrefab, ": no text \"name\"; the banner of ", des_EN, " shows no name");
  ++control->m_curTipNum;

  engine::Ref<engine::GameObject> ref = banner;
  slide(ref, kRestX, kSlide, [ref] {
    // Resting is a move to where it already is: the sequence keeps one kind of step.
    slide(ref, kRestX, kRest, [ref] { slide(ref, kLeaveX, kSlide, [ref] { bannerGone(ref); }); });
  });
  return true;
}
