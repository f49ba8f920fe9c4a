#pragma once
// Who a callback is: its target object together with its operation (a member function), or an
// owner and a tag of the caller's choosing for a lambda. Listener lists remove by identity, so
// removing needs the same pair again and never compares functions.
#include <array>
#include <cstring>

namespace vorn {

struct CallIdentity {
  const void* target = nullptr;
  std::array<unsigned char, 32> operation{};

  template <class C, class F>
  static CallIdentity of(C* target, F C::*op) {
    static_assert(sizeof(op) <= 31, "member function pointer larger than expected");
    CallIdentity id;
    id.target = target;
    std::memcpy(id.operation.data(), &op, sizeof(op));
    return id;
  }
  static CallIdentity of(const void* owner, int tag) {
    CallIdentity id;
    id.target = owner;
    std::memcpy(id.operation.data(), &tag, sizeof(tag));
    id.operation[31] = 1;  // never equal to a member function's identity
    return id;
  }

  bool operator==(const CallIdentity&) const = default;
};

}  // namespace vorn
