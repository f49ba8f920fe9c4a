#pragma once
// The share dialog (view 20, "Prefabs/view/sharedView"), opened only through the view stack by
// its type: it asks the player for a review and, once reviewed, offers to share the game. Its
// artwork comes in English and Chinese. This build has neither a review page nor a sharing back
// end, so both presses say so and change nothing; the flags move only on a real success.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui.hpp"

class sharedView : public vorn::UI::BaseUI {
 public:
  static constexpr float kCloseAfterReview = 0.6f;
  static constexpr float kPopSeconds = 1.5f;

  engine::Ref<engine::ui::Image> m_enImage, m_chImage;
  engine::Ref<engine::GameObject> m_pinglun;   // the review block
  engine::Ref<engine::GameObject> m_fenxiang;  // the share block
  engine::Ref<engine::GameObject> m_body;      // what pops in
  engine::Ref<engine::ui::Button> m_btnPinglun, m_btnShare, m_btnExit;
  std::string sharedUrl;
  std::string sharedTip = "Harrowdeep";
  std::string shredContex = "测试内容";
  std::string sharedDescription = "一款休闲游戏";
  std::string sharedImageurl;

  void goPinglun();
  void shared();
  void sharedEnd(bool isSuccess, const std::string& result);
  void keyExit();
  // The share callback is listening (one at most, until it has been called).
  bool waitingForShare() const { return shareToken_ != 0; }

  engine::Routine initViewFinish() override;

  static void reflect(engine::Fields<sharedView>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  // The toast that nothing was shared or reviewed: on the HUD when the dialog is about to close.
  void notAvailable(bool onHud);

  int shareToken_ = 0;
};
