#pragma once
// The content a table, a layout, a map or the code names, each checked once where it is first
// named: it exists, and it is what its kind must be (a picture that is a PNG or JPEG, a sound
// that is an Ogg or WAV file, a skeleton that loads with all its pictures, a layout or map that
// builds without a complaint, a film whose first picture decodes).
#include <set>
#include <string>
#include <string_view>

#include "tools/check-content/report.hpp"

namespace check_content {

class ResourceSet {
 public:
  explicit ResourceSet(Report& report) : m_report(report) {}

  void picture(const std::string& path, const std::string& usedBy);
  // A sound by its resource path ("audio/au_Click") or by the name the sound service takes
  // ("au_Click", "bgm_Cover", "open_story").
  void sound(const std::string& nameOrPath, const std::string& usedBy);
  void skeleton(const std::string& path, const std::string& usedBy);
  // "Prefabs/...": a layout (.prefab.json) or a map (.tmj).
  void prefab(const std::string& path, const std::string& usedBy);
  void film(const std::string& path, const std::string& usedBy);

  // Any string of data or code that names content by one of the resource folders ("ui/...",
  // "weapons/...", "audio/...", "Spine/...", "Prefabs/...", "Video/...") or a sound by its
  // prefix ("au_...", "bgm_..."); several may stand in one string, separated by commas.
  // Prefixes that code completes at run time ("Prefabs/arrow/player_arrow_") are left alone.
  void named(std::string_view text, const std::string& usedBy);

 private:
  bool first(std::string_view kind, const std::string& path) { return m_seen.insert(std::string(kind) + path).second; }
  void missing(const std::string& usedBy, std::string_view kind, const std::string& path);
  void checkLayout(const std::string& path, const std::string& usedBy);
  void checkMap(const std::string& path, const std::string& usedBy);

  Report& m_report;
  std::set<std::string> m_seen;
};

}  // namespace check_content
