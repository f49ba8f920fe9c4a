#pragma once
// Tiny XML tables for the readers' tests: an element's attributes as a list that a case can
// override or drop one by one.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace table_fixture {

using Attrs = std::vector<std::pair<std::string, std::string>>;
// nullopt drops the attribute.
using Changes = std::map<std::string, std::optional<std::string>>;

inline std::string element(const std::string& name, Attrs attrs, const Changes& changes = {},
                           const std::string& inner = "") {
  std::string out = "<" + name;
  for (auto& [k, v] : attrs) {
    auto c = changes.find(k);
    if (c == changes.end()) {
      out += " " + k + "=\"" + v + "\"";
    } else if (c->second) {
      out += " " + k + "=\"" + *c->second + "\"";
    }
  }
  return out + (inner.empty() ? "/>" : ">" + inner + "</" + name + ">");
}

}  // namespace table_fixture
