#pragma once
// A control that shows the chosen one of its options; a tap opens the list of all of them over
// everything else, a tap on an option chooses it (telling onValueChanged when the choice
// changed) and a tap anywhere else closes the list. The list is built when it opens, as a root
// canvas of its own named "Dropdown List": a full-screen "Blocker" and the "Box" with
// "Viewport/Content/Item N" (a button with the option's "Label"), under the control when there
// is room, else above it. A long list scrolls, opened at the chosen option. The value -1 chooses
// nothing (an empty caption), so that any option picked from there is a change.
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;
class ScrollRect;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  UiEvent<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  // The chosen option stays where it was, within the new options.
  void setOptions(std::vector<std::string> options);
  void addOptions(const std::vector<std::string>& options);
  void clearOptions();

  // The chosen option; -1 for none.
  int value() const { return value_; }
  // Clamped to -1 and the options; tells the listeners only when the value changes.
  void setValue(int value) { set(value, true); }
  void setValueWithoutNotify(int value) { set(value, false); }

  Text* captionText() const { return caption_.get(); }
  void setCaptionText(Text* text);

  // The look of the list.
  float itemHeight = 28;
  float maxListHeight = 300;
  float minListWidth = 0;  // the list is as wide as the control, or this when that is wider
  int fontSize = 16;
  Color textColor = Color::white();
  Color listColor = Color::fromBytes(30, 36, 44, 240);
  Color chosenColor = Color::fromBytes(90, 110, 140);
  std::string listSprite;  // a sliced picture under the list, none: a plain rectangle

  bool isShown() const { return static_cast<bool>(list_); }
  void show();
  void hide();
  // The open list's root, null while it is closed.
  GameObject* list() const { return list_.get(); }
  // The item of an option in the open list, scrolled into sight; null when closed or no such option.
  GameObject* revealItem(int option);

  void onPointerClick(PointerEventData& event) override;

  static void reflect(Fields<Dropdown>& f);

 protected:
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void set(int value, bool notify);
  void refreshCaption();
  void choose(int option);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> caption_;
  Ref<GameObject> list_;
  Ref<ScrollRect> scroll_;
};

}  // namespace engine::ui
