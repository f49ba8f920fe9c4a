/*
 * Runs the dialog's life cycle and leaves the grid, detail, making and order panel to methods
 * called from here. The awake step listens for the bench, the start step wires the buttons and
 * draws the grid, and the update step polls the order, the held buttons and the bench level. The
 * bench type in m_curType ties these together: it picks the order, the level, the sound and the
 * upgrade dialog, so it has to be set before the grid is drawn. Closing ends in onDestroy, which
 * gives up the pause held under this dialog.
 */
#include "screens/inventory/compose/compos_view.hpp"

#include <algorithm>
#include <any>

#include "engine/core/component_registry.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/pointer_button.hpp"
#include "framework/ui/modal_pause.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/compose/production_order.hpp"
#include "screens/inventory/compose/work_bnech_build_view.hpp"
#include "screens/inventory/item_detail.hpp"

namespace {

// Levels count from 0, and drawBenchCell prints them plus one, so 2 is shown as LV.3.
constexpr int kTopLevel = 2;
constexpr float kTimeTextSeconds = 5;

}  // namespace

void ComposView::reflect(engine::Fields<ComposView>& f) {
  f.inherit<BaseUI>()
      .add("m_cellList", &ComposView::m_cellList)
      .add("m_cellItem", &ComposView::m_cellItem)
      .add("m_content", &ComposView::m_content)
      .add("m_detailBg", &ComposView::m_detailBg)
      .add("m_needBg", &ComposView::m_needBg)
      .add("m_loadPanel", &ComposView::m_loadPanel)
      .add("m_upgradeBut", &ComposView::m_upgradeBut)
      .add("m_finshTipImg", &ComposView::m_finshTipImg)
      .add("m_cookDes", &ComposView::m_cookDes)
      .add("m_grid", &ComposView::m_grid)
      .add("m_slider", &ComposView::m_slider)
      .add("m_makePancel", &ComposView::m_makePancel)
      .add("m_caliliaoContent", &ComposView::m_caliliaoContent)
      .add("m_shengyuSlider", &ComposView::m_shengyuSlider)
      .add("m_shengyuDes", &ComposView::m_shengyuDes)
      .add("m_MainTime", &ComposView::m_MainTime)
      .add("m_finFood", &ComposView::m_finFood)
      .add("m_needCancel", &ComposView::m_needCancel)
      .add("m_cancelText", &ComposView::m_cancelText);
}

void ComposView::awake() {
  BaseUI::awake();
  // The HUD opens the dialog and sends the bench before the start step.
  bindMessage("setBench", [this](const std::any& bench) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
    // matches exact types only, hence the second try with int. Any other payload is ignored.
    if (const auto* type = std::any_cast<ControlBench_type>(&bench)) setBench(*type);
    else if (const auto* number = std::any_cast<int>(&bench)) setBench(static_cast<ControlBench_type>(*number));
  });
}

void ComposView::start() {
  BaseUI::start();
  // Opened without setBench (through the broadcast): the bench comes with the parameters.
  if (m_curType == ControlBench_type_none && m_paramSession)
    setBench(m_paramSession->GetObjectValue<ControlBench_type>("m_curType", ControlBench_type_none));
  engine::GameObject* root = gameObject();
  item_detail::bindButton(root, "Canvas/Panel/CloseButton", [this] { keyClose(); });
  if (m_upgradeBut) item_detail::bindButton(m_upgradeBut.get(), "", [this] { showBenchUpgrade(); });
  if (m_finFood) item_detail::bindButton(m_finFood.get(), "", [this] { getFood(); });
  if (m_makePancel) item_detail::bindButton(m_makePancel.get(), "btn_cancel", [this] { needCancel(); });
  if (m_needCancel) {
    item_detail::bindButton(m_needCancel.get(), "panel/btn_yes", [this] { sureNeedCancel(); });
    item_detail::bindButton(m_needCancel.get(), "panel/btn_no", [this] {
      AudioManager::playAudio("au_Click");
      hideNeedCancel();
    });
    m_needCancel->setActive(false);
  }
  if (m_loadPanel) m_loadPanel->setActive(false);
  bindHeldButton("btnAdd", &ComposView::clickDownAdd, &ComposView::clickUpAdd);
  bindHeldButton("btnRed", &ComposView::clickDownDele, &ComposView::clickUpDele);
  // Comes after the bench is known, since the grid is built from that bench's lists.
  showCreateView(false, true);
  if (!PlayerData::isTeachComplete(teachIdx_hecheng)) startLesson();
}

// Adds press and release handlers to a make-block button that is a PointerButton; any other button
// keeps its plain click. Call it once per button: drawMakeBlock clears only onClick for each
// recipe, so these handlers stay, and a second call would double them.
void ComposView::bindHeldButton(const char* name, void (ComposView::*down)(), void (ComposView::*up)()) {
  auto* button = dynamic_cast<PointerButton*>(makeBlockButton(name));
  if (!button) return;
  button->onPointDown.addListener([this, down] { (this->*down)(); });
  button->onPointUp.addListener([this, up] { (this->*up)(); });
}

void ComposView::update() {
  const float dt = engine::Time::deltaTime();
  m_makeTimer += dt;
  // Polled each frame, so the mark follows units finishing while the dialog is open. With no order
  // object for the bench it keeps its last state.
  if (auto order = ProductionOrder::of(m_curType); order && m_finshTipImg) m_finshTipImg->setActive(order->finished() > 0);
  repeatHeldButtons(dt);
  // Must use the same cap as drawBenchCell, which also writes m_curLevel. If one stored 3 and the
  // other compared with 2, the levels would never agree and the grid would be rebuilt again and
  // again.
  const int level = std::min(PlayerData::getWorkBenchLevel(m_curType), kTopLevel);
  if (level != m_curLevel) {
    m_curLevel = level;
    setBench(m_curType);
    showCreateView(true, true);
  }
  refreshMakeFood();
  // Reset only after refreshMakeFood, so that call can still see a timer that has reached 5. The
  // field starts at 5, which makes the first frame due at once.
  if (m_makeTimer >= kTimeTextSeconds) m_makeTimer = 0;
}

void ComposView::onDestroy() {
  // A confirmation left open with the dialog must not keep play stopped.
  vorn::ModalPause::release(this);
  BaseUI::onDestroy();
}

void ComposView::keyClose() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryView(this);
}

void ComposView::showBenchUpgrade() {
  AudioManager::playAudio("au_Click");
  // The bench travels twice: in the parameters, and through setType once the dialog is loaded.
  // setNextDialg names the dialog to load, so it has to precede LoadDialg.
  auto param = std::make_shared<vorn::UI::uiParam>();
  param->PutObjectValue("m_type", m_curType);
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_dialg_ctlBenchBuildView);
  if (auto* build = dynamic_cast<WorkBnechBuildView*>(vorn::UI::UIManager::LoadDialg(param))) build->setType(m_curType);
}

void ComposView::playAudio() {
  switch (m_curType) {
    case ControlBench_type_mechanics: AudioManager::playAudio("au_Casting"); break;
    case ControlBench_type_sewing: AudioManager::playAudio("au_Sewing"); break;
    case ControlBench_type_chemistry: AudioManager::playAudio("au_Medicine"); break;
    case ControlBench_type_cooking: AudioManager::playAudio("au_Cooking"); break;
    default: break;
  }
}

// Falls back to the dialog's own object, so callers can use the result without a null check.
engine::GameObject* ComposView::canvasNode() const {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  return canvas ? canvas : gameObject();
}

void ComposView::toast(const std::string& msg, bool heightWithText) {
  if (auto* rect = canvasNode()->getComponent<engine::ui::RectTransform>())
    ShowToast(rect, msg, engine::Color::white(), "ui/Toast", 20, heightWithText);
}

ENGINE_COMPONENT(ComposView)
