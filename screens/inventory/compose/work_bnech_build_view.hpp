#pragma once
// The workbench build dialog (dialog 8, "Prefabs/view/ControlBenchBuild"): builds a home
// workbench or raises it one level. It shows the next level's name, description and icon and the
// materials it costs, held against needed (pressing a material shows what it is); building runs
// the 2-second fill bar, takes the materials, closes the dialog and raises the bench. At the top
// level it shows the level built and the build button does nothing.
//
// The opener sets the bench (m_type, the parameter "m_type" or setType) before the start step.
#include <memory>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/control_bench_data.hpp"
#include "framework/common/control_bench_type.hpp"
#include "framework/ui/base_ui.hpp"

class WorkBnechBuildView : public vorn::UI::BaseUI {
 public:
  ControlBench_type m_type = ControlBench_type_none;
  engine::Ref<engine::GameObject> m_materialBg;
  std::shared_ptr<const engine::Prefab> m_materialItem;  // "Image", "Text1", "Text2", pressed and released
  engine::Ref<engine::ui::Text> m_name;
  engine::Ref<engine::ui::Text> m_describ;
  engine::Ref<engine::ui::Image> m_icon;
  engine::Ref<engine::ui::Button> m_btnMake;
  engine::Ref<engine::GameObject> m_desPanel;  // "name" and "des" of a pressed material
  engine::Ref<engine::GameObject> m_loadPanel;
  bool isCanUpgrade = true;

  void setType(ControlBench_type type) { m_type = type; }
  void flushView();
  void Make(const WorkBenchUpgrade& data);
  void keyExit();

  static void reflect(engine::Fields<WorkBnechBuildView>& f);

 protected:
  void initView(std::shared_ptr<vorn::UI::uiParam> param) override;
  void start() override;

 private:
  void addMaterialCell(int materialId, int need);
  void showMaterialDes(engine::GameObject* cell, int materialId);
  void finishBuild(const WorkBenchUpgrade& data);
  void toast(const std::string& msg, bool onViewBelow);
};
