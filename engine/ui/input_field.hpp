#pragma once
// A one-line (or multi-line) text box. Tapping it gives it the focus; while focused, typed
// text goes in at the end (within the character limit and the content type's characters),
// Backspace takes the last character off, and Return (on one line) or losing the focus ends
// the edit. The shown text is the field's Text component, with a blinking caret while focused;
// the placeholder shows while the field is empty.
#include <string>
#include <string_view>

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Text;

enum class ContentType {
  Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
};
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);

  int characterLimit = 0;  // code points; 0 for none
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;

  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t) { textComponent_ = t; refreshShownText(); }
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g) { placeholder_ = g; refreshShownText(); }

  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  // Adds typed text as if it came from the keyboard (respecting limit and content type).
  void appendTyped(std::string_view utf8);
  void backspace();

  void onPointerClick(PointerEventData& event) override;
  void onSelect() override;
  void onDeselect() override;

  static void reflect(Fields<InputField>& f);

 protected:
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  // Whether c may follow `before` (the text so far, `position` code points long).
  bool accepts(char32_t c, std::string_view before, size_t position) const;
  void set(std::string_view text, bool notify);
  void refreshShownText();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  float blinkClock_ = 0;
  bool caretShown_ = false;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::ContentType, "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                     "Alphanumeric", "Name", "EmailAddress", "Password", "Pin", "Custom")
ENGINE_UI_NAMED_ENUM(engine::ui::LineType, "SingleLine", "MultiLineSubmit", "MultiLineNewline")
