/*
 * Works out the picture for the current language and sets it once, on waking. awake leaves the
 * sprite alone unless the image is marked for it, has a path and both languages are usable;
 * otherwise localizedPath swaps the language folder and the result goes to setSprite.
 */
#include "framework/ui/custom_image.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "framework/core/global.hpp"

std::string CustomImage::localizedPath(std::string_view path, std::string_view from, std::string_view to) {
  std::string out;
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    const bool folder = end != std::string_view::npos;
    if (!folder) end = path.size();
    const std::string_view segment = path.substr(begin, end - begin);
    // The last segment is the picture's own name and is never replaced: from "en" to "ch",
    // "ui/en/en" becomes "ui/ch/en".
    out.append(folder && segment == from ? to : segment);
    if (!folder) break;
    out.push_back('/');
    begin = end + 1;
  }
  return out;
}

void CustomImage::awake() {
  Image::awake();
  const vorn::res_Location current = vorn::Global::m_curLanguage;
  if (!m_isLocationSprite || m_defaultImgpath.empty() || m_defaultanguage == vorn::res_Location_none) return;
  if (current == vorn::res_Location_none || current == vorn::res_Location_max) return;
  const std::string path = localizedPath(m_defaultImgpath, vorn::resLocationShortName(m_defaultanguage),
                                         vorn::resLocationShortName(current));
  // The path also stays the same when the current language is the default one, which is no reason
  // to warn. After a warning the unchanged path is still set.
  if (path == m_defaultImgpath && m_defaultanguage != current)
    engine::log::warning("CustomImage: ", m_defaultImgpath, " has no language folder \"",
                         vorn::resLocationShortName(m_defaultanguage), "\"");
  setSprite(path);
}

void CustomImage::reflect(engine::Fields<CustomImage>& f) {
  f.inherit<engine::ui::Image>()
      .add("m_isLocationSprite", &CustomImage::m_isLocationSprite)
      .add("m_defaultImgpath", &CustomImage::m_defaultImgpath)
      .add("m_defaultanguage", &CustomImage::m_defaultanguage);
}

ENGINE_COMPONENT(CustomImage)
