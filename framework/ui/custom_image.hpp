#pragma once
// An image whose picture depends on the language: the layout names the picture of one language
// (m_defaultImgpath in the folder of m_defaultanguage, e.g. "ui/en/title"), and on waking the
// image shows the same picture from the current language's folder ("ui/ch/title").
#include <string>
#include <string_view>

#include "engine/ui/image.hpp"
#include "framework/common/res_location.hpp"

class CustomImage : public engine::ui::Image {
 public:
  bool m_isLocationSprite = false;
  std::string m_defaultImgpath;
  vorn::res_Location m_defaultanguage = vorn::res_Location_none;

  // The path with its language folder `from` changed to `to`: only a folder named exactly so
  // is changed, never letters inside other names ("ui/en/green" becomes "ui/ch/green"). The
  // path unchanged when no folder is named `from`.
  static std::string localizedPath(std::string_view path, std::string_view from, std::string_view to);

  static void reflect(engine::Fields<CustomImage>& f);

 protected:
  void awake() override;
};
