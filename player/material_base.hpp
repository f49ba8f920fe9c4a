#pragma once
// An item the player owns: which record of the item table it is (data id), its own instance id
// and its count. Stackable items are one instance with a count; each weapon and armour piece is
// an instance of its own. The kinds below derive from CompositeMaterial.
#include <memory>

#include "framework/common/material_data.hpp"
#include "framework/common/material_type.hpp"

class ItemAttr;

class MaterialBase {
 public:
  virtual ~MaterialBase() = default;

  int m_idx = 0;     // instance id, unique among all instances and kept across saves
  int m_matIdx = 0;  // data id: the key of the record in the item table
  int m_num = 0;

  // The instance's record as the record class asked for; null when the data id is not in the
  // table, the record is not of that class, or the record's kind is not one an instance reads.
  template <class T>
  std::shared_ptr<T> getMaterialData() const {
    return std::dynamic_pointer_cast<T>(readableRecord());
  }
  // The record's kind; material_type_none when the data id is not in the table.
  vorn::material_type getType() const;
  bool isEquip() const;
  // Food or medicine.
  bool isConsumables() const;
  int getSellPrice() const;
  // The ordering of the comparable interface: plain items are all equal. Comparing with
  // nothing is an error.
  virtual int CompareTo(const MaterialBase* obj) const;
  // The wear of a weapon or armour piece; null for any other item. Use piece::attr.
  virtual ItemAttr* wear() { return nullptr; }

 protected:
  std::shared_ptr<vorn::Common::MaterialData> record() const;

 private:
  std::shared_ptr<vorn::Common::MaterialData> readableRecord() const;
};

using MaterialRef = std::shared_ptr<MaterialBase>;
