/*
 * Keeps the owners of a pause in one shared list and sets the time scale from it: 0 on each hold,
 * 1 on the release that empties it. Owners are only compared by address.
 */
#include "framework/ui/modal_pause.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"

namespace vorn {
namespace {

std::vector<const void*>& holders() {
  static std::vector<const void*> list;
  return list;
}

}  // namespace

void ModalPause::hold(const void* owner) {
  if (!isHeldBy(owner)) holders().push_back(owner);
  engine::Time::setTimeScale(0);
}

void ModalPause::release(const void* owner) {
  auto& list = holders();
  const auto before = list.size();
  std::erase(list, owner);
  // The size test makes a release by an owner without a hold do nothing, so it cannot restart time
  // that something else stopped.
  if (list.size() != before && list.empty()) engine::Time::setTimeScale(1);
}

bool ModalPause::isHeld() { return !holders().empty(); }

bool ModalPause::isHeldBy(const void* owner) {
  const auto& list = holders();
  return std::find(list.begin(), list.end(), owner) != list.end();
}

void ModalPause::clear() { holders().clear(); }

}  // namespace vorn
