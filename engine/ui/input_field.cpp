/*
 * Edits a line or block of text at its end while the field has focus and mirrors it into a text
 * component. Typing, backspace and setText() all pass through set(), which filters the characters,
 * stores the result, refreshes the display and then tells listeners. Focus is kept in step with
 * the event system's selection: gaining either brings the other, and losing either ends the edit.
 * The stars and the caret exist in the displayed string and not in text_.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/text_input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {
namespace {

constexpr float kBlinkPeriod = 0.5f;

// Counts characters rather than bytes, which is what the character limit and the password stars go
// by.
size_t codepointCount(std::string_view s) {
  size_t n = 0, pos = 0;
  while (pos < s.size()) {
    decodeUtf8(s, pos);
    ++n;
  }
  return n;
}

}  // namespace

void InputField::start() {
  if (!textComponent_) {
    // A field built in code shows its text in the first text below it.
    for (size_t i = 0; i < gameObject()->childCount() && !textComponent_; ++i) {
      if (auto* t = gameObject()->child(i)->getComponent<Text>()) textComponent_ = t;
    }
  }
  refreshShownText();
}

void InputField::setText(std::string_view text) { set(text, true); }
void InputField::setTextWithoutNotify(std::string_view text) { set(text, false); }

void InputField::set(std::string_view text, bool notify) {
  // Built apart from text_, because backspace() passes a view into text_ itself. With a limit of 3
  // and integer content, "1a234" skips the letter and stops at "123".
  std::string kept;
  size_t pos = 0, count = 0;
  while (pos < text.size()) {
    size_t at = pos;
    char32_t c = decodeUtf8(text, pos);
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!accepts(c, kept, count)) continue;
    kept.append(text.substr(at, pos - at));
    ++count;
  }
  // Compared after filtering, so input that was wholly rejected neither redraws nor notifies.
  if (kept == text_) return;
  text_ = std::move(kept);
  refreshShownText();
  if (notify) onValueChanged.invoke(text_);
}

// Judges a character by what was kept before it: a minus must come first, and a decimal takes one
// point, so "1.2.3" becomes "1.23".
bool InputField::accepts(char32_t c, std::string_view before, size_t position) const {
  // Line breaks are below 0x20 as well, so they must be decided before the control characters are
  // refused.
  if (c == '\n' || c == '\r') return lineType == LineType::MultiLineNewline;
  if (c < 0x20) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
      return (c >= '0' && c <= '9') || (c == '-' && position == 0);
    case ContentType::Pin:
      return c >= '0' && c <= '9';
    case ContentType::DecimalNumber:
      return (c >= '0' && c <= '9') || (c == '-' && position == 0) || (c == '.' && before.find('.') == std::string_view::npos);
    case ContentType::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    default:
      return true;
  }
}

// Checks the new characters against the whole existing text, then stores them in one go, so a
// batch typed in one frame gives one notification.
void InputField::appendTyped(std::string_view utf8) {
  std::string next = text_;
  size_t count = codepointCount(next);
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t at = pos;
    char32_t c = decodeUtf8(utf8, pos);
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!accepts(c, next, count)) continue;
    next.append(utf8.substr(at, pos - at));
    ++count;
  }
  set(next, true);
}

void InputField::backspace() {
  if (text_.empty()) return;
  // UTF-8 continuation bytes look like 10xxxxxx, so this steps back to the character's first byte.
  // In "aé", three bytes long, end goes from 2 to 1 and "a" remains.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  set(std::string_view(text_).substr(0, end), true);
}

void InputField::activateInputField() {
  if (focused_ || !isInteractable()) return;
  // Set before setSelected(), which calls back into here through onSelect(); the guard above then
  // returns at once.
  focused_ = true;
  blinkClock_ = 0;
  caretShown_ = true;
  platform::setTextInputActive(true);
  if (EventSystem* es = EventSystem::current(); es && es->selected() != gameObject()) es->setSelected(gameObject());
  refreshShownText();
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared first for the same reason: dropping the selection below comes back through
  // onDeselect(), and onEndEdit must not fire twice.
  focused_ = false;
  caretShown_ = false;
  platform::setTextInputActive(false);
  refreshShownText();
  onEndEdit.invoke(text_);
  if (EventSystem* es = EventSystem::current(); es && es->selected() == gameObject()) es->setSelected(nullptr);
}

void InputField::onPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) activateInputField();
}

void InputField::onSelect() { activateInputField(); }
void InputField::onDeselect() { deactivateInputField(); }

void InputField::onDisable() {
  // Disabling a focused field ends its edit like any other loss of focus, onEndEdit included.
  deactivateInputField();
  Selectable::onDisable();
}

void InputField::update() {
  Selectable::update();
  if (!focused_) return;
  if (!input::textTyped().empty()) appendTyped(input::textTyped());
  if (input::getKeyDown(Key::Backspace)) backspace();
  if (input::getKeyDown(Key::Return)) {
    if (lineType == LineType::MultiLineNewline) {
      appendTyped("\n");
    } else {
      // Return closes a single-line field, and leaving here keeps the caret code from running
      // without focus.
      deactivateInputField();
      return;
    }
  }
  blinkClock_ += Time::unscaledDeltaTime();
  // Each half second flips the caret: a clock of 0.7 gives 1, hidden, and 1.2 gives 2, shown. The
  // text is rebuilt just on a flip.
  const bool shown = static_cast<int>(blinkClock_ / kBlinkPeriod) % 2 == 0;
  if (shown != caretShown_) {
    caretShown_ = shown;
    refreshShownText();
  }
}

void InputField::refreshShownText() {
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty() && !focused_);
  Text* t = textComponent_.get();
  if (!t) return;
  std::string shown;
  if (contentType == ContentType::Password || contentType == ContentType::Pin) {
    shown.assign(codepointCount(text_), '*');
  } else {
    shown = text_;
  }
  if (focused_ && caretShown_) shown += '|';
  // Markup typed by the player is shown as plain characters.
  t->setSupportRichText(false);
  t->setText(shown);
}

// The text is written directly into text_ without notifying; start() brings it to the display.
void InputField::reflect(Fields<InputField>& f) {
  f.inherit<Selectable>()
      .setter<std::string>("text", [](InputField& i, const std::string& s) { i.text_ = s; })
      .add("characterLimit", &InputField::characterLimit)
      .add("contentType", &InputField::contentType)
      .add("lineType", &InputField::lineType)
      .add("textComponent", &InputField::textComponent_)
      .add("placeholder", &InputField::placeholder_);
}

ENGINE_COMPONENT(InputField)

}  // namespace engine::ui
