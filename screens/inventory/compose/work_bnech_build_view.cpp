/*
 * Shows what the next level of a workbench costs and builds it. flushView() turns the level's
 * record into texts, material cells and the button's listener; a cell that is short of material
 * clears isCanUpgrade, which Make() tests first. Make() then runs the fill bar, and finishBuild()
 * checks the stock again before it takes the materials, closes the dialog and raises the level.
 * The bench in m_type must be set before start(), because start() draws the dialog straight away.
 */
#include "screens/inventory/compose/work_bnech_build_view.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/pointer_button.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/fill_bar.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"
#include "screens/inventory/item_detail.hpp"

using vorn::Common::GameData;

namespace {

constexpr int kTopLevel = 2;

// Pairs ids and counts by index and stops at the shorter list. An empty list counts as held, so a
// level without materials can be built.
bool materialsHeld(const WorkBenchUpgrade& data) {
  for (size_t i = 0; i < data.m_materiaIdx.size() && i < data.m_materiaNum.size(); ++i) {
    if (playerMaterialManager::getMaterialNumByMaterialDataIdx(data.m_materiaIdx[i]) < data.m_materiaNum[i]) return false;
  }
  return true;
}

}  // namespace

void WorkBnechBuildView::reflect(engine::Fields<WorkBnechBuildView>& f) {
  f.inherit<BaseUI>()
      .add("m_materialBg", &WorkBnechBuildView::m_materialBg)
      .add("m_materialItem", &WorkBnechBuildView::m_materialItem)
      .add("m_name", &WorkBnechBuildView::m_name)
      .add("m_describ", &WorkBnechBuildView::m_describ)
      .add("m_icon", &WorkBnechBuildView::m_icon)
      .add("m_btnMake", &WorkBnechBuildView::m_btnMake)
      .add("m_desPanel", &WorkBnechBuildView::m_desPanel)
      .add("m_loadPanel", &WorkBnechBuildView::m_loadPanel);
}

void WorkBnechBuildView::initView(std::shared_ptr<vorn::UI::uiParam> param) {
  // Without a parameter object, the bench given through setType() stays.
  if (param) m_type = param->GetObjectValue<ControlBench_type>("m_type", m_type);
}

void WorkBnechBuildView::start() {
  BaseUI::start();
  item_detail::bindButton(gameObject(), "Canvas/Panel/CloseButton", [this] { keyExit(); });
  // Both panels wait for an event: the description for a pressed material, the load panel for the
  // fill bar.
  if (m_desPanel) m_desPanel->setActive(false);
  if (m_loadPanel) m_loadPanel->setActive(false);
  flushView();
}

void WorkBnechBuildView::flushView() {
  const int next = PlayerData::getWorkBenchLevel(m_type) + 1;
  const bool top = next > kTopLevel;
  // A bench at level 1 gives next 2, which is shown and can be built. A bench at level 2 gives
  // next 3, clamped back to 2, so the dialog shows the level already reached.
  const WorkBenchUpgrade* record = compose_nodes::benchLevel(m_type, std::clamp(next, 0, kTopLevel));
  if (!record) return engine::log::error("WorkBnechBuildView: the workbench data has no level ", next, " of bench ", m_type);
  if (m_icon) m_icon->setSprite(record->m_uiIcon);
  if (m_name) m_name->setText(GameData::getMsgByKey(record->m_NameKey));
  if (m_describ) m_describ->setText(GameData::getMsgByKey(record->m_DescribKey));
  for (size_t i = 0; i < record->m_materiaIdx.size() && i < record->m_materiaNum.size(); ++i) {
    // Cells already present are kept, so calling flushView() again does not add the same materials
    // twice.
    if (m_materialBg && i < m_materialBg->childCount()) continue;
    addMaterialCell(record->m_materiaIdx[i], record->m_materiaNum[i]);
  }
  if (!m_btnMake) return;
  // The old listeners go before the test for the top level. That leaves the button without an
  // action at the top, and keeps a repeated flushView() from making one press call Make() several
  // times.
  m_btnMake->onClick.removeAllListeners();
  if (top) return;
  // The listener captures a copy of the record, so a later press does not depend on the pointer
  // looked up here.
  const WorkBenchUpgrade data = *record;
  m_btnMake->onClick.addListener([this, data] { Make(data); });
}

void WorkBnechBuildView::addMaterialCell(int materialId, int need) {
  if (!m_materialItem || !m_materialBg) return;
  engine::GameObject* cell = engine::instantiate(*m_materialItem, m_materialBg.get());
  if (!cell) return;
  if (const vorn::Common::MaterialData* material = compose_nodes::itemRecord(materialId))
    compose_nodes::setSprite(cell, "Image", material->m_icon);
  const int held = playerMaterialManager::getMaterialNumByMaterialDataIdx(materialId);
  compose_nodes::setText(cell, "Text1", std::to_string(held));
  compose_nodes::setText(cell, "Text2", "/" + std::to_string(need));
  // One short material is enough to block the build: with 3 held of 5 needed the count turns red
  // and Make() refuses.
  if (held < need) {
    if (auto* count = compose_nodes::part<engine::ui::Text>(cell, "Text1")) count->setColor(vorn::Global::m_red);
    isCanUpgrade = false;
  }
  if (auto* button = cell->getComponent<PointerButton>()) {
    // The listener holds a Ref to the cell and tests it on each press, since the cell may be gone
    // by then.
    engine::Ref<engine::GameObject> pressed(cell);
    button->onPointDown.addListener([this, pressed, materialId] {
      if (pressed) showMaterialDes(pressed.get(), materialId);
    });
    button->onPointUp.addListener([this] {
      if (m_desPanel) m_desPanel->setActive(false);
    });
  }
  cell->transform().setLocalScale({1, 1});
}

// The cells share one description panel, which moves under whichever cell was pressed; releasing a
// cell hides it again.
void WorkBnechBuildView::showMaterialDes(engine::GameObject* cell, int materialId) {
  const vorn::Common::MaterialData* material = compose_nodes::itemRecord(materialId);
  if (!m_desPanel || !material) return;
  compose_nodes::setText(m_desPanel.get(), "name", material->m_Name);
  compose_nodes::setText(m_desPanel.get(), "des", material->m_Describ);
  // Under the pressed cell, at its centre; the layout lifts it above the row.
  m_desPanel->setParent(cell, false);
  if (auto* rect = m_desPanel->getComponent<engine::ui::RectTransform>()) rect->setAnchoredPosition({0, 0});
  m_desPanel->setActive(true);
}

void WorkBnechBuildView::Make(const WorkBenchUpgrade& data) {
  if (!isCanUpgrade) return toast(vorn::Common::byLanguage("Insufficient material!", "材料不足!"), false);
  // The bar covers the dialog; a press that still gets through must not build a second level.
  if (fill_bar::running(m_loadPanel.get())) return;
  AudioManager::playAudio("au_Upgrade");
  // The bar's action runs after this call has returned, so it holds a Ref to the dialog and its
  // own copy of the data rather than a bare this and a reference.
  engine::Ref<WorkBnechBuildView> self(this);
  fill_bar::start(m_loadPanel.get(), [self, data] {
    if (self) self->finishBuild(data);
  });
}

void WorkBnechBuildView::finishBuild(const WorkBenchUpgrade& data) {
  // The storehouse may have changed while the bar ran.
  if (!materialsHeld(data)) return toast(vorn::Common::byLanguage("Insufficient material!", "材料不足!"), false);
  // The message has to come before keyExit(), because toast() finds the view below by this
  // dialog's own place in the view list.
  toast(vorn::Common::byLanguage("Construction complete：", "建造成功：") + GameData::getMsgByKey(data.m_NameKey), true);
  // Materials are taken only after all entries have passed the check above, so a shortage in the
  // last one leaves the earlier ones untouched.
  for (size_t i = 0; i < data.m_materiaIdx.size() && i < data.m_materiaNum.size(); ++i)
    playerMaterialManager::RemoveMaterialByDataIdx(data.m_materiaIdx[i], data.m_materiaNum[i]);
  // The bench is copied first because keyExit() takes the dialog down, and m_type must not be read
  // from it afterwards.
  const ControlBench_type bench = m_type;
  keyExit();
  PlayerData::upgradeWorkBench(bench);
}

// The close button and a finished build both leave through here, so both play the click sound.
void WorkBnechBuildView::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_ctlBenchBuildView, false);
}

// The dialog closes as the build completes: its message goes on the canvas of the view that
// shows next, so that the player sees it.
void WorkBnechBuildView::toast(const std::string& msg, bool onViewBelow) {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  if (onViewBelow) {
    const std::vector<BaseUI*> views =
        vorn::UI::UIManager::instance ? vorn::UI::UIManager::instance->views() : std::vector<BaseUI*>{};
    const auto self = std::find(views.begin(), views.end(), this);
    // A dialog that is first in the list has no view below it, and one that is not in the list has
    // no known place; in both cases the message stays on this dialog's own canvas.
    if (self != views.begin() && self != views.end()) {
      BaseUI* below = *(self - 1);
      canvas = below->gameObject()->findChild("Canvas");
      // A view below that has no "Canvas" child takes the message on its own object.
      if (!canvas) canvas = below->gameObject();
    }
  }
  if (!canvas) canvas = gameObject();
  if (auto* rect = canvas->getComponent<engine::ui::RectTransform>())
    ShowToast(rect, msg, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(WorkBnechBuildView)
