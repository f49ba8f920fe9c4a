#pragma once
// Folding what a picture depends on into one number (FNV-1a over the values' bits), so a cache
// can tell a changed picture from the same one without keeping its inputs:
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
    for (int i = 0; i < 8; ++i) {
      h_ = (h_ ^ (v & 0xFF)) * 1099511628211ull;
      v >>= 8;
    }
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
