// The recycled-cell list: which cells exist, where they stand, which data they show, and taps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/tabview_view.hpp"

namespace eui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// A vertical list 100 wide and 200 high whose cells are labels showing data[idx].
class ListTest : public ::testing::Test {
 protected:
  engine::Application app;
  TabviewView* list = nullptr;
  eui::ScrollRect* scroll = nullptr;
  eui::RectTransform* content = nullptr;
  // The callbacks read this when they are called, so a change shows there at once, while the list
  // keeps its own count, mCellNum.
  std::vector<std::string> data;
  Vec2 cellSize{100, 50};
  // Counts cells built from nothing; a cell that is handed out again does not raise it, which is
  // how the tests see reuse.
  int created = 0;

  void SetUp() override {
    GameObject* root = engine::createGameObject("Canvas");
    root->addComponent<eui::RectTransform>()->setSizeDelta({960, 540});
    // A layout, so the fields are there when the list wakes.
    auto layout = engine::prefabs::parse("list", R"({"name": "List",
      "components": [{"type": "RectTransform", "sizeDelta": [100, 200]},
        {"type": "ScrollRect", "content": "Content", "movementType": "Unrestricted", "horizontal": false},
        {"type": "TabviewView", "arrangement": "Vertical"}],
      "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}]}]})");
    GameObject* go = engine::instantiate(*layout, root);
    list = go->getComponent<TabviewView>();
    scroll = go->getComponent<eui::ScrollRect>();
    content = scroll->content();
    list->fCellNumber.add([this] { return static_cast<int>(data.size()); });
    list->fCellSize.add([this](int) { return cellSize; });
    list->fcellAtIndex.add([this](TabviewView* t, int idx) {
      // A parked cell is asked for first, and a new one is built only when there is none. The text
      // is set in both cases, since a reused cell still carries its former item's label.
      GameObject* cell = t->dequeueCell();
      if (!cell) {
        cell = engine::createGameObject("cell");
        cell->addComponent<eui::RectTransform>()->setSizeDelta(cellSize);
        cell->addComponent<eui::Text>();
        ++created;
      }
      cell->getComponent<eui::Text>()->setText(data[static_cast<size_t>(idx)]);
      return cell;
    });
    setData(100);
  }
  // Replaces the items without telling the list; a test calls reloadData itself, or leaves it out
  // to try a stale count.
  void setData(int n) {
    data.clear();
    for (int i = 0; i < n; ++i) data.push_back("item " + std::to_string(i));
  }
  std::set<int> shown() const {
    std::set<int> out;
    for (auto& [j, cell] : list->mCellList) out.insert(j);
    return out;
  }
  // Every shown cell stands at its place and shows its own item; every cell in view is shown.
  void expectConsistent() const {
    const float offset = content->anchoredPosition().y;
    for (auto& [j, cell] : list->mCellList) {
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->getComponent<eui::Text>()->text(), data[static_cast<size_t>(j)]) << j;
      // Cells are placed by their centre: cell 5 covers 250 to 300 below the top and so stands at
      // -275.
      EXPECT_EQ(cell->transform().localPosition(), (Vec2{50, -(50.0f * j + 25)})) << j;
    }
    for (int j = 0; j < static_cast<int>(data.size()); ++j) {
      // Edges are measured from the top of the view, upwards positive. At offset 60, cell 1 has
      // its top at 10 and its bottom at -40 and must be shown; cell 0 has its bottom at 10 and has
      // left. The strict comparisons leave out cells that merely touch an edge, because whether
      // those are shown depends on the direction of scrolling.
      const float top = offset - 50.0f * j, bottom = top - 50;
      if (bottom < 0 && top > -200) {
        EXPECT_TRUE(list->mCellList.contains(j)) << "cell " << j << " in view";
      }
    }
  }
  // Both ends are included.
  static std::set<int> range(int from, int to) {
    std::set<int> out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
  }
};

}  // namespace

TEST_F(ListTest, ReloadShowsTheCellsThatFitAndScrollingReusesTheOneThatLeft) {
  list->reloadData();
  EXPECT_EQ(shown(), range(0, 4));  // cell 4 starts at 200, the end of the view: still shown
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 5000);
  EXPECT_EQ(content->pivot(), (Vec2{0, 1}));
  GameObject* first = list->getCellAtIdx(0);

  // The view now covers 60 to 260: cell 0 ended at 50 and is free, and cell 5 starts at 250 and
  // needs a cell.
  list->setOffSet(60);
  EXPECT_EQ(shown(), range(1, 5));
  EXPECT_EQ(list->getCellAtIdx(5), first);  // parked, then handed out again
  EXPECT_EQ(list->getCellAtIdx(5)->transform().localPosition(), (Vec2{50, -275}));
  EXPECT_EQ(created, 5);
  expectConsistent();
}

TEST_F(ListTest, AJumpPastEveryShownCellBuildsOnlyTheNewView) {
  list->reloadData();
  // The view covers 1000 to 1200, so none of cells 0 to 4 stays. Cell 24 starts right at 1200 and
  // counts as shown when scrolling down.
  list->setOffSet(1000);
  EXPECT_EQ(shown(), range(19, 24));  // cell 19 ends right at the top edge
  EXPECT_LE(created, 6);
  expectConsistent();
  // The view covers 900 to 1100: cell 17 ends right at the top edge and stays in, while cell 22,
  // starting at 1100, is out.
  list->setOffSet(900);  // back: cells below the view go, the list refills downwards
  EXPECT_EQ(shown(), range(17, 21));
  expectConsistent();
  list->setOffSet(0);
  EXPECT_EQ(shown(), range(0, 3));  // going up, a cell starting right at the bottom edge is out
  expectConsistent();
}

TEST_F(ListTest, ScrollingBothWaysKeepsEachCellOnItsOwnData) {
  list->reloadData();
  size_t most = 0;
  // 4800 is the furthest useful offset, 5000 of content less 200 of view. Steps of 37 are shorter
  // than a cell, so the edges fall at many different places within one.
  for (float y = 0; y <= 4800; y += 37) {
    list->setOffSet(y);
    expectConsistent();
    most = std::max(most, list->mCellList.size());
  }
  // Steps of 53 are longer than a cell, so each passes at least one cell boundary and some pass
  // two.
  for (float y = 4800; y >= 0; y -= 53) {
    list->setOffSet(y);
    expectConsistent();
  }
  // A view of 200 holds four whole cells, and one more can touch it at either edge, which makes
  // six.
  EXPECT_LE(most, 6u);
  EXPECT_LE(created, 7);
}

TEST_F(ListTest, ShrunkDataIsShownAfterReloadAndAStaleCountNeverReadsPastTheData) {
  // The fixture's Unrestricted movement would leave the content where it is; Clamped lets the
  // scroll rect pull it back once it has become too short.
  scroll->movementType = eui::MovementType::Clamped;
  list->reloadData();
  app.step(0.02f);
  // Far beyond the 150 that three cells will need, so the offset is out of range after the reload.
  list->setOffSet(2000);
  app.step(0.02f);
  setData(3);
  list->reloadData();
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 150);
  app.step(0.02f);  // the scroll rect brings the shorter content back into view
  EXPECT_EQ(shown(), range(0, 2));
  expectConsistent();
  scroll->movementType = eui::MovementType::Unrestricted;

  // The count shrinks while cells past it are shown, before any reload.
  setData(40);
  list->reloadData();
  list->setOffSet(1800);
  setData(30);
  // Sets the list's count directly, as no reload is done; cells from 30 on are still shown at this
  // moment.
  list->mCellNum = 30;
  list->setOffSet(1500);
  for (auto& [j, cell] : list->mCellList) EXPECT_LT(j, 30);
  expectConsistent();
}

TEST_F(ListTest, ReloadWithNoCellsDestroysThemAndKeepsTheContentSize) {
  list->reloadData();
  setData(0);
  list->reloadData();
  EXPECT_TRUE(list->mCellList.empty());
  EXPECT_TRUE(list->unUseItem.empty());
  // The cells leave the content at once, before a frame has run; the scene is searched only after
  // the step below, when their destruction is done.
  EXPECT_EQ(content->gameObject()->childCount(), 0u);
  // Still the 100 x 50 of the first reload: a count of zero does not resize the content.
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 5000);
  app.step(0.02f);
  EXPECT_EQ(app.scene().find("cell"), nullptr);
}

TEST_F(ListTest, APressShrinksTheCellAndAReleaseOnItIsATapUnlessItScrolled) {
  list->reloadData();
  int taps = -1;
  std::vector<int> starts;
  GameObject* ended = nullptr;
  list->fcellTouched.add([&](GameObject*, int idx) { taps = idx; });
  list->fCellStartTouch.add([&](Vec2, Vec2, GameObject*, int idx) { starts.push_back(idx); });
  list->fCellEndTouch.add([&](Vec2, Vec2, GameObject* cell) { ended = cell; });

  GameObject* cell = list->getCellAtIdx(2);
  eui::PointerEventData press;
  press.position = cell->getComponent<eui::RectTransform>()->worldCenter();
  list->onPointerDown(press);
  EXPECT_EQ(starts, std::vector<int>{2});
  EXPECT_EQ(list->mPointDownIdx, 2);
  EXPECT_EQ(cell->transform().localScale(), (Vec2{0.9f, 0.9f}));
  list->onPointerUp(press);
  EXPECT_EQ(cell->transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(ended, cell);

  // No cell has index -1, so a tap that is reported after this would show.
  taps = -1;
  list->onPointerDown(press);
  scroll->onValueChanged.invoke({0, 0.5f});  // the press turned into scrolling
  // Any value change between press and release cancels the tap, but the release still has to
  // restore the cell's scale.
  list->onPointerUp(press);
  EXPECT_EQ(taps, -1);
  EXPECT_EQ(cell->transform().localScale(), (Vec2{1, 1}));

  eui::PointerEventData outside;
  outside.position = {-500, -500};
  list->onPointerDown(outside);
  EXPECT_EQ(list->mPointDownIdx, -1);
  list->onPointerUp(outside);
  // The earlier releases left a cell here, so null shows that the callback ran and was given no
  // cell.
  EXPECT_EQ(ended, nullptr);
}

TEST_F(ListTest, ScrollDisabledDuringAPressComesBackOnRelease) {
  list->reloadData();
  list->disAbleScroll();
  EXPECT_FALSE(list->isScrollEnable());
  eui::PointerEventData up;
  // No press came before, and the release alone turns scrolling on again.
  list->onPointerUp(up);
  EXPECT_TRUE(list->isScrollEnable());
}

TEST(ScrollList, BuildsCellsFromItsLayoutUntilAScreenBringsItsOwn) {
  const auto saved = engine::paths::assetsRoot();
  const auto root = std::filesystem::temp_directory_path() / ("scroll-list-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources/Prefabs");
  std::ofstream(root / "Resources/Prefabs/cell.prefab.json")
      << R"({"name": "cell", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"}]})";
  engine::paths::setAssetsRoot(root);
  {
    // The application lives in this inner block so that it is gone before the assets root is put
    // back and the files are removed.
    engine::Application app;
    auto layout = engine::prefabs::parse("list", R"({"name": "List",
      "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
        {"type": "ScrollRect", "content": "Content"},
        {"type": "ScrollList", "arrangement": "Horizontal", "mCellItem": "Prefabs/cell",
         "mCellItemSize": [100, 40], "mCellItemNum": 12}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    GameObject* go = engine::instantiate(*layout);
    auto* list = go->getComponent<ScrollList>();
    auto* content = go->getComponent<eui::ScrollRect>()->content();

    list->reloadData();
    EXPECT_EQ(list->mCellList.size(), 4u);  // starting at 0, 100, 200 and 300 (the right edge)
    // Cell 1 covers 100 to 200 across, centre 150; down, it stands at the middle of the 100 high
    // view.
    EXPECT_EQ(list->getCellAtIdx(1)->transform().localPosition(), (Vec2{150, -50}));
    // Twelve cells of 100 take 1200; the size delta is that length less the view's 300.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 1200 - 300);

    // The list's own count callback is taken out by its token first, so that the screen's callback
    // is the only one to answer.
    list->fCellNumber.remove(list->cellNumberToken);
    list->fCellNumber.add([] { return 2; });
    list->reloadData();
    EXPECT_EQ(list->mCellList.size(), 2u);
  }
  engine::paths::setAssetsRoot(saved);
  // A cached prefab would otherwise outlive the files it was read from and could reach a later
  // test.
  engine::prefabs::clearCache();
  std::filesystem::remove_all(root);
}
