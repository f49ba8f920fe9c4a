// Stand-ins for the bag's lesson steps, which the prologue's tutorial writes (owner: the
// prologue's tutorial, in bag_view_teach.cpp). They are weak: the real definitions replace them
// at link time. Each logs once that it is not written yet and does nothing. Delete an entry
// when its owner defines it, and this file once none is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "screens/inventory/bag/bag_view.hpp"

namespace {

void notWritten(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::log::info(what, ": not written yet");
}

}  // namespace

[[gnu::weak]] engine::Routine BagView::excuteTeach() {
  notWritten("BagView.excuteTeach");
  co_return;
}
[[gnu::weak]] void BagView::teachPointAtUse() { notWritten("BagView.teachPointAtUse"); }
[[gnu::weak]] void BagView::teachPointAtExit() { notWritten("BagView.teachPointAtExit"); }
[[gnu::weak]] void BagView::teammateTeach(int) { notWritten("BagView.teammateTeach"); }
[[gnu::weak]] engine::Routine BagView::excuteTeachRepair() {
  notWritten("BagView.excuteTeachRepair");
  co_return;
}
[[gnu::weak]] void BagView::teachRepairTwo() { notWritten("BagView.teachRepairTwo"); }
[[gnu::weak]] void BagView::compoleteRepairTeach() { notWritten("BagView.compoleteRepairTeach"); }
[[gnu::weak]] void BagView::hideRepairTip() { notWritten("BagView.hideRepairTip"); }
