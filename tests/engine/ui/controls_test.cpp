/*
 * Drives a slider, toggles and a text field through simulated pointer, text and key input, and
 * checks both the resulting state and what the listeners were told. Tests build their controls on
 * a canvas from the shared fixture, at points measured from the centre, then step the application
 * so that layout and input take effect. Several listeners append to vectors, so a missing or
 * repeated notification shows up as a different sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class Controls : public testing::UiFixture {};

TEST_F(Controls, SliderClampsRoundsAndReportsOnlyChanges) {
  GameObject* root = canvas();
  auto* slider = box("Slider", root, {0, 0}, {200, 20})->addComponent<Slider>();
  slider->setMinValue(0);
  slider->setMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
  struct Case {
    bool whole;
    float set;
    float expected;
  };
  // Rows run in order on one slider, so the outcome of a row depends on the value before it. The
  // second 2.5 and the final 4.2, which rounds to the 4 already held, change nothing; that is why
  // seven rows give five notifications.
  const Case cases[] = {{false, 2.5f, 2.5f}, {false, 2.5f, 2.5f}, {false, 12, 10}, {false, -3, 0},
                        {true, 3.4f, 3},     {true, 3.6f, 4},     {true, 4.2f, 4}};
  for (const auto& c : cases) {
    slider->setWholeNumbers(c.whole);
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 0, 3, 4}));
}

TEST_F(Controls, SliderFollowsThePressAndTheDragAndMovesItsFill) {
  GameObject* root = canvas();
  GameObject* s = box("Slider", root, {0, 0}, {200, 20});
  auto* slider = s->addComponent<Slider>();
  GameObject* fillArea = box("Fill Area", s, {0, 0}, {0, 0}, false);
  auto* areaRect = fillArea->getComponent<RectTransform>();
  areaRect->setAnchors({0, 0}, {1, 1});
  GameObject* fill = box("Fill", fillArea, {0, 0}, {0, 0});
  slider->setFillRect(fill->getComponent<RectTransform>());
  slider->setMaxValue(100);
  step();
  press(at({50, 0}));  // three quarters along
  EXPECT_NEAR(slider->value(), 75, 0.6);
  // The slider spans -100 to 100, so -50 is a quarter of the way along: (-50 + 100) / 200 of the
  // maximum 100 is 25. The fill then takes the same quarter of the 200 width, 50.
  moveTo(at({-50, 0}));
  EXPECT_NEAR(slider->value(), 25, 0.6);
  release(at({-50, 0}));
  EXPECT_NEAR(fill->getComponent<RectTransform>()->anchorMax().x, 0.25f, 0.01);
  EXPECT_NEAR(fill->getComponent<RectTransform>()->width(), 50, 1);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
  GameObject* root = canvas();
  auto* group = root->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    auto* t = box("Toggle", root, {-150.0f + i * 150, 0}, {100, 40})->addComponent<Toggle>();
    // The starting state is set before the group and the listener are attached, so the change
    // counts begin at zero.
    t->setIsOnWithoutNotify(i == 0);
    t->setGroup(group);
    t->onValueChanged.addListener([&changes, i](bool) { ++changes[i]; });
    toggles.push_back(t);
  }
  step();
  tap(at({0, 0}));  // the middle one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  // One tap notifies two toggles, the one switched on and the one the group switched off for it.
  EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
  tap(at({0, 0}));  // tapping the one that is on: stays on
  EXPECT_TRUE(toggles[1]->isOn());
  group->allowSwitchOff = true;
  tap(at({0, 0}));
  EXPECT_FALSE(group->anyTogglesOn());
  toggles[2]->setIsOn(true);
  EXPECT_EQ(group->activeToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(Controls, ToggleShowsItsCheckmarkOnlyWhileOn) {
  GameObject* root = canvas();
  GameObject* t = box("Toggle", root, {0, 0}, {40, 40});
  auto* toggle = t->addComponent<Toggle>();
  auto* check = box("Checkmark", t, {0, 0}, {30, 30})->getComponent<Image>();
  toggle->setGraphic(check);
  // A new toggle starts out on, so the first tap turns it off.
  EXPECT_EQ(check->stateTint().a, 1);
  tap(at({0, 0}));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(check->stateTint().a, 0);
}

class InputFieldTest : public testing::UiFixture {
 protected:
  InputField* field = nullptr;
  Text* shown = nullptr;
  std::vector<std::string> changed, ended;

  void SetUp() override {
    GameObject* root = canvas();
    GameObject* f = box("Field", root, {0, 0}, {300, 40});
    field = f->addComponent<InputField>();
    GameObject* label = box("Text", f, {0, 0}, {280, 30}, false);
    shown = label->addComponent<Text>();
    field->setTextComponent(shown);
    field->onValueChanged.addListener([this](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.addListener([this](const std::string& s) { ended.push_back(s); });
    step();
  }
  void type(const char* text) {
    input::typeText(text);
    step();
  }
  // Press and release get a step each, so that the key is seen down before it goes up.
  void key(Key k) {
    input::pressKey(k);
    step();
    input::releaseKey(k);
    step();
  }
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocused) {
  type("ignored");
  EXPECT_EQ(field->text(), "");
  tap(at({0, 0}));
  EXPECT_TRUE(field->isFocused());
  type("Hi ");
  type("你好");
  EXPECT_EQ(field->text(), "Hi 你好");
  // Backspace removes a whole character, here three bytes of UTF-8.
  key(Key::Backspace);
  EXPECT_EQ(field->text(), "Hi 你");
  // A caret may be part of the shown text during the edit, so this searches for the text instead
  // of comparing the whole.
  EXPECT_NE(shown->text().find("Hi 你"), std::string::npos);
  key(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Hi 你"}));
  EXPECT_EQ(shown->text(), "Hi 你");  // no caret once the edit ended
  EXPECT_EQ(changed.back(), "Hi 你");
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
  struct Case {
    ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  };
  // A limit of 0 means no limit, and a limit counts characters, not bytes: three Chinese
  // characters take nine bytes and still fit a limit of 3. A minus sign is kept at the start and
  // dropped later on, and a second decimal point is dropped.
  const Case cases[] = {{ContentType::Standard, 4, "abcdef", "abcd"},
                        {ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
                        {ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
                        {ContentType::Alphanumeric, 0, "a_b c9", "abc9"},
                        {ContentType::Standard, 3, "中文字符", "中文字"}};
  for (const auto& c : cases) {
    field->setText("");
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->activateInputField();
    type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    field->deactivateInputField();
  }
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
  tap(at({0, 0}));
  type("abc");
  // The field reaches 150 to the side and 20 up, so this point is outside it.
  tap(at({300, 200}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

}  // namespace
}  // namespace engine::ui
