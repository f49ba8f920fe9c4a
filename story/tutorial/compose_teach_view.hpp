#pragma once
// The workbench lesson dialog (dialog 22, "Prefabs/view/composeTeachView"), opened by the HUD
// when a workbench has just been built: one picture panel that explains the new bench. Closing
// it hands the story on (the first mechanics bench opens a dialogue cinema, the sewing and
// chemistry benches complete their tasks) and, while the crafting lesson is still open, the HUD
// points at its bench button.
//
// The opener sets the bench kind (m_curShowIdx, or the parameter "m_curShowIdx") right after
// loading the dialog. Its start step is its own: the base start step does not run.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/ui/base_ui.hpp"

class composeTeachView : public vorn::UI::BaseUI {
 public:
  int m_curShowIdx = -1;                   // the bench kind: mechanics 0, sewing 1, chemistry 2, cooking 3
  engine::Ref<engine::GameObject> m_pawn;  // one panel per bench kind, child i for kind i
  engine::Ref<engine::GameObject> m_RootBg;

  void keyExit();

  static void reflect(engine::Fields<composeTeachView>& f);

 protected:
  void start() override;
};
