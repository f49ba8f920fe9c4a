#pragma once
// Library and type names as .NET spells them in class records.
#include <string>
#include <string_view>

namespace engine::nrbf {

// The game's own code library: every game class in every file names this one.
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The platform library that holds System.Int32, List`1, Dictionary`2 and the like.
inline constexpr std::string_view kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kComparerPrefix = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2";

// "System.Int32, mscorlib, Version=..." as generic arguments name their types.
inline std::string qualifiedName(std::string_view type, std::string_view library) {
  std::string name(type);
  name += ", ";
  name += library;
  return name;
}

// "Prefix[[A, lib],[B, lib]]".
inline std::string genericName(std::string_view prefix, std::string_view first, std::string_view second = {}) {
  std::string name(prefix);
  name += "[[";
  name += first;
  if (!second.empty()) {
    name += "],[";
    name += second;
  }
  name += "]]";
  return name;
}

}  // namespace engine::nrbf
