#pragma once
// Folding what a picture depends on into one number (each value's bits mixed in by a multiply and
// a shift), so a cache can tell a changed picture from the same one without keeping its inputs:
//
//   Digest d;
//   d.add(texture).add(color).add(transform().localToWorld());
//   if (d.value() != kept) ...
#include <bit>
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Digest {
 public:
  Digest& add(uint64_t v) {
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
    return *this;
  }
  Digest& add(float v) { return add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  Digest& add(bool v) { return add(static_cast<uint64_t>(v)); }
  Digest& add(int v) { return add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Digest& add(uint32_t v) { return add(static_cast<uint64_t>(v)); }
  Digest& add(const void* p) { return add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  Digest& add(Vec2 v) { return add(v.x).add(v.y); }
  Digest& add(Rect r) { return add(r.x).add(r.y).add(r.w).add(r.h); }
  Digest& add(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
  Digest& add(const Affine& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }

  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine
