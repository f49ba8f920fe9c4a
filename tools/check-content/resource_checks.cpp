#include <array>
#include <set>
#include <string>

#include "engine/core/resources.hpp"
#include "framework/common/weapon_data.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

using namespace vorn::Common;

constexpr std::array<std::string_view, 2> kImageExtensions{".png", ".jpg"};

class Pictures {
 public:
  Pictures(const std::vector<std::string>& pending, Report& report) : m_pending(pending), m_report(report) {}

  void need(const std::string& path, const std::string& usedBy) {
    if (path.empty() || !m_seen.insert(path).second) return;
    if (engine::resources::find(path, kImageExtensions)) return;
    const std::string text = usedBy + ": picture \"" + path + "\" does not exist";
    for (const auto& prefix : m_pending) {
      if (path.rfind(prefix, 0) == 0) return m_report.pendingAsset(text);
    }
    m_report.error(text);
  }

 private:
  const std::vector<std::string>& m_pending;
  Report& m_report;
  std::set<std::string> m_seen;
};

}  // namespace

void checkResources(const ContentPack& pack, const std::vector<std::string>& pendingPrefixes, Report& report) {
  Pictures pictures(pendingPrefixes, report);
  for (const auto& [id, m] : pack.en.items) {
    pictures.need(m->m_icon, "item " + std::to_string(id));
    if (auto* w = dynamic_cast<const WeaponData*>(m.get())) {
      for (const auto& img : w->m_boneimg) pictures.need("weapons/" + img, "item " + std::to_string(id));
    }
  }
  for (const auto& [id, g] : pack.en.shop) pictures.need(g.shopImage, "shop good " + std::to_string(id));
  for (const auto& [id, c] : pack.en.cinemas) {
    for (const auto& f : c->m_frames) {
      for (const auto& t : f.m_talks) pictures.need(t.m_icon, "cinema " + std::to_string(id));
    }
  }
  for (const auto& [row, m] : pack.maps) {
    for (const auto& icon : m.monsterIcon) pictures.need("ui/common/map_pic/" + icon, "map description " + m.name);
  }
  if (pack.benches) {
    for (const auto& b : pack.benches->m_benches) {
      for (const auto& u : b.m_upgradeData) {
        pictures.need(u.m_Image, "workbench " + std::to_string(b.m_workBench));
        pictures.need(u.m_uiIcon, "workbench " + std::to_string(b.m_workBench));
      }
    }
  }
}

}  // namespace check_content
