// The dropdown driven by taps, as a finger and the runner's "pick" step drive it.
#include <gtest/gtest.h>

#include "engine/script/script.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class DropdownTest : public testing::UiFixture {
 protected:
  // A dropdown of `count` options "option 0", ... at a point relative to the screen's centre.
  Dropdown* make(int count, Vec2 center = {0, 0}) {
    GameObject* root = canvas();
    root->setName("Root");
    GameObject* go = box("Kind", root, center, {200, 30});
    auto* d = go->addComponent<Dropdown>();
    box("Label", go, {0, 0}, {190, 28}, false)->addComponent<Text>();
    std::vector<std::string> options;
    for (int i = 0; i < count; ++i) options.push_back("option " + std::to_string(i));
    d->setOptions(options);
    d->onValueChanged.addListener([this](int v) { changes.push_back(v); });
    step();
    return d;
  }
  bool run(const std::string& text) { return script::run(app, text, "test", 1.0f / 60); }
  Vec2 centreOf(GameObject* go) {
    updateLayout();
    return rectOf(go)->worldCenter();
  }
  std::string caption(Dropdown* d) { return d->captionText()->text(); }

  std::vector<int> changes;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnOptionChoosesIt) {
  Dropdown* d = make(4);
  EXPECT_EQ(caption(d), "option 0");
  tap(at({0, 0}));
  ASSERT_TRUE(d->isShown());
  GameObject* item = d->list()->find("Box/Viewport/Content/Item 2");
  ASSERT_NE(item, nullptr);
  // The list hangs under the control.
  EXPECT_LT(centreOf(item).y, at({0, -15}).y);
  tap(centreOf(item));
  step();
  EXPECT_FALSE(d->isShown());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(caption(d), "option 2");
  EXPECT_EQ(changes, std::vector<int>{2});

  // The same option again tells nobody; a tap beside the list closes it and changes nothing.
  tap(at({0, 0}));
  tap(centreOf(d->list()->find("Box/Viewport/Content/Item 2")));
  tap(at({0, 0}));
  tap(at({400, 200}));
  step();
  EXPECT_FALSE(d->isShown());
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, ValuesStayWithinTheOptions) {
  Dropdown* d = make(3);
  d->setValueWithoutNotify(7);
  EXPECT_EQ(d->value(), 2);
  d->setOptions({"a"});
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(caption(d), "a");
  d->setValueWithoutNotify(-1);
  EXPECT_EQ(caption(d), "");  // nothing chosen: option 0 is a change now
  d->setValue(0);
  EXPECT_EQ(changes, std::vector<int>{0});
  changes.clear();
  d->clearOptions();
  EXPECT_EQ(caption(d), "");
  tap(at({0, 0}));
  EXPECT_FALSE(d->isShown());  // nothing to choose from
  EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ANearTheBottomListOpensAboveTheControl) {
  Dropdown* d = make(5, {0, -240});
  tap(at({0, -240}));
  ASSERT_TRUE(d->isShown());
  EXPECT_GT(centreOf(d->list()->find("Box/Viewport/Content/Item 0")).y, at({0, -240}).y);
}

TEST_F(DropdownTest, PickOpensTapsAndScrollsALongListToTheOption) {
  Dropdown* d = make(30, {0, 200});
  EXPECT_TRUE(run("pick Root/Kind 25"));
  step();
  EXPECT_EQ(d->value(), 25);
  EXPECT_EQ(changes, std::vector<int>{25});
  EXPECT_FALSE(d->isShown());
  EXPECT_TRUE(run("pick Root/Kind 3\nexpect-text Root/Kind/Label option 3"));
  EXPECT_FALSE(run("pick Root/Kind 30"));
  step();
  EXPECT_FALSE(d->isShown());
  EXPECT_FALSE(run("pick Root 1"));
  EXPECT_FALSE(run("pick Root/Kind x"));
}

}  // namespace
}  // namespace engine::ui
