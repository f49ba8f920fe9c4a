#include "framework/common/material_data.hpp"

#include <algorithm>

#include "framework/common/culture.hpp"

namespace vorn::Common {

void MaterialData::newProductMaterialNum(int n) { m_productMaterialNum.assign(static_cast<size_t>(n < 0 ? 0 : n), 0); }

void MaterialData::setProductMaterialNum(int idx, int v) {
  if (idx >= 0 && static_cast<size_t>(idx) < m_productMaterialNum.size()) m_productMaterialNum[static_cast<size_t>(idx)] = v;
}

int MaterialData::getProductMaterialNum(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= m_productMaterialNum.size()) return 0;
  return m_productMaterialNum[static_cast<size_t>(idx)];
}

// Numbers hold no "%", so one pass over the description finds every placeholder there is.
void MaterialData::replacePlaceholders(std::initializer_list<Placeholder> placeholders) {
  std::string out;
  size_t copied = 0;
  for (size_t at = m_Describ.find('%'); at != std::string::npos && at + 1 < m_Describ.size(); at = m_Describ.find('%', at + 1)) {
    const char letter = m_Describ[at + 1];
    const auto fits = [letter](const Placeholder& p) { return p.letter == letter; };
    const Placeholder* placeholder = std::find_if(placeholders.begin(), placeholders.end(), fits);
    if (placeholder == placeholders.end()) continue;
    out.append(m_Describ, copied, at - copied);
    out += culture::formatInt(placeholder->value);
    copied = ++at + 1;
  }
  if (copied == 0) return;  // no placeholder: the text stays as it is
  out.append(m_Describ, copied);
  m_Describ = std::move(out);
}

}  // namespace vorn::Common
