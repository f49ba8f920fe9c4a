/*
 * Compares two graphs by structure, so node numbers may differ as long as the objects reachable
 * from the roots match one to one. The walk starts by pairing the roots; comparing two values
 * pairs and queues objects met for the first time, and each queued pair then has its metadata and
 * contents compared. The first mismatch ends the walk and leaves its message. Nodes that no root
 * leads to are not looked at.
 */
#include "engine/nrbf/same_graph.hpp"

#include <algorithm>
#include <vector>

namespace engine::nrbf {
namespace {

class Comparer {
 public:
  Comparer(const Graph& a, const Graph& b)
      : a_(a), b_(b), aToB_(a.nodeCount(), Graph::kNoNode), bToA_(b.nodeCount(), Graph::kNoNode) {}

  bool run() {
    if (a_.root() == Graph::kNoNode || b_.root() == Graph::kNoNode) {
      // Two graphs without roots count as the same: the empty message makes differ return true.
      return differ(a_.root() == b_.root() ? "" : "only one graph has a root");
    }
    if (!pair(Value::reference(a_.root()), Value::reference(b_.root()))) return differ("root: " + difference);
    // An explicit stack keeps a long chain of references from deepening the call stack.
    while (!work_.empty()) {
      const auto [na, nb] = work_.back();
      work_.pop_back();
      if (!sameNode(na, nb)) return false;
    }
    return true;
  }

  std::string difference;

 private:
  // Records the difference; false, unless there is nothing to record.
  bool differ(std::string what) {
    difference = std::move(what);
    return difference.empty();
  }

  bool pair(const Value& va, const Value& vb) {
    if (va.kind() != vb.kind()) return differ("one is null, a primitive or a reference, the other not");
    if (va.isNull()) return true;
    if (va.isPrimitive()) {
      if (va.type() != vb.type()) {
        return differ(std::string(primitiveName(va.type())) + " vs " + std::string(primitiveName(vb.type())));
      }
      const bool equal = va.type() == PrimitiveType::Decimal ? a_.decimalText(va) == b_.decimalText(vb) : va.bits() == vb.bits();
      return equal || differ("different " + std::string(primitiveName(va.type())) + " values");
    }
    const std::uint32_t na = va.node();
    const std::uint32_t nb = vb.node();
    const Node& a = a_.node(na);
    const Node& b = b_.node(nb);
    if (a.kind != b.kind) return differ("different kinds of object");
    // Strings compare by text and skip the pairing, so one shared string matches two equal copies.
    if (a.kind == NodeKind::String) {
      return a_.string(na) == b_.string(nb) || differ("\"" + std::string(a_.string(na)) + "\" vs \"" + std::string(b_.string(nb)) + "\"");
    }
    // Paired before their contents are compared, so a cycle meets an existing pair and ends.
    if (aToB_[na] == Graph::kNoNode && bToA_[nb] == Graph::kNoNode) {
      aToB_[na] = nb;
      bToA_[nb] = na;
      work_.emplace_back(na, nb);
      return true;
    }
    // Both directions are needed. If a holds node 5 twice where b holds 7 then 8, aToB_[5] is
    // already 7 and the second pair fails; bToA_ catches the reverse.
    return (aToB_[na] == nb && bToA_[nb] == na) || differ("objects shared differently");
  }

  bool sameNode(std::uint32_t na, std::uint32_t nb) {
    const Node& a = a_.node(na);
    const Node& b = b_.node(nb);
    std::string where;
    if (a.kind == NodeKind::Class) {
      const ClassInfo& ia = a_.classInfo(na);
      const ClassInfo& ib = b_.classInfo(nb);
      if (!(ia == ib)) return differ("class " + ia.name + " vs " + ib.name + ": different metadata");
      where = ia.name;
    } else {
      if (a.form != b.form || a.arrayType != b.arrayType || !(a_.elementType(na) == b_.elementType(nb))) {
        return differ("arrays of different kinds");
      }
      const auto la = a_.lengths(na);
      const auto lb = b_.lengths(nb);
      if (!std::equal(la.begin(), la.end(), lb.begin(), lb.end())) return differ("arrays of different lengths");
      where = "array";
    }
    const auto va = a_.values(na);
    const auto vb = b_.values(nb);
    // Indexing vb by va's size relies on the metadata or length checks above.
    for (std::size_t i = 0; i < va.size(); ++i) {
      if (pair(va[i], vb[i])) continue;
      const std::string slot = a.kind == NodeKind::Class ? where + "." + a_.classInfo(na).memberNames[i]
                                                           : where + "[" + std::to_string(i) + "]";
      // Puts the slot before pair's message, as in "array[2]: objects shared differently"; only
      // the immediate holder is named, not the path from the root.
      return differ(slot + ": " + difference);
    }
    return true;
  }

  const Graph& a_;
  const Graph& b_;
  std::vector<std::uint32_t> aToB_;
  std::vector<std::uint32_t> bToA_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> work_;
};

}  // namespace

bool sameGraph(const Graph& a, const Graph& b, std::string* difference) {
  Comparer comparer(a, b);
  const bool same = comparer.run();
  // The caller's string stays untouched when the graphs match.
  if (!same && difference) *difference = comparer.difference;
  return same;
}

}  // namespace engine::nrbf
