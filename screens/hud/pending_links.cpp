// Stand-ins for what the HUD calls of the tutorial guide, whose own code is not written yet, and
// for the HUD's own operations that later HUD work gives their behaviour (the tutorial lessons,
// the ammunition picker). They are
// weak: the real definitions replace them at link time. Each logs once that it is not written
// yet and does nothing (and answers "no"). Delete an entry when its owner defines it, and this
// file once none is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "screens/hud/game_view.hpp"
#include "story/tutorial/teach_npc.hpp"

namespace {

void notWritten(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::log::info(what, ": not written yet");
}

}  // namespace

// The HUD's own operations, until their code lands.
[[gnu::weak]] void GameView::showMoveTeach() { notWritten("showMoveTeach"); }
[[gnu::weak]] void GameView::moveTeachHandMove() { notWritten("moveTeachHandMove"); }
[[gnu::weak]] void GameView::handmoveloop() { notWritten("handmoveloop"); }
[[gnu::weak]] void GameView::teachChangeWeapon() { notWritten("teachChangeWeapon"); }
[[gnu::weak]] void GameView::showEatTeach() { notWritten("showEatTeach"); }
[[gnu::weak]] void GameView::excuteComposTeach() { notWritten("excuteComposTeach"); }
[[gnu::weak]] void GameView::showNaiJiuDuTeach() { notWritten("showNaiJiuDuTeach"); }
[[gnu::weak]] void GameView::cmptTeachNaijiudu() { notWritten("cmptTeachNaijiudu"); }
[[gnu::weak]] void GameView::showChangemapTeach() { notWritten("showChangemapTeach"); }
[[gnu::weak]] void GameView::showChangemapTeachTwo() { notWritten("showChangemapTeachTwo"); }
[[gnu::weak]] void GameView::changeMapTeachEnd() { notWritten("changeMapTeachEnd"); }
[[gnu::weak]] void GameView::showTeachMap() { notWritten("showTeachMap"); }
[[gnu::weak]] void GameView::showHPPowerTeach() { notWritten("showHPPowerTeach"); }
[[gnu::weak]] void GameView::disHPPowerTeach1() { notWritten("disHPPowerTeach1"); }
[[gnu::weak]] void GameView::disHPPowerTeach2() { notWritten("disHPPowerTeach2"); }
[[gnu::weak]] void GameView::disHPPowerTeach3() { notWritten("disHPPowerTeach3"); }
[[gnu::weak]] void GameView::teachOpenBag() { notWritten("teachOpenBag"); }
[[gnu::weak]] void GameView::teammateTeach() { notWritten("teammateTeach"); }
[[gnu::weak]] void GameView::showAtkTeach() { notWritten("showAtkTeach"); }
[[gnu::weak]] void GameView::AtkTeachEnd() { notWritten("AtkTeachEnd"); }
[[gnu::weak]] void GameView::showStateTech() { notWritten("showStateTech"); }
[[gnu::weak]] void GameView::showTechRunImg() { notWritten("showTechRunImg"); }
[[gnu::weak]] void GameView::showTechRunImageOne() { notWritten("showTechRunImageOne"); }
[[gnu::weak]] void GameView::hideTechImg() { notWritten("hideTechImg"); }
[[gnu::weak]] void GameView::showTechEatImg() { notWritten("showTechEatImg"); }
[[gnu::weak]] void GameView::delayEatImg() { notWritten("delayEatImg"); }
[[gnu::weak]] void GameView::hideTeachEatImg() { notWritten("hideTeachEatImg"); }
[[gnu::weak]] void GameView::showChangeWepon() { notWritten("showChangeWepon"); }
[[gnu::weak]] void GameView::HideChangeWeapon() { notWritten("HideChangeWeapon"); }
[[gnu::weak]] void GameView::addChangeWeaponTip() { notWritten("addChangeWeaponTip"); }

// The tutorial guide's (owner: the story engineer).
[[gnu::weak]] void teachNPC::excuteAtkTeach() { notWritten("teachNPC.excuteAtkTeach"); }
[[gnu::weak]] void teachNPC::openTeachEndCinema() { notWritten("teachNPC.openTeachEndCinema"); }
