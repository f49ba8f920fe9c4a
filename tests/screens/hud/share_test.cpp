// The share prompt: its blocks and artwork, and presses that move no flag while this build has
// neither a review page nor a sharing service.
#include <gtest/gtest.h>

#include "framework/core/global.hpp"
#include "framework/services/face_book_utils.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/share/shared_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

// Compared with the newest toast character for character, so a change to the dialog's wording has
// to be made here too.
constexpr const char* kNotAvailable = "Sharing is not available in this version.";

class ShareTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
  }
  // Uses EXPECT because an ASSERT returns without a value, which a function returning a pointer
  // can't do. The two frames run before a test looks at the blocks.
  sharedView* openShare() {
    auto* view = dynamic_cast<sharedView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialog_sharedView, nullptr));
    EXPECT_TRUE(view);
    frames(2);
    return view;
  }
  // The share dialog's own toasts.
  static int ownToasts(sharedView* view) {
    // Only direct children count, and each match adds 1.
    int n = 0;
    for (size_t i = 0; i < view->gameObject()->childCount(); ++i) n += view->gameObject()->child(i)->name() == "toastText";
    return n;
  }
};

TEST_F(ShareTest, AReviewPressMovesNoFlagAndClosesTheDialog) {
  sharedView* share = openShare();
  EXPECT_TRUE(share->m_pinglun->activeSelf());
  EXPECT_FALSE(share->m_fenxiang->activeSelf());
  share->goPinglun();
  EXPECT_FALSE(PlayerData::isPingLun);
  ASSERT_FALSE(toasts().empty());
  EXPECT_EQ(toasts().back(), kNotAvailable);
  // The dialog needs time to close before the current view is read; the HUD opened in SetUp must
  // then be on top again.
  step(0.7f);
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "GameUI");
}

TEST_F(ShareTest, ThreeSharePressesAnswerThreeTimesThroughOneListener) {
  // Set before opening, because the visible block is checked straight after.
  PlayerData::isPingLun = true;
  sharedView* share = openShare();
  EXPECT_TRUE(share->m_fenxiang->activeSelf());
  // No frame runs between presses, so earlier toasts stay countable: press 2 must give exactly 2.
  // A second listener left by press 1 would push that to 3.
  for (int press = 1; press <= 3; ++press) {
    share->shared();
    EXPECT_FALSE(share->waitingForShare());
    EXPECT_TRUE(FaceBookUtils::FaceBookInstance().mShareCallBack.empty());
    EXPECT_EQ(ownToasts(share), press);
  }
  EXPECT_FALSE(PlayerData::isShared);
}

TEST_F(ShareTest, TheArtworkFollowsTheLanguage) {
  struct Case {
    vorn::res_Location language;
    bool chinese;
  };
  // Only res_Location_ch gets the Chinese image; res_Location_cht shares the English one.
  for (const Case& c : {Case{vorn::res_Location_en, false}, Case{vorn::res_Location_cht, false},
                        Case{vorn::res_Location_ch, true}}) {
    vorn::Global::m_curLanguage = c.language;
    sharedView* share = openShare();
    EXPECT_EQ(share->m_chImage->gameObject()->activeSelf(), c.chinese) << c.language;
    EXPECT_EQ(share->m_enImage->gameObject()->activeSelf(), !c.chinese) << c.language;
    // Closes this dialog before the next language opens its own.
    share->keyExit();
    frames(1);
  }
}

}  // namespace
}  // namespace hud_test
