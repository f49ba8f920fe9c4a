#pragma once
// The crafting and cooking dialog of one home workbench (dialog 11, "Prefabs/view/CompositeView").
// It lists the bench's recipes the player may use now in foldable sections of five cells a row,
// shows the selected recipe's ingredients against the storehouse, the bench level it needs and
// an amount chosen with plus and minus (held down, they repeat). Making either runs the 2-second
// fill bar and then turns ingredients into products, or hands the amount to the bench's timed
// order (cooking, and mechanics items with a make time), which the production panel below the
// grid shows, collects and cancels. It also runs the crafting lesson and opens the build dialog
// to upgrade the bench.
//
// The opener calls setBench right after LoadDialg (the HUD sends it as the message "setBench");
// the start step shows the grid with the first recipe selected.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/control_bench_type.hpp"
#include "framework/common/material_data.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/custom_text.hpp"

class ComposView : public vorn::UI::BaseUI {
 public:
  // Section keys of the weapons, after the item kinds' own keys.
  enum atkDistance_type { atkDistance_type_remote = 10000, atkDistance_type_melee = 10001 };

  using RecipeList = std::vector<std::shared_ptr<vorn::Common::MaterialData>>;

  ControlBench_type m_curType = ControlBench_type_none;
  std::shared_ptr<const engine::Prefab> m_cellList;  // one section: "title" ("Text", "btn_spread"/"Image"), rows
  std::shared_ptr<const engine::Prefab> m_cellItem;  // one row: cells 0-4, then their selection frames
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_detailBg;
  engine::Ref<engine::GameObject> m_needBg;  // the ingredient rows, then "Button": the make block
  engine::Ref<engine::GameObject> m_loadPanel;
  engine::Ref<engine::GameObject> mTeachPanel;
  vorn::Common::OrderedMap<int, RecipeList> m_mdList;  // section key -> its recipes by stars
  engine::Ref<engine::GameObject> m_upgradeBut;
  int m_curLevel = 0;
  engine::Ref<engine::GameObject> m_finshTipImg;
  engine::Ref<CustomText> m_cookDes;
  engine::Ref<engine::GameObject> currSelectGm;
  engine::Ref<engine::GameObject> currSelectGmTx;
  int m_curSelectIdx = -1;
  engine::Ref<engine::GameObject> m_grid;
  engine::Ref<engine::GameObject> m_slider;
  engine::Ref<engine::GameObject> m_makePancel;
  bool isClickDown = false;
  bool isClickDele = false;
  float clickTimer = 0;
  float m_makeTimer = 5;
  engine::Ref<engine::GameObject> m_caliliaoContent;
  engine::Ref<engine::ui::Slider> m_shengyuSlider;
  engine::Ref<engine::ui::Text> m_shengyuDes;
  engine::Ref<engine::ui::Text> m_MainTime;
  engine::Ref<engine::GameObject> m_finFood;
  engine::Ref<engine::GameObject> m_needCancel;
  float m_lastVal = -1;
  engine::Ref<engine::ui::Text> m_cancelText;

  // The recipe lists of the bench (also run each frame the bench's level changes).
  void setBench(ControlBench_type type);
  // Rebuilds the grid from the lists; isSelectOne then selects the first recipe.
  void showCreateView(bool isChangeHeight, bool isSelectOne);
  // Fills the detail for the recipe of itemidx; haveDraw goes on to the redraws after making.
  void keyCompAttr(int itemidx, bool haveDraw);
  void playAudio();

  // Controls.
  void keyClose();
  void showBenchUpgrade();
  void clickDownAdd();
  void clickUpAdd();
  void clickDownDele();
  void clickUpDele();
  void keyNextTeach(int idx);

  // The production panel of the cooking and mechanics benches.
  void refreshMakeFood();
  void getFood();
  void needCancel();
  void hideNeedCancel();
  void sureNeedCancel();
  // "Remaining<br>1Hours30Minutes<br>To Finish" and "1Hours30Minutes" for a time in game
  // seconds; "" when the bench has no order under way.
  std::string getTimeStr3(int time) const;
  std::string getTimeStr2(int time) const;

  // The selected recipe's amount, for the screens' tests and steps.
  int amount() const { return m_selection.num; }

  static void reflect(engine::Fields<ComposView>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // What the detail's handlers work on, renewed by every keyCompAttr.
  struct Selection {
    std::shared_ptr<vorn::Common::MaterialData> md;
    int num = 1;
    int itemidx = -1;
    bool haveDraw = false;
    engine::Ref<engine::GameObject> btnMake;
    // Texts whose numbers follow the amount, with their value for one run; an ingredient's
    // entry also names its held count ("Text1"), which turns red when the amount needs more.
    struct Scaled {
      engine::Ref<engine::ui::Text> text;
      int perRun = 0;
      engine::Ref<engine::ui::Text> held;
      int heldCount = 0;
    };
    std::vector<Scaled> textDic;
  };

  // The grid.
  void buildSection(int key, const RecipeList& list);
  void drawRecipeCell(engine::GameObject* row, int column, const vorn::Common::MaterialData& md);
  void foldSection(engine::GameObject* section);
  void selectCell(engine::GameObject* cell, engine::GameObject* frame, int itemId, bool haveDraw);
  void applyBenchLayout();

  // The detail.
  void bindHeldButton(const char* name, void (ComposView::*down)(), void (ComposView::*up)());
  void drawIngredientCells(const vorn::Common::MaterialData& md);
  void drawBenchCell(engine::GameObject* cell, const vorn::Common::MaterialData& md);
  void drawMakeBlock(const vorn::Common::MaterialData& md);
  void showBusyTip(engine::GameObject* block, bool busy);
  void openItemCard(int itemId);
  void stepAmount(int by);
  void redrawAmount();
  engine::ui::Button* makeBlockButton(const char* name) const;
  void repeatHeldButtons(float dt);

  // Making.
  void make();
  void placeOrder(int n);
  void makeAtOnce(int n);
  void finishMakeAtOnce(int id, int n, int itemidx, bool haveDraw);
  void redrawAfterChange(int itemidx, bool haveDraw);

  // The production panel.
  void hideOrderCells();
  void drawOrderCells(const vorn::Common::MaterialData& product, int units);
  void showProgress(float p);
  void startWorkingLabel();
  void drawMainTime(int remaining);

  // The crafting lesson.
  void startLesson();
  void pointLessonAt(engine::GameObject* target, int hintOffset, engine::Vec2 textAt);

  engine::GameObject* canvasNode() const;
  void toast(const std::string& msg, bool heightWithText = false);

  Selection m_selection;
};
