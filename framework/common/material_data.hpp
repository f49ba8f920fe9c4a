#pragma once
// The static record of one item, keyed by its item id in GameData::m_materialData. The kinds
// (weapons, armour, food, medicine, ammunition, blueprints) extend it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/common/material_type.hpp"

namespace vorn::Common {

class MaterialData {
 public:
  virtual ~MaterialData() = default;

  int m_Id = 0;
  std::string m_Name;
  std::string m_Describ;
  std::string m_icon;
  vorn::material_type m_type = vorn::material_type_none;
  std::vector<int> m_productMaterialId;   // a first entry below 0: no recipe
  std::vector<int> m_productMaterialNum;  // count of each ingredient, by position
  int m_WorkBenchIdx = 0;                 // a ControlBench_type
  int m_WorkBenchLevel = 0;
  int m_makeTime = 0;  // game minutes; -1 when made at once
  int m_starNum = 0;
  int m_SellPrice = 0;
  int m_Capacity = 0;
  int m_prodectNum = 0;

  int SellPrice() const { return m_SellPrice; }
  void SellPrice(int value) { m_SellPrice = value; }
  int getProdectNum() const { return m_prodectNum; }
  void setProdectNum(int num) { m_prodectNum = num; }
  void newProductMaterialNum(int n);
  void setProductMaterialNum(int idx, int v);
  // 0 for a position the recipe does not have.
  int getProductMaterialNum(int idx) const;
  bool needCompos() const { return !m_productMaterialId.empty() && m_productMaterialId[0] >= 0; }

  // Fills the placeholders of the description with the record's numbers. A record without
  // damage (or with none to tell, 0-0) loses the description's damage line.
  virtual void replaceAttr();

 protected:
  // "%" and a letter in the description, and the number that stands there instead.
  struct Placeholder {
    char letter;
    int64_t value;
  };
  void replacePlaceholders(std::initializer_list<Placeholder> placeholders);
};

}  // namespace vorn::Common
