#pragma once
// The metadata of a class record: shared by every object of that class in a graph.
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/member_type.hpp"

namespace engine::nrbf {

struct ClassInfo {
  std::string name;     // "TaskData", "System.Collections.Generic.List`1[[...]]"
  std::string library;  // empty for a class of the system library (mscorlib)
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // empty when the record carried no member types
  bool typed = true;                    // false for ClassWithMembers / SystemClassWithMembers

  bool isSystem() const { return library.empty(); }
  std::size_t memberCount() const { return memberNames.size(); }
  // Index of the member with this name, or -1.
  int memberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
      if (memberNames[i] == member) return static_cast<int>(i);
    }
    return -1;
  }

  friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};

}  // namespace engine::nrbf
