// The pictures the tables name: item icons and the weapons they put in the player's hand, shop
// goods, the portraits of the cinemas' speakers, the monster pictures of the map descriptions
// and the workbenches' pictures.
#include <string>

#include "framework/common/weapon_data.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {

using namespace vorn::Common;

void checkTablePictures(const ContentPack& pack, ResourceSet& pictures) {
  for (const auto& [id, m] : pack.en.items) {
    pictures.picture(m->m_icon, "item " + std::to_string(id));
    if (auto* w = dynamic_cast<const WeaponData*>(m.get())) {
      for (const auto& img : w->m_boneimg) pictures.picture("weapons/" + img, "item " + std::to_string(id));
    }
  }
  for (const auto& [id, g] : pack.en.shop) pictures.picture(g.shopImage, "shop good " + std::to_string(id));
  for (const LanguagePack* language : {&pack.en, &pack.ch}) {
    for (const auto& [id, c] : language->cinemas) {
      for (const auto& f : c->m_frames) {
        for (const auto& t : f.m_talks) pictures.picture(t.m_icon, language->name + " cinema " + std::to_string(id));
      }
    }
  }
  for (const auto& [row, m] : pack.maps) {
    for (const auto& icon : m.monsterIcon) pictures.picture("ui/common/map_pic/" + icon, "map description " + m.name);
  }
  if (pack.benches) {
    for (const auto& b : pack.benches->m_benches) {
      for (const auto& u : b.m_upgradeData) {
        pictures.picture(u.m_Image, "workbench " + std::to_string(b.m_workBench));
        pictures.picture(u.m_uiIcon, "workbench " + std::to_string(b.m_workBench));
      }
    }
  }
}

}  // namespace check_content
