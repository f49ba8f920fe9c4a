#include "framework/common/material_data.hpp"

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

void MaterialData::replacePlaceholder(std::string_view token, int64_t value) {
  size_t at = m_Describ.find(token);
  if (at == std::string::npos) return;  // most descriptions show few of the numbers
  const std::string text = culture::formatInt(value);
  for (; at != std::string::npos; at = m_Describ.find(token, at + text.size())) m_Describ.replace(at, token.size(), text);
}

}  // namespace vorn::Common
