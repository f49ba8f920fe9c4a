#pragma once
// One cell of a bag grid: which item fills it, the durability it shows and how many units it
// holds. A new cell is empty.
class slotItem {
 public:
  int m_Dataidx = -1;     // data id of the item record; -1 empty
  int m_Durability = -1;  // -1 none
  int m_num = 0;
  int m_mbIdx = 0;  // instance id of the bag item filling the cell

  bool empty() const { return m_Dataidx < 0; }
};
