#pragma once
// A text typed out character by character: after k characters the text shows the first k
// characters of the new text followed by what is left of the old one beyond them (so typing
// "Loading..." over "Loading" only adds the dots). Characters are UTF-8 code points; with rich
// text a markup tag ("<color=#FF0000>", "</color>") is written whole, never cut in half.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypedText {
 public:
  TypedText(std::string_view from, std::string_view to, bool richText);

  // The text at progress p (0 to 1).
  std::string at(float p) const;
  // Visible characters of the new text.
  size_t length() const { return visibleCount_; }

 private:
  struct Unit {
    size_t begin, end;
    bool visible;  // false for a markup tag
  };
  std::string from_;
  std::string to_;
  std::vector<Unit> units_;
  std::vector<size_t> fromStarts_;  // byte offset of each code point of the old text
  size_t visibleCount_ = 0;
};

// Byte length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
size_t utf8SequenceLength(unsigned char lead);

}  // namespace engine
